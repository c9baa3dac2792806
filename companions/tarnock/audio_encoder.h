// Encoding interleaved 16-bit samples into a stream of the output.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "morvane/records.h"
#include "tarnock/output_file.h"

namespace morvane {

class AudioEncoder {
 public:
  AudioEncoder(OutputFile& output, const CodecParameter& settings);

  void Write(std::span<const std::uint8_t> samples);
  void Flush();

 private:
  void EncodeFrame(std::span<const std::uint8_t> samples);

  OutputFile& output_;
  UniqueCodec encoder_;
  AVStream* stream_ = nullptr;
  UniqueResampler resampler_;  // changes only the sample format
  int sampleFrameBytes_ = 0;
  std::vector<std::uint8_t> pending_;  // less than the codec takes at once
  std::int64_t sampleFrameCount_ = 0;
};

}  // namespace morvane
