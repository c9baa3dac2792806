// tarnock.exe, the encoder host: an adapter between the module's protocol and FFmpeg's libraries.
#include <cstdlib>
#include <optional>

#include "common/encoder_link.h"
#include "platform/log.h"
#include "platform/text.h"
#include "tarnock/audio_encoder.h"
#include "tarnock/video_encoder.h"

using namespace morvane;

namespace {

// A failure on either stream's thread spoils the file, and the exit tells the module so.
void RunOrExit(const CodecParameter& settings, auto step) {
  try {
    step();
  } catch (const std::exception& error) {
    LogWrite(LogError, "tarnock: %s: %s\n", WideToUtf8(settings.output_path).c_str(), error.what());
    TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
  }
}

void LogIgnoredOptions(const CodecParameter& settings) {
  if (settings.target[0] != L'\0') {
    LogWrite(LogInfo, "tarnock: ignoring -target %s\n", WideToUtf8(settings.target).c_str());
  }
  if (settings.device != 0) LogWrite(LogInfo, "tarnock: ignoring -device %d\n", settings.device);
}

void EncodeFile(const EncoderOptions& options) {
  const CodecParameter& settings = options.settings;
  OutputFile output(settings.output_path, settings.format);
  std::optional<VideoEncoder> video;
  std::optional<AudioEncoder> audio;
  if (!settings.video_disable) video.emplace(output, settings);
  if (!settings.audio_disable) audio.emplace(output, settings);
  if (!video && !audio) throw MediaError("both streams are switched off");
  // Only now, so that settings which a codec refuses leave an existing file alone.
  output.Open();

  const auto sinkOf = [&settings](auto& encoder) {
    return [&](std::span<const std::uint8_t> bytes) {
      RunOrExit(settings, [&] { encoder->Write(bytes); });
    };
  };
  if (!DrainStreams(options, {.video = sinkOf(video), .audio = sinkOf(audio)})) {
    throw MediaError("cannot map the rings");
  }
  if (audio) audio->Flush();
  if (video) video->Flush();
  output.Finish();
}

}  // namespace

int wmain(int count, wchar_t** arguments) {
  const std::optional<EncoderOptions> options = ParseEncoderOptions({arguments, arguments + count});
  if (!options) return EXIT_FAILURE;
  StartHost();
  LogIgnoredOptions(options->settings);
  RunOrExit(options->settings, [&] { EncodeFile(*options); });
  return EXIT_SUCCESS;
}
