// The encoder host's side of the protocol, for any program that wants to be one.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "hosts/protocol.h"

namespace morvane {

// The command line, read back into the record that it was made from.
struct EncoderOptions {
  CodecParameter settings{};
  SharedHandle log_file = 0;
  SharedHandle video_ring_mapping = 0;
  SharedHandle audio_ring_mapping = 0;
};

// Also adopts the log. None, with a line in the log, for an option that is unknown or incomplete.
std::optional<EncoderOptions> ParseEncoderOptions(std::span<wchar_t*> arguments);

// The bytes are valid during the call only.
struct StreamSinks {
  std::function<void(std::span<const std::uint8_t> frame)> video;
  std::function<void(std::span<const std::uint8_t> samples)> audio;
};

// Reports ready, then drains each ring on a thread of its own, so that neither holds up the other.
// Returns true once both streams have ended, or false at once if the rings cannot be mapped.
bool DrainStreams(const EncoderOptions& options, const StreamSinks& sinks);

}  // namespace morvane
