// AudioRender: the sound output of a playback, and its clock.
//
// Every buffer that the device finishes runs one tick, which is expected to write the next. Without
// a device, or when it refuses a buffer, a timer runs the ticks and a device is sought now and
// then.
//
// The thread that opens the output runs the ticks, from its message loop. Only AudioRender_Pause
// and AudioRender_Destroy may be called from another.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

#include "devices/device_window.h"
#include "platform/resources.h"

namespace morvane {

constexpr int kTicksPerSecond = 10;
constexpr int kPlaybackSampleRate = 22050;
constexpr int kPlaybackChannels = 2;
constexpr int kPlaybackBits = 16;
constexpr int kTickSamples = kPlaybackSampleRate * kPlaybackChannels / kTicksPerSecond;
constexpr int kTickBytes = kTickSamples * kPlaybackBits / 8;

// No device could be opened. The playback goes on without sound.
constexpr int ErrWaveOutOpen = 1101;

struct WaveBlock {
  alignas(8) WAVEHDR header{};  // The platform declares it packed, but its flags are shared.
  std::array<std::uint8_t, kTickBytes> data{};
};

struct AudioRender : DeviceWindow {
  std::function<void()> onTick;  // called with no lock held; set it before opening

  CriticalSection lock;  // guards the rest
  WAVEFORMATEX waveFormat{};
  HWAVEOUT waveOut = nullptr;
  std::deque<std::unique_ptr<WaveBlock>> queued;  // oldest first; each will run one tick
  int volume = 100;
  bool paused = false;

  bool clockRestart = true;  // the fallback clock starts from the moment it is next armed
  DWORD clockReference = 0;  // the time of its last step
};

void AudioRender_RegisterClass();

// Opens the first device that takes the format; 0 channels means the format of the last call.
// Returns 0 or ErrWaveOutOpen. Without a window afterwards, no tick can ever run.
int AudioRender_Open(AudioRender& audio, int sampleRate, int channels, int bitsPerSample);

// Queues kTickBytes of sound, or else sets the fallback clock going.
void AudioRender_Write(AudioRender& audio, const std::uint8_t* samples, int tickNumber);

// Does nothing without a device.
void AudioRender_QueueSilence(AudioRender& audio);

int AudioRender_BuffersInFlight(AudioRender& audio);

// Takes back every queued buffer without running its tick.
void AudioRender_Stop(AudioRender& audio);

// No tick starts between these two.
void AudioRender_Pause(AudioRender& audio);
void AudioRender_Resume(AudioRender& audio);

// 0 to 100.
void AudioRender_SetVolume(AudioRender& audio, int volume);

// Stops and closes the device, and has the window destroyed. No tick starts afterwards.
void AudioRender_Destroy(std::shared_ptr<AudioRender> audio);

// One firing of the fallback timer.
void AudioRender_FallbackTick(AudioRender& audio);

LRESULT CALLBACK AudioRender_WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Made with NewDevice<UniqueAudioRender>().
using UniqueAudioRender = UniqueDevice<AudioRender, AudioRender_Destroy>;

}  // namespace morvane
