/*
 * Reads the encoder's command line into a record, and passes what arrives in the rings to the
 * caller's sinks. ParseEncoderOptions walks the arguments once: TakeOption matches a name to its
 * field, and Arguments consumes the values that belong to it. DrainStreams uses the resulting
 * mappings and picture size to attach the rings, then reads video on the calling thread and sound
 * on a second one until each runs dry.
 */
#include "common/encoder_link.h"

#include <cwchar>
#include <string_view>
#include <thread>
#include <vector>

#include "hosts/audio_ring.h"
#include "hosts/frame_ring.h"
#include "platform/buffers.h"
#include "platform/log.h"
#include "platform/text.h"

namespace morvane {
namespace {

// Each Take consumes arguments, and is false when they are missing or malformed.
class Arguments {
 public:
  explicit Arguments(std::span<wchar_t*> arguments) : rest_(arguments) {}

  bool Empty() const { return rest_.empty(); }

  // The list must not be empty; callers check first. The pointer is to the argument itself, not to
  // a copy.
  const wchar_t* Next() {
    const wchar_t* next = rest_.front();
    rest_ = rest_.subspan(1);
    return next;
  }

  // A handle comes sign-extended to 64 bits, so only the low half counts.
  bool Take(std::int32_t& number) {
    if (Empty()) return false;
    const wchar_t* text = Next();
    wchar_t* end = nullptr;
    // For example, 18446744071562067972 is 0xFFFFFFFF80000004 and becomes 0x80000004. A minus sign
    // is accepted as well, and -1 stays -1.
    number = static_cast<std::int32_t>(std::wcstoull(text, &end, 10));
    // The first test refuses text without digits, the second anything after them, such as 30fps.
    return end != text && *end == L'\0';
  }

  // The && fixes the order, so that -s 1280 720 gives the width first.
  bool Take(std::int32_t& first, std::int32_t& second) { return Take(first) && Take(second); }

  template <std::size_t Size>
  bool Take(wchar_t (&text)[Size]) {
    return !Empty() && StoreText(text, Next());
  }

 private:
  std::span<wchar_t*> rest_;
};

// A value is taken as it comes, even if it looks like an option, and a repeated option overwrites
// the earlier value.
bool TakeOption(std::wstring_view name, Arguments& values, EncoderOptions& options) {
  CodecParameter& settings = options.settings;
  if (name == L"-logfile") return values.Take(options.log_file);
  if (name == L"-vshare") return values.Take(options.video_ring_mapping);
  if (name == L"-ashare") return values.Take(options.audio_ring_mapping);
  if (name == L"-o") return values.Take(settings.output_path);
  if (name == L"-f") return values.Take(settings.format);
  if (name == L"-target") return values.Take(settings.target);
  if (name == L"-vcodec") return values.Take(settings.video_codec);
  if (name == L"-b") return values.Take(settings.video_bitrate);
  if (name == L"-r") return values.Take(settings.time_base_num, settings.time_base_den);
  if (name == L"-s") return values.Take(settings.width, settings.height);
  if (name == L"-aspect") return values.Take(settings.aspect_num, settings.aspect_den);
  if (name == L"-acodec") return values.Take(settings.audio_codec);
  if (name == L"-ab") return values.Take(settings.audio_bitrate);
  if (name == L"-ar") return values.Take(settings.sample_rate);
  if (name == L"-ac") return values.Take(settings.channels);
  if (name == L"-qp") return values.Take(settings.qp);
  if (name == L"-device") return values.Take(settings.device);
  if (name == L"-vn") settings.video_disable = 1;
  if (name == L"-an") settings.audio_disable = 1;
  // These two take no value. Any other name that gets this far is unknown and refused.
  return name == L"-vn" || name == L"-an";
}

// These waits need no limits: the job ends this process when the module goes away.
void DrainVideo(FrameRingReader& ring, const StreamSinks& sinks) {
  while (true) {
    ring.WaitForFrame({});
    const std::uint8_t* frame = ring.Frame();
    if (frame == nullptr) return;
    // The sink sees the slot itself, without a copy, so the slot may be released only after the
    // sink returns.
    sinks.video({frame, static_cast<std::size_t>(ring.Views().slot_size)});
    ring.Release();
  }
}

void DrainAudio(AudioRingReader& ring, const StreamSinks& sinks) {
  std::vector<std::uint8_t> samples;
  while (true) {
    ring.WaitForBytes({});
    // Takes all that is queued at once; the vector keeps its capacity from round to round. Nothing
    // queued after an unlimited wait counts as the end.
    samples.resize(ring.Queued());
    if (samples.empty()) return;
    ring.Read(samples);
    sinks.audio(samples);
  }
}

}  // namespace

std::optional<EncoderOptions> ParseEncoderOptions(std::span<wchar_t*> arguments) {
  EncoderOptions options;
  // Skips the program's name, which must be there.
  Arguments rest(arguments.subspan(1));
  const wchar_t* refused = nullptr;
  while (!rest.Empty() && refused == nullptr) {
    const wchar_t* name = rest.Next();
    if (!TakeOption(name, rest, options)) refused = name;
  }
  // Comes before the refusal is reported, so that the line can reach the log if -logfile was read
  // by then.
  LogAdopt(FromShared(options.log_file));
  if (refused == nullptr) return options;
  LogWrite(LogError, "tarnock: bad option %s\n", WideToUtf8(refused).c_str());
  return std::nullopt;
}

bool DrainStreams(const EncoderOptions& options, const StreamSinks& sinks) {
  const CodecParameter& settings = options.settings;
  std::optional<FrameRingReader> video;
  std::optional<AudioRingReader> audio;
  if (!settings.video_disable) {
    const int slotSize = FrameBytes(settings.width, settings.height).value_or(0);
    auto views = AttachFrameRing(options.video_ring_mapping, slotSize, RingKind::Encoder);
    if (!views) return false;
    video.emplace(std::move(*views));
  }
  if (!settings.audio_disable) {
    auto view = AttachAudioRing(options.audio_ring_mapping);
    if (!view) return false;
    audio.emplace(std::move(*view));
  }

  // Neither ring is marked ready until both are attached, so a failure with the sound leaves no
  // sign that the video is ready.
  if (video) video->Header().ready_flag = 1;
  if (audio) audio->Header().ready_count = 1;
  // Declared after the rings, so that it is joined before they are destroyed. That join also makes
  // the function wait for the sound when the video ends first.
  const std::jthread audioThread([&] {
    if (audio) DrainAudio(*audio, sinks);
  });
  if (video) DrainVideo(*video, sinks);
  // False when both streams are disabled.
  return video || audio;
}

}  // namespace morvane
