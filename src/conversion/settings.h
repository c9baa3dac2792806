// What the host's output settings mean in numbers, and whether a conversion can work with them.
#pragma once

#include <optional>

#include "media/picture_sequence.h"
#include "media/timeline.h"
#include "morvane/records.h"

namespace morvane {

// The time that one round of a loop covers: a frame, or a second when there is no video.
Seconds RoundDuration(const CodecParameter& params);

// The settings must have passed CheckOutputSettings with audio on.
PcmRate PcmRateOf(const CodecParameter& params);

std::optional<PicturePattern> PatternOf(const ImageSequenceInfo& sequence);
PictureSequence PicturesOf(const ImageSequenceInfo& sequence);

// These refuse what would divide by zero, never advance or never fit, and log the setting's name.
[[nodiscard]] bool CheckOutputSettings(const CodecParameter& params);
[[nodiscard]] bool CheckSequenceSettings(const ImageSequenceInfo& sequence, bool hasSound);

}  // namespace morvane
