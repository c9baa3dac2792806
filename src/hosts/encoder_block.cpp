/*
 * Packs codec settings into a fixed block and turns such a block into the command line of an
 * encoder host. The settings are kept as raw bytes, so they are copied out into a full
 * CodecParameter before use. The command line is collected piece by piece. A text that cannot be
 * passed on marks the whole line as refused, which shows only at the end, when no line is
 * returned.
 */
#include "hosts/encoder_block.h"

#include <cstring>

#include "platform/text.h"

namespace morvane {
namespace {

// Collects arguments, each followed by a blank, and remembers whether one had to be refused.
class CommandLine {
 public:
  void Quoted(std::wstring_view text) {
    if (text.find(L'"') != text.npos) refused_ = true;
    // Backslashes before the closing quote would escape it, unless they come in pairs.
    const std::size_t trailingBackslashes = text.size() - (text.find_last_not_of(L'\\') + 1);
    line_.append(L"\"").append(text).append(trailingBackslashes, L'\\').append(L"\" ");
  }

  void Option(std::wstring_view name, auto... numbers) {
    Quoted(name);
    (line_.append(std::to_wstring(numbers)).append(L" "), ...);
  }

  // One zero among the numbers drops the whole option: an aspect of 16 and 0 writes nothing.
  void OptionUnlessZero(std::wstring_view name, auto... numbers) {
    if (((numbers != 0) && ...)) Option(name, numbers...);
  }

  void Ring(std::wstring_view name, SharedHandle mapping) {
    Option(name, static_cast<std::uint64_t>(std::int64_t{mapping}));
  }

  void Text(std::wstring_view name, const auto& field) {
    const std::optional<std::wstring_view> text = FixedText(field);
    if (!text) refused_ = true;
    Quoted(name);
    Quoted(text.value_or(L""));
  }

  void TextUnlessEmpty(std::wstring_view name, const auto& field) {
    if (field[0] != L'\0') Text(name, field);
  }

  std::optional<std::wstring> Result() const {
    return refused_ ? std::nullopt : std::optional(line_);
  }

 private:
  std::wstring line_;
  bool refused_ = false;
};

}  // namespace

EncoderBlock MakeEncoderBlock(const CodecParameter& params) {
  CodecParameter settings = params;
  // LaunchEncoderHost compares this size with that of the block and refuses any other.
  settings.struct_size = sizeof(EncoderBlock);
  EncoderBlock block{};
  std::memcpy(block.settings, &settings, sizeof block.settings);
  return block;
}

CodecParameter EncoderSettings(const EncoderBlock& block) {
  // The fields from segment_length on are not in the block and keep the initial values given here.
  CodecParameter settings{};
  std::memcpy(&settings, block.settings, sizeof block.settings);
  return settings;
}

std::optional<std::wstring> EncoderCommandLine(const EncoderBlock& block, std::wstring_view folder,
                                               SharedHandle logFile) {
  const CodecParameter settings = EncoderSettings(block);
  CommandLine line;
  line.Quoted(std::wstring(folder) + L"\\tarnock.exe");
  line.Option(L"-logfile", logFile);
  if (!settings.video_disable) line.Ring(L"-vshare", block.video_ring_mapping);
  if (!settings.audio_disable) line.Ring(L"-ashare", block.audio_ring_mapping);
  line.Text(L"-o", settings.output_path);
  line.Text(L"-f", settings.format);
  line.TextUnlessEmpty(L"-target", settings.target);
  line.TextUnlessEmpty(L"-vcodec", settings.video_codec);
  line.OptionUnlessZero(L"-b", settings.video_bitrate);
  line.OptionUnlessZero(L"-r", settings.time_base_num, settings.time_base_den);
  line.Option(L"-s", settings.width, settings.height);
  line.OptionUnlessZero(L"-aspect", settings.aspect_num, settings.aspect_den);
  if (settings.video_disable) line.Option(L"-vn");
  line.TextUnlessEmpty(L"-acodec", settings.audio_codec);
  line.OptionUnlessZero(L"-ab", settings.audio_bitrate);
  line.Option(L"-ar", settings.sample_rate);
  line.Option(L"-ac", settings.channels);
  if (settings.audio_disable) line.Option(L"-an");
  line.OptionUnlessZero(L"-qp", settings.qp);
  line.OptionUnlessZero(L"-device", settings.device);
  return line.Result();
}

}  // namespace morvane
