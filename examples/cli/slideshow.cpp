// The slideshow command.
#include <regex>

#include "clips.h"
#include "commands.h"
#include "console.h"
#include "files.h"
#include "job.h"

namespace cli {
namespace {

constexpr int kSecondsPerPicture = 3;
constexpr Size kLargestDefaultSize{1920, 1080};

// The check comes first because wsprintfW reads one argument for each number in the pattern, and
// it is given just one; %% stands for a literal percent sign. The buffer fits the 1024 characters
// that wsprintfW writes at most. With number 7, photo%03d.jpg gives photo007.jpg.
std::wstring PictureName(const std::wstring& pattern, int number) {
  static const std::wregex kOneNumber(LR"((?:[^%]|%%)*%\d{0,2}d(?:[^%]|%%)*)");
  if (!std::regex_match(pattern, kOneNumber)) {
    RefuseUsage(L"PATTERN needs exactly one number, as in photo%03d.jpg");
  }
  wchar_t name[1024 + 1] = {};
  wsprintfW(name, pattern.c_str(), number);
  return name;
}

void StorePattern(ImageSequenceInfo& sequence, const std::wstring& pattern) {
  BOOL lossy = FALSE;
  // The length -1 converts the terminating NUL too, so a pattern that does not fit in 260 bytes
  // with it gives 0. A character without an exact equivalent sets lossy; for UTF-8 that pointer
  // has to be null.
  const int size = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, pattern.c_str(), -1,
                                       sequence.file_pattern, sizeof sequence.file_pattern, nullptr,
                                       GetACP() == CP_UTF8 ? nullptr : &lossy);
  if (size == 0) throw Failure{L"too long: " + pattern};
  if (lossy) throw Failure{L"the system's code page cannot express " + pattern};
}

}  // namespace

void Slideshow(Arguments& arguments) {
  const std::wstring pattern = arguments.OnlyOperand(L"PATTERN");
  const std::vector<int> count = arguments.TakeIntegers(L"--count", L"N", 1);
  Output output = TakeOutput(arguments);
  const std::optional<std::wstring> music = arguments.TakeText(L"--music");
  arguments.ExpectNoOtherFlags();
  if (count.empty()) RefuseUsage(L"--count is missing");

  ImageSequenceInfo sequence{};
  StorePattern(sequence, pattern);
  sequence.seconds_per_image_num = kSecondsPerPicture;
  sequence.seconds_per_image_den = 1;
  sequence.first_index = FileExists(PictureName(pattern, 0)) ? 0 : 1;
  sequence.image_count = count[0];
  // Four pictures fill only 12 seconds, but the output lasts as long as the music and at least 30
  // seconds, so they repeat.
  sequence.loop = 1;
  if (music) sequence.audio_item = ProbeMusic(*music);
  // Has to follow the probe, whose result replaces the whole audio_item.
  sequence.audio_item.audio_disable = !music;

  // Morvane would show black for a picture that it cannot load.
  std::vector<std::wstring> inputs = {music.value_or(L"")};
  for (int i = 0; i < sequence.image_count; ++i) {
    inputs.push_back(PictureName(pattern, sequence.first_index + i));
    SetDefaultSize(output, ShrinkToFit(PictureSize(inputs.back()), kLargestDefaultSize));
  }
  // Has to wait until the loop has completed the list, and to come before the job writes.
  RefuseToOverwrite(output.name, inputs);
  RunJob(output, [&](TimeLineConverter* converter) {
    return Morvane_ConvertFromImageOnCurThread(converter, sequence, &output.params);
  });
}

}  // namespace cli
