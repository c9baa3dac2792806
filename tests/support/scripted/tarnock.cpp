// An encoder host that records what it receives, as its EncoderScript says.
#include <string_view>

#include "common/encoder_link.h"
#include "hosts/wait.h"
#include "support/scripts.h"

using namespace morvane;
using namespace scripted;

namespace {

// Plays the part of an encoder: it takes decoded frames and sound and writes them raw to the
// output path and a file beside it. The entry point saves its command line, finds the script, and
// acts on the faults that come before any stream. It then lets DrainStreams feed a Recorder, which
// keeps what the script asks for and strikes when the fault is reached.
constexpr int kFailure = 1;

EncoderScript ScriptFor(const std::filesystem::path& output) {
  // The first file with a whole record wins. With neither, the default script keeps all pixels and
  // has no fault.
  for (const auto& file : {Beside(output, kScriptSuffix), output.parent_path() / kFolderScript}) {
    const auto scripts = ReadRecords<EncoderScript>(file);
    if (!scripts.empty()) return scripts.front();
  }
  return {};
}

class Recorder {
 public:
  Recorder(const CodecParameter& settings, const EncoderScript& script)
      : settings_(settings),
        script_(script),
        frames_(settings.output_path, std::ios::binary),
        sound_(Beside(settings.output_path, kSoundSuffix), std::ios::binary) {
    const bool whole = script.keep == Keep::AllPixels;
    // Any choice but AllPixels reports 1 by 1, the size of the single pixel kept by CentrePixel.
    const int size[] = {whole ? settings.width : 1, whole ? settings.height : 1};
    WriteRecords<int>(Beside(settings.output_path, kFrameSizeSuffix), size);
  }

  bool IsOpen() const { return frames_.is_open(); }

  void TakeFrame(std::span<const std::uint8_t> frame) {
    // Frames count from 0 and the strike precedes the write, so with fault_frame 3 only frames 0
    // to 2 have been appended.
    if (frameCount_++ == script_.fault_frame) Strike();
    // Rows are taken as unpadded, 4 bytes a pixel: for 64 by 48 the centre is pixel 1568, at byte
    // 6272.
    const std::size_t centre = settings_.height / 2 * settings_.width + settings_.width / 2;
    Append(frames_, script_.keep == Keep::CentrePixel ? frame.subspan(centre * 4, 4) : frame);
  }

  void TakeSound(std::span<const std::uint8_t> samples) {
    // This runs for each delivery of sound, but a stall passes at once while the resume file
    // exists.
    if (settings_.video_disable) Strike();
    Append(sound_, samples);
  }

 private:
  void Append(std::ofstream& file, std::span<const std::uint8_t> bytes) const {
    if (script_.keep == Keep::Nothing) return;
    file.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }

  void Strike() {
    if (script_.fault == EncoderFault::Die)
      TerminateProcess(GetCurrentProcess(), script_.exit_code);
    if (script_.fault != EncoderFault::Stall) return;
    WaitUntil([this] { return Resumed(settings_.output_path); }, nullptr, {});
  }

  const CodecParameter& settings_;
  const EncoderScript script_;
  std::ofstream frames_;
  std::ofstream sound_;
  int frameCount_ = 0;
};

}  // namespace

int wmain(int count, wchar_t** arguments) {
  const std::optional<EncoderOptions> options = ParseEncoderOptions({arguments, arguments + count});
  if (!options) return kFailure;
  const std::filesystem::path output = options->settings.output_path;
  // Written before the script is consulted, so even a host that exits at start or never gets ready
  // leaves its command line.
  WriteRecords<wchar_t>(Beside(output, kCommandLineSuffix), std::wstring_view(GetCommandLineW()));

  const EncoderScript script = ScriptFor(output);
  if (script.fault == EncoderFault::ExitAtStart) return script.exit_code;
  if (script.fault == EncoderFault::NeverReady) Sleep(INFINITE);

  // The recorder keeps a reference to these settings and the sinks point to the recorder, so both
  // must outlive the draining.
  Recorder recorder(options->settings, script);
  const StreamSinks sinks{.video = std::bind_front(&Recorder::TakeFrame, &recorder),
                          .audio = std::bind_front(&Recorder::TakeSound, &recorder)};
  if (!recorder.IsOpen() || !DrainStreams(*options, sinks)) return kFailure;
  return script.fault == EncoderFault::FailAtEnd ? script.exit_code : 0;
}
