#include "devices/audio_render.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <mutex>

#include "platform/log.h"
#include "platform/module.h"

namespace morvane {
namespace {

constexpr wchar_t kAudioClass[] = L"Audio Render Class";

constexpr UINT_PTR kFallbackTimer = 1;
constexpr UINT kFallbackPollMs = 10;
constexpr DWORD kTickMs = 1000 / kTicksPerSecond;
constexpr int kStepsPerRetry = 11;

// Fallback steps until a device is sought again. It runs on from one playback into the next.
std::atomic<int> deviceRetryCountdown = kStepsPerRetry - 1;

WAVEFORMATEX PcmFormat(int sampleRate, int channels, int bitsPerSample) {
  WAVEFORMATEX format{};
  format.wFormatTag = WAVE_FORMAT_PCM;
  format.nChannels = static_cast<WORD>(channels);
  format.nSamplesPerSec = sampleRate;
  format.wBitsPerSample = static_cast<WORD>(bitsPerSample);
  format.nBlockAlign = static_cast<WORD>(channels * (bitsPerSample / 8));
  format.nAvgBytesPerSec = sampleRate * format.nBlockAlign;
  return format;
}

void CreateAudioWindow(AudioRender& audio) {
  AudioRender_RegisterClass();
  const HWND window = CreateWindowExW(0, kAudioClass, nullptr, WS_CHILD, 0, 0, 0, 0, HWND_MESSAGE,
                                      nullptr, ModuleInstance, nullptr);
  if (window != nullptr) AdoptWindow(audio, window);
}

MMRESULT OpenDevice(AudioRender& audio, UINT deviceId) {
  HWAVEOUT device = nullptr;
  const MMRESULT result = waveOutOpen(&device, deviceId, &audio.waveFormat,
                                      reinterpret_cast<DWORD_PTR>(audio.window.load()),
                                      reinterpret_cast<DWORD_PTR>(&audio), CALLBACK_WINDOW);
  if (result == MMSYSERR_NOERROR) audio.waveOut = device;
  return result;
}

void CloseDevice(AudioRender& audio) {
  if (audio.waveOut == nullptr) return;
  AudioRender_Stop(audio);
  waveOutClose(audio.waveOut);
  audio.waveOut = nullptr;
}

// The driver sets the flag from a thread of its own, and touches the block no more.
bool IsDone(WaveBlock& block) { return std::atomic_ref(block.header.dwFlags) & WHDR_DONE; }

// Even after a reset, the driver may still be handing back a buffer that it had just finished.
bool AwaitDone(WaveBlock& block) {
  constexpr DWORD kPatienceMs = 1000;
  for (const DWORD start = timeGetTime(); !IsDone(block); Sleep(1)) {
    if (timeGetTime() - start > kPatienceMs) return false;
  }
  return true;
}

void DiscardOldest(AudioRender& audio) {
  std::unique_ptr<WaveBlock> block = std::move(audio.queued.front());
  audio.queued.pop_front();
  if (AwaitDone(*block)) {
    waveOutUnprepareHeader(audio.waveOut, &block->header, sizeof(WAVEHDR));
  } else {
    static_cast<void>(block.release());  // Better lost than freed while the driver has it.
  }
}

// Null samples mean silence. False when there is no device or it refuses.
bool Queue(AudioRender& audio, const std::uint8_t* samples, int tickNumber) {
  if (audio.waveOut == nullptr) return false;
  auto& [header, data] = *audio.queued.emplace_back(std::make_unique<WaveBlock>());
  if (samples != nullptr) std::copy_n(samples, kTickBytes, data.begin());
  header.lpData = reinterpret_cast<char*>(data.data());
  header.dwBufferLength = kTickBytes;
  header.dwUser = tickNumber;

  waveOutPrepareHeader(audio.waveOut, &header, sizeof header);
  if (waveOutWrite(audio.waveOut, &header, sizeof header) == MMSYSERR_NOERROR) return true;
  waveOutUnprepareHeader(audio.waveOut, &header, sizeof header);
  audio.queued.pop_back();
  return false;
}

void ArmFallbackClock(AudioRender& audio) {
  if (audio.paused) return;
  if (audio.clockRestart) audio.clockReference = timeGetTime();
  audio.clockRestart = false;
  SetTimer(audio.window, kFallbackTimer, kFallbackPollMs, nullptr);
}

// The device's message is taken only as a hint to look at the oldest buffer. The header that it
// names may be long gone: a stop frees the buffers and leaves their messages in the queue.
bool TakeFinishedBuffer(AudioRender& audio) {
  const std::lock_guard lock(audio.lock);
  if (audio.paused || audio.queued.empty() || !IsDone(*audio.queued.front())) return false;
  DiscardOldest(audio);
  return true;
}

// The clock advances in exact steps, so a thread that was late catches up.
bool TakeFallbackStep(AudioRender& audio) {
  const std::lock_guard lock(audio.lock);
  if (audio.paused || timeGetTime() - audio.clockReference < kTickMs) return false;
  audio.clockReference += kTickMs;
  KillTimer(audio.window, kFallbackTimer);  // The tick's write arms it again if it is still needed.

  if (deviceRetryCountdown-- == 0) {
    deviceRetryCountdown = kStepsPerRetry - 1;
    if (AudioRender_Open(audio, 0, 0, 0) == 0) AudioRender_QueueSilence(audio);
  }
  return true;
}

}  // namespace

void AudioRender_RegisterClass() {
  static std::once_flag once;
  std::call_once(once, [] {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = AudioRender_WindowProc;
    windowClass.hInstance = ModuleInstance;
    windowClass.lpszClassName = kAudioClass;
    RegisterClassW(&windowClass);
  });
}

int AudioRender_Open(AudioRender& audio, int sampleRate, int channels, int bitsPerSample) {
  const std::lock_guard lock(audio.lock);
  CloseDevice(audio);
  if (channels != 0) audio.waveFormat = PcmFormat(sampleRate, channels, bitsPerSample);
  if (audio.window == nullptr) CreateAudioWindow(audio);
  if (audio.window == nullptr) return ErrWaveOutOpen;

  for (UINT deviceId = 0; deviceId < waveOutGetNumDevs(); ++deviceId) {
    if (OpenDevice(audio, deviceId) == MMSYSERR_NOERROR) return 0;
  }
  const MMRESULT result = OpenDevice(audio, WAVE_MAPPER);
  if (result == MMSYSERR_NOERROR) return 0;

  wchar_t reason[100] = {};
  waveOutGetErrorTextW(result, reason, std::size(reason));
  LogWrite(LogError, "Faild(%d) to waveOutOpen: %ls\n", static_cast<int>(result), reason);
  return ErrWaveOutOpen;
}

void AudioRender_Write(AudioRender& audio, const std::uint8_t* samples, int tickNumber) {
  const std::lock_guard lock(audio.lock);
  if (Queue(audio, samples, tickNumber)) {
    audio.clockRestart = true;  // The time that the device keeps is not the fallback's to make up.
  } else {
    ArmFallbackClock(audio);
  }
}

void AudioRender_QueueSilence(AudioRender& audio) {
  const std::lock_guard lock(audio.lock);
  Queue(audio, nullptr, 0);
}

int AudioRender_BuffersInFlight(AudioRender& audio) {
  const std::lock_guard lock(audio.lock);
  return static_cast<int>(audio.queued.size());
}

void AudioRender_Stop(AudioRender& audio) {
  const std::lock_guard lock(audio.lock);
  if (audio.waveOut != nullptr) waveOutReset(audio.waveOut);
  while (!audio.queued.empty()) DiscardOldest(audio);
}

void AudioRender_Pause(AudioRender& audio) {
  const std::lock_guard lock(audio.lock);
  audio.paused = true;
  audio.clockRestart = true;
  if (audio.waveOut != nullptr) waveOutPause(audio.waveOut);
  KillTimer(audio.window, kFallbackTimer);
}

void AudioRender_Resume(AudioRender& audio) {
  const std::lock_guard lock(audio.lock);
  if (!audio.paused) return;
  audio.paused = false;
  if (audio.waveOut != nullptr) waveOutRestart(audio.waveOut);

  // A buffer may have finished just before the pause, and had its message ignored.
  for (std::size_t i = 0; i < audio.queued.size(); ++i) {
    PostMessageW(audio.window, MM_WOM_DONE, 0, 0);
  }
  if (audio.queued.empty()) ArmFallbackClock(audio);
}

void AudioRender_SetVolume(AudioRender& audio, int volume) {
  const std::lock_guard lock(audio.lock);
  audio.volume = std::clamp(volume, 0, 100);
  const auto level = static_cast<WORD>(audio.volume * 0xFFFF / 100);
  if (audio.waveOut != nullptr) waveOutSetVolume(audio.waveOut, MAKELONG(level, level));
}

void AudioRender_Destroy(std::shared_ptr<AudioRender> audio) {
  {
    const std::lock_guard lock(audio->lock);
    AudioRender_Pause(*audio);
    CloseDevice(*audio);
  }
  CloseDeviceWindow(std::move(audio));
}

void AudioRender_FallbackTick(AudioRender& audio) {
  if (TakeFallbackStep(audio)) audio.onTick();
}

LRESULT CALLBACK AudioRender_WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const auto audio = std::static_pointer_cast<AudioRender>(DeviceFor(window, message));
  try {
    if (audio && message == MM_WOM_DONE && TakeFinishedBuffer(*audio)) audio->onTick();
    if (audio && message == WM_TIMER) AudioRender_FallbackTick(*audio);
  } catch (const std::exception& error) {
    LogWrite(LogError, "A playback tick failed: %s\n", error.what());
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace morvane
