// What a conversion keeps in its converter.
#pragma once

#include <cstdint>
#include <string>

#include "hosts/encoder_host.h"
#include "media/timeline.h"
#include "morvane/morvane.h"

namespace morvane {

struct ConversionState {
  CodecParameter codec_params{};     // its output path names the current segment
  CodecParameter* params = nullptr;  // points at codec_params until the next reset
  EncoderHost encoder;

  int result = MorvaneOk;   // the worst that has happened to the output so far
  bool took_latch = false;  // this job decided the rings' slot count

  PcmRate audio_rate;  // 0 bytes a second outside a conversion
  // What is left of the session being heard. A decoder is never told the out point, so the sound
  // beyond it has to be silenced here.
  std::int64_t audible_bytes = 0;

  bool background_audio_mode = false;  // the clips' own sound is not used
  bool image_mode = false;
  ImageSequenceInfo image_sequence{};

  int segment_number = 0;
  std::int64_t segment_length = 0;  // 0 when the output is one file
  std::int64_t segment_end = 0;
  std::wstring base_output_path;
};

}  // namespace morvane
