/*
 * Opens a file through libavformat, finds its video stream and its length, and seeks and reads
 * packets in it. The constructor stores the file's start in origin_, which TimeOf subtracts and
 * Seek adds back. Duration prefers the ends that the streams state, then the container's figure,
 * and reads packets where these do not settle it. That moves the position from which Read goes on.
 */
#include "belmire/media_file.h"

#include <algorithm>

namespace morvane {
namespace {

constexpr AVRational kMicroseconds{1, AV_TIME_BASE};

}  // namespace

MediaFile::MediaFile(const std::wstring& path) {
  AVFormatContext* opened = nullptr;
  Check(avformat_open_input(&opened, FileUrl(path).c_str(), nullptr, nullptr), "open it");
  // Owned from here on, so a failure in the next step still closes the file.
  format_.reset(opened);
  Check(avformat_find_stream_info(opened, nullptr), "find its streams");
  if (opened->start_time != AV_NOPTS_VALUE) origin_ = opened->start_time;
}

AVStream* MediaFile::VideoStream() const {
  const int index = av_find_best_stream(format_.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  if (index < 0 || Streams()[index]->disposition & AV_DISPOSITION_ATTACHED_PIC) return nullptr;
  return Streams()[index];
}

// Without an I/O context the demuxer does its own input, which is taken as seekable.
bool MediaFile::Seekable() const { return format_->pb == nullptr || format_->pb->seekable; }

std::int64_t MediaFile::Duration() {
  if (const auto end = EndOfStreams()) return *end;
  const std::int64_t stated = format_->duration;
  // Also covers an unknown duration, since AV_NOPTS_VALUE is negative.
  if (stated <= 0) return EndOfLastPacket();
  if (origin_ <= 0) return stated;

  // When a file starts late, some formats count its duration from there and others from zero.
  av_seek_frame(format_.get(), -1, stated, AVSEEK_FLAG_BACKWARD);
  const std::int64_t measured = EndOfLastPacket();
  // Say the origin is 5 s and the packets end 10 s after it. A stated 15 s fits 10 + 5 exactly, so
  // it counts from zero and 15 - 5 = 10 s is returned. A stated 10 s fits the measured 10 s and is
  // returned unchanged.
  const bool countsFromZero = std::abs(measured + origin_ - stated) < std::abs(measured - stated);
  return countsFromZero && stated > origin_ ? stated - origin_ : stated;
}

// Finer than the container's own figure, which may be rounded up into one more frame. None unless
// every stream states its length.
std::optional<std::int64_t> MediaFile::EndOfStreams() const {
  std::int64_t end = 0;
  for (const AVStream* stream : Streams()) {
    // Subtitles, covers and further video streams do not count towards the length.
    if (stream != VideoStream() && stream->codecpar->codec_type != AVMEDIA_TYPE_AUDIO) continue;
    if (stream->duration <= 0 || stream->start_time == AV_NOPTS_VALUE) return std::nullopt;
    const std::int64_t last = av_sat_add64(stream->start_time, stream->duration);
    end = std::max(end, av_rescale_q_rnd(last, stream->time_base, kMicroseconds, AV_ROUND_DOWN));
  }
  return av_sat_sub64(end, origin_);
}

std::int64_t MediaFile::EndOfLastPacket() {
  const UniquePacket packet(Allocated(av_packet_alloc()));
  std::int64_t end = 0;
  for (; av_read_frame(format_.get(), packet.get()) >= 0; av_packet_unref(packet.get())) {
    const AVStream& stream = *Streams()[packet->stream_index];
    if (packet->pts != AV_NOPTS_VALUE) {
      // Packets come interleaved and in decoding order, so the last one read need not end last.
      end = std::max(end, TimeOf(stream, packet->pts + packet->duration));
    } else if (&stream == VideoStream()) {
      // Video packets without timestamps are placed end to end by adding up their durations.
      end += av_rescale_q(packet->duration, stream.time_base, kMicroseconds);
    }
  }
  return end;
}

std::int64_t MediaFile::TimeOf(const AVStream& stream, std::int64_t timestamp) const {
  return av_sat_sub64(av_rescale_q(timestamp, stream.time_base, kMicroseconds), origin_);
}

bool MediaFile::Seek(const AVStream& stream, std::int64_t time) {
  // The reverse of TimeOf: back to the file's own clock first, then into the stream's units.
  const std::int64_t timestamp =
      av_rescale_q(av_sat_add64(time, origin_), kMicroseconds, stream.time_base);
  return av_seek_frame(format_.get(), stream.index, timestamp, AVSEEK_FLAG_BACKWARD) >= 0;
}

bool MediaFile::Read(AVPacket& packet) {
  av_packet_unref(&packet);
  // Discards what earlier calls left behind, so that a complaint found at the end stems from this
  // read.
  TakeComplaint();
  const int result = av_read_frame(format_.get(), &packet);
  if (result != AVERROR_EOF) return Check(result, "read on") >= 0;
  // Some demuxers tell of a file that was cut short in their log only.
  if (const std::string complaint = TakeComplaint(); !complaint.empty()) {
    throw MediaError("cannot read on: " + complaint);
  }
  return false;
}

}  // namespace morvane
