// The container that is being written. The picture's thread and the sound's thread share it.
#pragma once

#include <mutex>
#include <string>
#include <string_view>

#include "libav/libav.h"

namespace morvane {

class OutputFile {
 public:
  // An empty format is guessed from the path. Nothing is written before Open.
  OutputFile(std::wstring_view path, std::wstring_view format);

  // An encoder to be set up and then passed to AddStream. An empty name gives the container's usual
  // codec.
  UniqueCodec NewEncoder(AVMediaType type, std::wstring_view name) const;

  // Starts the encoder.
  AVStream& AddStream(AVCodecContext& encoder);

  void Open();

  // Encodes a frame, or with null all that the encoder still holds, and writes the result.
  void Encode(AVCodecContext& encoder, const AVStream& stream, const AVFrame* frame);

  void Finish();

 private:
  std::unique_ptr<AVIOContext, ReleaseWith<avio_close>> file_;
  std::unique_ptr<AVFormatContext, ReleaseWith<avformat_free_context>> format_;
  std::mutex writeLock_;
};

}  // namespace morvane
