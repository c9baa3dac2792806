/*
 * Decodes one audio stream and hands it out as pieces of PCM in the requested format, placed on a
 * timeline that counts sample frames from the start time. Next delivers silence up to
 * convertedStart_, then converted samples up to convertedEnd_, and calls Refill once delivered_
 * has reached that end. Refill takes a frame from the track, makes the resampler fit it, places it
 * by its timestamp and converts it.
 */
#include "belmire/sound.h"

#include <algorithm>
#include <cstdlib>

namespace morvane {
namespace {

// A decoder needs some packets after a seek before its output is right.
constexpr std::int64_t kLeadIn = 200'000;
// Timestamps are coarse in some formats; following every wobble would click.
constexpr int kToleratedDriftMs = 15;
constexpr int kMostChannels = 64;
constexpr int kPieceBytes = kAudioRingBytes / 16;

AVSampleFormat SampleFormatOf(const HostControlBlock& request) {
  if (request.sample_rate > 0 && request.channels > 0 && request.channels <= kMostChannels) {
    if (request.bits_per_sample == 8) return AV_SAMPLE_FMT_U8;
    if (request.bits_per_sample == 16) return AV_SAMPLE_FMT_S16;
    if (request.bits_per_sample == 32) return AV_SAMPLE_FMT_S32;
  }
  throw MediaError("the PCM format that was asked for is not supported");
}

}  // namespace

// Members are initialised in the order of their declaration, so an unsupported format throws
// before the file is opened. The lead-in gets negative positions, behind delivered_, and is thus
// decoded but not handed out. Silence in unsigned 8-bit samples is the midpoint, 0x80.
Sound::Sound(const std::wstring& path, const HostControlBlock& request, std::int64_t from)
    : rate_(request.sample_rate),
      channels_(request.channels),
      format_(SampleFormatOf(request)),
      sampleFrameBytes_(channels_ * av_get_bytes_per_sample(format_)),
      from_(from),
      track_(path, request.audio_stream_id, av_sat_sub64(from, kLeadIn)),
      silence_(kPieceBytes, format_ == AV_SAMPLE_FMT_U8 ? 0x80 : 0) {}

std::optional<std::span<const std::uint8_t>> Sound::Next() {
  if (delivered_ >= convertedEnd_ && !Refill()) return std::nullopt;

  const bool inGap = delivered_ < convertedStart_;
  // If the converted samples span -1000 to 24 and nothing is delivered yet, 24 are ahead and the
  // piece starts 1000 sample frames into the buffer. If they start at 480, silence for 480 comes
  // first.
  const std::int64_t ahead = (inGap ? convertedStart_ : convertedEnd_) - delivered_;
  // The whole frame lies before what was delivered. An empty piece, unlike none, tells the caller
  // to go on.
  if (ahead <= 0) return std::span<const std::uint8_t>();
  const std::int64_t count = std::min<std::int64_t>(ahead, kPieceBytes / sampleFrameBytes_);
  const std::uint8_t* piece =
      inGap ? silence_.data() : &converted_[(delivered_ - convertedStart_) * sampleFrameBytes_];
  delivered_ += count;
  return std::span(piece, count * sampleFrameBytes_);
}

// Converts the next frame or, after the last, what the resampler still holds.
bool Sound::Refill() {
  const UniqueFrame frame = track_.Next();
  // By default a frame continues where the last one ended; FollowTimestamp may move it.
  convertedStart_ = convertedEnd_;
  if (frame) {
    PrepareResampler(*frame);
    FollowTimestamp(*frame);
  }
  // No input makes swr_convert give out what it still holds.
  const int inputCount = frame ? frame->nb_samples : 0;
  const auto** input = frame ? const_cast<const std::uint8_t**>(frame->extended_data) : nullptr;
  const int room = Check(swr_get_out_samples(resampler_.get(), inputCount), "convert the sound");
  // The extra sample frame keeps the buffer, and so the output pointer, from being null when room
  // is 0.
  converted_.resize(static_cast<std::size_t>(room + 1) * sampleFrameBytes_);
  std::uint8_t* output = converted_.data();
  const int count =
      Check(swr_convert(resampler_.get(), &output, room, input, inputCount), "convert the sound");
  convertedEnd_ = convertedStart_ + count;
  return frame || count > 0;
}

void Sound::PrepareResampler(const AVFrame& frame) {
  const std::tuple input{frame.format, frame.sample_rate, frame.ch_layout.nb_channels};
  if (resampler_ && input == resamplerInput_) return;
  resamplerInput_ = input;

  SoundFormat from{static_cast<AVSampleFormat>(frame.format), frame.sample_rate, frame.ch_layout};
  // A layout that is custom or gives only a channel count is replaced by the usual one for that
  // count.
  if (from.layout.order != AV_CHANNEL_ORDER_NATIVE) {
    av_channel_layout_default(&from.layout, frame.ch_layout.nb_channels);
  }
  SoundFormat to{format_, rate_, {}};
  av_channel_layout_default(&to.layout, channels_);
  resampler_ = CreateResampler(from, to);
}

void Sound::FollowTimestamp(const AVFrame& frame) {
  // Samples still held by the resampler come out first, so the output starts that much before the
  // frame. At 48000 Hz, a frame 500000 microseconds in, with 32 held, gives 24000 - 32 = 23968.
  // The tolerance is then 720.
  const std::int64_t stamped = av_rescale(av_sat_sub64(frame.pts, from_), rate_, AV_TIME_BASE) -
                               swr_get_delay(resampler_.get(), rate_);
  const std::int64_t tolerance = av_rescale(kToleratedDriftMs, rate_, 1000);
  if (!placed_ || std::abs(stamped - convertedStart_) > tolerance) convertedStart_ = stamped;
  placed_ = true;
}

}  // namespace morvane
