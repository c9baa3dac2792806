// What a conversion keeps in its converter.
#pragma once

#include <cstdint>
#include <string>

#include "hosts/encoder_host.h"
#include "morvane/records.h"

namespace morvane {

struct ConversionState {
  CodecParameter codec_params{};     // its output path names the current segment
  CodecParameter* params = nullptr;  // points at codec_params until the next reset
  EncoderHost encoder;

  int frame_bytes = 0;
  int audio_chunk_bytes = 0;
  std::int64_t audio_bytes_per_second = 0;  // 0 outside a conversion

  bool background_audio_mode = false;  // the clips' own sound is not used
  bool image_mode = false;
  ImageSequenceInfo image_sequence{};

  int segment_number = 0;
  std::int64_t segment_length = 0;  // 0 when the output is one file
  std::int64_t segment_end = 0;
  std::wstring base_output_path;
};

}  // namespace morvane
