// How many slots a new frame ring gets: one value for the process, lowered by large frames.
#pragma once

#include <cstdint>

namespace morvane {

// 16 at first, then 8 or 4. It never returns to 16.
int RingSlotCount();

// Sets the count for a frame of this many pixels, unless a list conversion holds the latch.
void AdaptRingSlotCount(std::int64_t pixels);

// For the set-up of a list conversion: adapts the count to its largest frame, then sets
// RingSlotCountLatch. Returns false, having changed nothing, if the latch was already set.
bool TakeRingSlotCountLatch(std::int64_t largestPixels);

void ReleaseRingSlotCountLatch();

}  // namespace morvane
