// The settings of one encoder host, and the command line that carries them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "hosts/protocol.h"

namespace morvane {

struct EncoderBlock {
  // A CodecParameter up to its segment length, with struct_size set to the size of this block.
  std::uint8_t settings[offsetof(CodecParameter, segment_length)];
  SharedHandle video_ring_mapping;
  SharedHandle audio_ring_mapping;
  SharedHandle encoder_job;  // this and the next are owned by the HostProcess
  SharedHandle encoder_process;
};

// A block with these settings and no handles.
EncoderBlock MakeEncoderBlock(const CodecParameter& params);

CodecParameter EncoderSettings(const EncoderBlock& block);

// None when a text lacks its terminator or contains a double quote.
std::optional<std::wstring> EncoderCommandLine(const EncoderBlock& block, std::wstring_view folder,
                                               SharedHandle logFile);

}  // namespace morvane
