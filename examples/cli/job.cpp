/*
 * Turns clips and an output name into a conversion, and follows it to its end. The name and the
 * flags fill a CodecParameter; ConvertClips then settles the size and which streams are left out,
 * and hands a callback to RunJob. RunJob runs that callback on a second thread, while its own
 * thread polls the converter for progress and passes on Ctrl-C. The console handler and the
 * polling loop share one atomic flag. A failed or interrupted job ends in a thrown Failure.
 */
#include "job.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <memory>

#include "clips.h"
#include "console.h"
#include "files.h"

namespace cli {
namespace {

// Atomic because Windows calls the console handler on a thread of its own.
std::atomic<bool> interrupted = false;

BOOL WINAPI NoteInterrupt(DWORD event) {
  // Only the first is handled, so a second one ends the program at once.
  return event == CTRL_C_EVENT && !interrupted.exchange(true);
}

// Ignores case, so that OUT.MP4 matches .mp4. The extensions in the list need their leading dot.
bool HasExtension(const std::filesystem::path& name, std::initializer_list<const wchar_t*> any) {
  return std::ranges::any_of(any, [&](const wchar_t* extension) {
    return lstrcmpiW(name.extension().c_str(), extension) == 0;
  });
}

// Where the line cannot be rewritten in place, it moves in large steps, a line each.
class ProgressLine {
 public:
  explicit ProgressLine(const std::wstring& name) : name_(name) {}
  ~ProgressLine() {
    // Ends the line that was being rewritten, so that the next output, such as an error after a
    // throw, starts on a fresh one.
    if (inPlace_ && shown_ > 0) Print(L"\n");
  }

  void Show(std::int64_t done, std::int64_t total) {
    if (done <= 0 || total <= 0) return;
    // The two integer divisions round down to a whole step: 5 s of 8 s is 62 percent, which
    // becomes 50 in steps of 25. The minimum keeps a time past the end from giving more than 100.
    const int percent = static_cast<int>(std::min(done, total) * 100 / total) / step_ * step_;
    if (percent <= shown_) return;
    shown_ = percent;
    const std::wstring text =
        name_ + L": " + std::to_wstring(percent) + L"% of " + SecondsText(total);
    Print(inPlace_ ? L"\r" + text : text + L"\n");
  }

 private:
  const std::wstring name_;
  const bool inPlace_ = PrintsToConsole();
  // Members are initialised in the order of their declaration, so this must stay below inPlace_.
  const int step_ = inPlace_ ? 1 : 25;
  int shown_ = 0;
};

bool HasVideo(const MediaItem& clip) { return clip.media_info.has_video; }
bool HasAudio(const MediaItem& clip) { return clip.media_info.audio_stream_count > 0; }

}  // namespace

Output MakeOutput(const std::wstring& name) {
  Output output{.name = name};
  CodecParameter& params = output.params;
  // The full path goes to Morvane, while Output keeps the name as typed for messages.
  Store(params.output_path, FullPath(name));
  params.time_base_num = 1;
  params.time_base_den = 30;
  params.sample_rate = 48000;
  params.channels = 2;
  params.bits_per_sample = 16;
  params.audio_bitrate = 192'000;
  // The encoder host takes the format, and any codec that is left open, from the extension.
  if (HasExtension(name, {L".mp4", L".m4v", L".mov", L".mkv", L".ts", L".flv"})) {
    Store(params.video_codec, L"libx264");
    Store(params.audio_codec, L"aac");
  }
  params.video_disable = HasExtension(name, {L".m4a", L".aac", L".wav", L".flac", L".mp3"});
  return output;
}

Output TakeOutput(Arguments& arguments) {
  Output output = MakeOutput(arguments.TakeRequiredText(L"-o"));
  if (const auto size = arguments.TakeIntegers(L"--size", L"WxH", 1); !size.empty()) {
    output.params.width = size[0];
    output.params.height = size[1];
  }
  if (const auto rate = arguments.TakeIntegers(L"--fps", L"N[/D]", 1); !rate.empty()) {
    // The time base is the length of a frame, so the rate goes in upside down: 30000/1001 becomes
    // 1001 over 30000.
    output.params.time_base_den = rate[0];
    output.params.time_base_num = rate.size() > 1 ? rate[1] : 1;
  }
  return output;
}

void SetDefaultSize(Output& output, Size size) {
  // A width of 0 means that no size has been chosen yet.
  if (output.params.width != 0) return;
  // 853x481 becomes 852x480, and a side of 1, which would round down to 0, becomes 2.
  output.params.width = std::max(2, size.width / 2 * 2);
  output.params.height = std::max(2, size.height / 2 * 2);
}

void RunJob(const Output& output, const std::function<int(TimeLineConverter*)>& convert) {
  // Must be declared before the future. A future from std::async waits for its thread when it is
  // destroyed, so even after a throw the converter outlives the work that uses it.
  const std::unique_ptr<TimeLineConverter, decltype(&Morvane_DestoryObj)> converter(
      Morvane_CreateConverterObj(), Morvane_DestoryObj);
  SetConsoleCtrlHandler(NoteInterrupt, TRUE);
  std::future<int> running = std::async(std::launch::async, convert, converter.get());

  ProgressLine progress(output.name);
  while (running.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) {
    const std::int64_t done = Morvane_GetObjCurrentTime(converter.get());
    progress.Show(done, Morvane_GetObjDuration(converter.get()));
    // Not before the first frame, so that what is left is a file that plays.
    if (interrupted && done > 0) Morvane_AbortObj(converter.get());
  }
  // From here on Ctrl-C has its usual effect again.
  SetConsoleCtrlHandler(NoteInterrupt, FALSE);

  // A failure is reported ahead of an interruption. If the callback threw, get() throws the same
  // exception here.
  if (const int result = running.get(); result != MorvaneOk) {
    throw Failure{LoggedReason(L"the conversion failed with code " + std::to_wstring(result))};
  }
  if (interrupted) throw Failure{L"interrupted; the output holds what was done", kInterrupted};
  const std::int64_t duration = Morvane_GetObjDuration(converter.get());
  // The loop may have ended between two polls, so the last step up to 100 is shown here.
  progress.Show(duration, duration);
}

void ConvertClips(std::span<const MediaItem> clips, MediaItem* music, Output output) {
  CodecParameter& params = output.params;
  // Clips without pictures are passed over, so a sound file may come first without deciding the
  // size.
  if (const auto first = std::ranges::find_if(clips, HasVideo); first != clips.end()) {
    SetDefaultSize(output, EditedSize(*first));
  } else {
    params.video_disable = 1;
  }
  params.audio_disable = music == nullptr && std::ranges::none_of(clips, HasAudio);
  // Reached, for example, when silent clips are to go into a .wav file, where MakeOutput has
  // already turned the pictures off.
  if (params.video_disable && params.audio_disable) throw Failure{L"there is no sound to write"};

  const int count = static_cast<int>(clips.size());
  // Capturing by reference works because RunJob does not return before the callback has finished.
  RunJob(output, [&](TimeLineConverter* converter) {
    return music != nullptr ? Morvane_ConvertOnCurThreadEx(converter, clips.data(), count, music,
                                                           &params, nullptr, 0, 0, nullptr)
                            : Morvane_ConvertOnCurThread(converter, clips.data(), count, &params,
                                                         nullptr, 0, 0, nullptr);
  });
}

}  // namespace cli
