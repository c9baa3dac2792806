// Moving a playback to another time.
#pragma once

#include <cstdint>

#include "session/converter.h"

namespace morvane {

// Goes to `target` on the timeline, though never into the last second of a clip, and shows the
// frame there. A paused playback stays paused; one that has ended plays on. Returns MorvaneOk, or
// MorvaneFailed when no playback is running.
int SeekPlayback(TimeLineConverter& converter, std::int64_t target);

}  // namespace morvane
