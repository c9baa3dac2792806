// The convert command.
#include <filesystem>

#include "clips.h"
#include "commands.h"
#include "console.h"
#include "files.h"
#include "job.h"

namespace cli {
namespace {

// Works out the names that the conversion is going to write, so that Convert can check them first.
// With clips of 25 s in all and segments of 10 s, the loop starts pieces at 0, 10 and 20 s, so
// out.mp4 gives out_0.mp4, out_1.mp4 and out_2.mp4.
std::vector<std::wstring> FilesWritten(const Output& output, std::span<const MediaItem> clips) {
  if (output.params.segment_length == 0) return {output.name};
  std::int64_t duration = 0;
  for (const MediaItem& clip : clips) duration += clip.end_time - clip.start_time;

  const std::wstring extension = std::filesystem::path(output.name).extension();
  const std::wstring stem = output.name.substr(0, output.name.size() - extension.size());
  std::vector<std::wstring> segments;
  for (std::int64_t start = 0; start < duration; start += output.params.segment_length) {
    segments.push_back(stem + L"_" + std::to_wstring(segments.size()) + extension);
  }
  return segments;
}

}  // namespace

void Convert(Arguments& arguments) {
  std::vector<std::wstring> inputs = arguments.Operands(L"IN");
  Output output = TakeOutput(arguments);
  const ClipEdits edits = TakeClipEdits(arguments);
  const std::optional<std::wstring> musicPath = arguments.TakeText(L"--music");
  if (const auto length = arguments.TakeMicroseconds(L"--segment", L"SECONDS"); !length.empty()) {
    // This also keeps out 0, which stands for no splitting, and steps that would not move the loop
    // in FilesWritten forward.
    if (length[0] < kSecond) RefuseUsage(L"--segment takes nothing below 1");
    output.params.segment_length = length[0];
  }
  arguments.ExpectNoOtherFlags();

  std::vector<MediaItem> clips;
  for (const std::wstring& input : inputs) clips.push_back(MakeClip(input, edits));
  std::optional<MediaItem> music;
  if (musicPath) music = ProbeMusic(*musicPath);

  // The logo and the music are read as well, so they need the same protection as the clips.
  inputs.insert(inputs.end(), {edits.logo, musicPath.value_or(L"")});
  // This has to follow the probing, since the number of segments depends on the clips' times, and
  // to come before the conversion starts writing.
  for (const std::wstring& file : FilesWritten(output, clips)) RefuseToOverwrite(file, inputs);
  ConvertClips(clips, music ? &*music : nullptr, output);
}

}  // namespace cli
