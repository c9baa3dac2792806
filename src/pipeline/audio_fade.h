// The current clip's audio fades, for conversion and playback alike.
#pragma once

#include <cstdint>

#include "session/converter.h"

namespace morvane {

// Fades the first `bytes` bytes of `samples`, which begin at the converter's current time. The
// converter must have a clip session.
void ApplyAudioFade(const TimeLineConverter& converter, int bytes, std::int16_t* samples);

}  // namespace morvane
