/*
 * Decodes one stream of a file into frames whose pts is their time in the file. Decode asks the
 * decoder for a frame and lets Feed supply packets until one comes out. The constructor has to
 * decode a frame to learn where a seek landed, and keeps it in first_ for Next to return. A read
 * error waits in readFailure_ until the decoder has given out its remaining frames.
 */
#include "belmire/track.h"

#include <utility>

namespace morvane {

Track::Track(const std::wstring& path, int streamIndex, std::int64_t from) {
  Open(path, streamIndex);
  bool moved = false;
  // A format without an index may land after the time, so aim earlier and earlier.
  for (std::int64_t lead = 0; lead < from; lead = av_sat_add64(lead, lead + AV_TIME_BASE)) {
    // The leads are 0, 1, 3, 7 seconds and so on. For a time of 5 seconds the aims are 5, 4 and 2;
    // after that the file is read from its beginning.
    moved = true;
    if (!file_->Seek(*stream_, from - lead)) continue;
    // Drops frames from before the seek, and lets a decoder that was already drained accept
    // packets again.
    avcodec_flush_buffers(decoder_.get());
    readFailure_ = nullptr;
    nextTime_ = 0;
    first_ = Decode();
    // Without a timestamp the time is counted up from zero, which says nothing after a seek.
    if (first_ && first_->best_effort_timestamp == AV_NOPTS_VALUE) break;
    if (first_ && first_->pts <= from) return;
  }
  if (moved) Open(path, streamIndex);
  first_ = Decode();
  if (!first_ && !readFailure_) {
    throw MediaError(std::string("cannot decode its stream of ") + decoder_->codec->name);
  }
}

void Track::Open(const std::wstring& path, int streamIndex) {
  // This destroys any earlier file along with its streams, so stream_ must be set anew.
  const auto streams = file_.emplace(path).Streams();
  stream_ = streamIndex == kTheVideo ? file_->VideoStream() : nullptr;
  for (AVStream* stream : streams) {
    const bool isAudio = stream->codecpar->codec_type == AVMEDIA_TYPE_AUDIO;
    if (isAudio && stream->index == streamIndex) stream_ = stream;
    if (stream != stream_) stream->discard = AVDISCARD_ALL;
  }
  if (stream_ == nullptr) throw MediaError("it lacks the stream that was asked for");

  const AVCodecID id = stream_->codecpar->codec_id;
  const AVCodec* codec = avcodec_find_decoder(id);
  if (codec == nullptr) throw MediaError(std::string("no decoder for ") + avcodec_get_name(id));
  decoder_.reset(Allocated(avcodec_alloc_context3(codec)));
  Check(avcodec_parameters_to_context(decoder_.get(), stream_->codecpar), "set up the decoder");
  decoder_->pkt_timebase = stream_->time_base;
  decoder_->thread_count = 0;  // as many as there are processors
  Check(avcodec_open2(decoder_.get(), codec, nullptr), "start the decoder");
  readFailure_ = nullptr;
  nextTime_ = 0;
}

UniqueFrame Track::Next() {
  UniqueFrame frame = first_ ? std::move(first_) : Decode();
  if (!frame && readFailure_) std::rethrow_exception(readFailure_);
  return frame;
}

UniqueFrame Track::Decode() {
  UniqueFrame frame(Allocated(av_frame_alloc()));
  // Any error but the end leads to another packet, which is how damaged data is passed over.
  for (int result; (result = avcodec_receive_frame(decoder_.get(), frame.get())) < 0; Feed()) {
    if (result == AVERROR_EOF) return nullptr;
  }
  Stamp(*frame);
  return frame;
}

void Track::Feed() {
  try {
    while (!readFailure_ && file_->Read(*packet_)) {
      // The decoder would take an empty packet for the end of the stream.
      if (packet_->stream_index != stream_->index || packet_->size == 0) continue;
      avcodec_send_packet(decoder_.get(), packet_.get());
      return;
    }
  } catch (const MediaError&) {
    readFailure_ = std::current_exception();
  }
  // A null packet, at the end or after a read error, makes the decoder release the frames it holds
  // back.
  avcodec_send_packet(decoder_.get(), nullptr);
}

void Track::Stamp(AVFrame& frame) {
  const std::int64_t timestamp = frame.best_effort_timestamp;
  frame.pts = timestamp != AV_NOPTS_VALUE ? file_->TimeOf(*stream_, timestamp) : nextTime_;
  nextTime_ = av_sat_add64(frame.pts,
                           av_rescale_q(frame.pkt_duration, stream_->time_base, {1, AV_TIME_BASE}));
}

}  // namespace morvane
