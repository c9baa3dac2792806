// Encoding BGRA frames into a stream of the output.
#pragma once

#include <cstdint>
#include <span>

#include "morvane/records.h"
#include "tarnock/output_file.h"

namespace morvane {

class VideoEncoder {
 public:
  VideoEncoder(OutputFile& output, const CodecParameter& settings);

  void Write(std::span<const std::uint8_t> pixels);
  void Flush() { output_.Encode(*encoder_, *stream_, nullptr); }

 private:
  OutputFile& output_;
  UniqueCodec encoder_;
  AVStream* stream_ = nullptr;
  UniqueScaler scaler_;
  UniqueFrame picture_;
  std::int64_t frameCount_ = 0;
};

}  // namespace morvane
