// An open media file. Its times are microseconds from the start of its earliest stream.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "libav/libav.h"

namespace morvane {

class MediaFile {
 public:
  explicit MediaFile(const std::wstring& path);

  std::span<AVStream*> Streams() const { return {format_->streams, format_->nb_streams}; }

  // Null when there is none. An album's cover is no video.
  AVStream* VideoStream() const;

  bool Seekable() const;

  // May move the read position.
  std::int64_t Duration();

  std::int64_t TimeOf(const AVStream& stream, std::int64_t timestamp) const;

  // Aims at a key frame at or before the time. Not every format hits it.
  bool Seek(const AVStream& stream, std::int64_t time);

  // False at the end. Throws when the file is damaged or cut short.
  bool Read(AVPacket& packet);

 private:
  std::optional<std::int64_t> EndOfStreams() const;
  std::int64_t EndOfLastPacket();

  std::unique_ptr<AVFormatContext, ReleaseByAddress<avformat_close_input>> format_;
  std::int64_t origin_ = 0;
};

}  // namespace morvane
