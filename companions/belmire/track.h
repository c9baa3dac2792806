// The decoded frames of one stream. Each track opens the file for itself, so that picture and sound
// advance independently however they are interleaved.
#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>

#include "belmire/media_file.h"

namespace morvane {

class Track {
 public:
  static constexpr int kTheVideo = -1;

  // The first frame is at or before `from`, unless the stream only begins later.
  Track(const std::wstring& path, int streamIndex, std::int64_t from);

  // Its pts is its time in the file. Null at the end. Damaged packets are skipped; a file that is
  // cut short throws, after the last frame that it does hold.
  UniqueFrame Next();

 private:
  void Open(const std::wstring& path, int streamIndex);
  UniqueFrame Decode();
  void Feed();
  void Stamp(AVFrame& frame);

  std::optional<MediaFile> file_;
  AVStream* stream_ = nullptr;
  UniqueCodec decoder_;
  UniquePacket packet_{Allocated(av_packet_alloc())};
  UniqueFrame first_;
  std::int64_t nextTime_ = 0;  // for a frame without a timestamp
  std::exception_ptr readFailure_;
};

}  // namespace morvane
