/*
 * Bytes of sound arrive in pieces of any length, wait in pending_ and leave as frames of the size
 * that the codec takes, each converted to its sample format and passed to the OutputFile. The
 * constructor adds the stream, so it has to run before the output is opened. Flush comes once,
 * after the last Write, because a drained encoder accepts no more frames.
 */
#include "tarnock/audio_encoder.h"

namespace morvane {
namespace {

// For a codec that takes any number of sample frames at once.
constexpr int kDefaultFrameSize = 1024;

}  // namespace

AudioEncoder::AudioEncoder(OutputFile& output, const CodecParameter& settings)
    : output_(output), encoder_(output.NewEncoder(AVMEDIA_TYPE_AUDIO, settings.audio_codec)) {
  AVCodecContext& encoder = *encoder_;
  encoder.sample_fmt = encoder.codec->sample_fmts[0];
  encoder.sample_rate = settings.sample_rate;
  // One tick is one sample frame, so the running count of sample frames serves directly as the
  // timestamp.
  encoder.time_base = {1, settings.sample_rate};
  av_channel_layout_default(&encoder.ch_layout, settings.channels);
  if (settings.audio_bitrate != 0) encoder.bit_rate = settings.audio_bitrate;
  // This opens the encoder, which settles its frame_size, so the settings above must already be in
  // place.
  stream_ = &output.AddStream(encoder);
  sampleFrameBytes_ = settings.channels * av_get_bytes_per_sample(AV_SAMPLE_FMT_S16);

  resampler_ = CreateResampler({AV_SAMPLE_FMT_S16, encoder.sample_rate, encoder.ch_layout},
                               {encoder.sample_fmt, encoder.sample_rate, encoder.ch_layout});
}

void AudioEncoder::Write(std::span<const std::uint8_t> samples) {
  pending_.insert(pending_.end(), samples.begin(), samples.end());
  const int frameSize = encoder_->frame_size > 0 ? encoder_->frame_size : kDefaultFrameSize;
  const std::size_t frameBytes = frameSize * sampleFrameBytes_;
  std::span<const std::uint8_t> rest = pending_;
  // Stereo at 1024 sample frames makes 4096 bytes: from 10000 pending bytes two frames are encoded
  // and 1808 stay for the next call.
  for (; rest.size() >= frameBytes; rest = rest.subspan(frameBytes)) {
    EncodeFrame(rest.first(frameBytes));
  }
  // `rest` is a view into pending_, so nothing may be erased until the loop is done with it.
  pending_.erase(pending_.begin(), pending_.end() - rest.size());
}

void AudioEncoder::Flush() {
  // The last frame may be shorter than the others. EncodeFrame's division drops any bytes that do
  // not make up a whole sample frame.
  if (std::ssize(pending_) >= sampleFrameBytes_) EncodeFrame(pending_);
  output_.Encode(*encoder_, *stream_, nullptr);
}

void AudioEncoder::EncodeFrame(std::span<const std::uint8_t> samples) {
  const int count = static_cast<int>(samples.size()) / sampleFrameBytes_;
  const UniqueFrame frame(Allocated(av_frame_alloc()));
  frame->format = encoder_->sample_fmt;
  frame->nb_samples = count;
  frame->pts = sampleFrameCount_;
  Check(av_channel_layout_copy(&frame->ch_layout, &encoder_->ch_layout), "allocate sound");
  Check(av_frame_get_buffer(frame.get(), 0), "allocate sound");

  const std::uint8_t* input = samples.data();
  Check(swr_convert(resampler_.get(), frame->extended_data, count, &input, count),
        "convert the sound");
  sampleFrameCount_ += count;
  output_.Encode(*encoder_, *stream_, frame.get());
}

}  // namespace morvane
