// The probe command.
#include "clips.h"
#include "commands.h"
#include "console.h"
#include "files.h"

namespace cli {
namespace {

void PrintDescription(const MediaInfo& info) {
  using std::to_wstring;
  Print(L"duration  " + SecondsText(info.duration) + L"\n");
  Print(info.seekable ? L"seekable  yes\n" : L"seekable  no\n");
  if (info.has_video) {
    Print(L"video     " + to_wstring(info.width) + L"x" + to_wstring(info.height) + L"\n");
  }
  for (const AudioStreamInfo& stream : info.audio_streams) {
    if (!stream.present) continue;
    // That is what our own decoder host puts into the two values.
    Print(L"audio     stream " + to_wstring(stream.stream_id) + L", " +
          to_wstring(stream.audio_value_a) + L" Hz, " + to_wstring(stream.audio_value_b) +
          (stream.audio_value_b == 1 ? L" channel\n" : L" channels\n"));
  }
}

}  // namespace

void Probe(Arguments& arguments) {
  const std::wstring path = arguments.OnlyOperand(L"FILE");
  const std::optional<std::wstring> thumbnail = arguments.TakeText(L"--thumbnail");
  arguments.ExpectNoOtherFlags();
  if (!thumbnail) return PrintDescription(ProbeClip(path).media_info);

  // A probe does not say whether it wrote the picture, and takes only ANSI names for it.
  RefuseToOverwrite(*thumbnail, {&path, 1});
  const std::wstring temporary = TemporaryPath(L"thumbnail.bmp");
  PrintDescription(ProbeClip(path, temporary).media_info);
  if (!FileExists(temporary)) throw Failure{path + L" has no picture for a thumbnail"};
  const bool copied = CopyFileW(temporary.c_str(), thumbnail->c_str(), FALSE);
  DeleteFileW(temporary.c_str());
  if (!copied) throw Failure{L"cannot write " + *thumbnail};
}

}  // namespace cli
