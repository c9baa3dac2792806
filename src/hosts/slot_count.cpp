#include "hosts/slot_count.h"

#include <mutex>
#include <utility>

#include "hosts/protocol.h"

namespace morvane {
namespace {

constexpr std::int64_t kPixelsForEightSlots = 4'000'000;
constexpr std::int64_t kPixelsForFourSlots = 9'000'000;

std::mutex slotCountLock;
int slotCount = kMaxSlotCount;
bool RingSlotCountLatch = false;

void AdaptUnlessLatched(std::int64_t pixels) {
  if (RingSlotCountLatch) return;
  if (pixels >= kPixelsForFourSlots) {
    slotCount = 4;
  } else if (pixels >= kPixelsForEightSlots) {
    slotCount = 8;
  }
}

}  // namespace

int RingSlotCount() {
  const std::lock_guard lock(slotCountLock);
  return slotCount;
}

void AdaptRingSlotCount(std::int64_t pixels) {
  const std::lock_guard lock(slotCountLock);
  AdaptUnlessLatched(pixels);
}

bool TakeRingSlotCountLatch(std::int64_t largestPixels) {
  const std::lock_guard lock(slotCountLock);
  AdaptUnlessLatched(largestPixels);
  return !std::exchange(RingSlotCountLatch, true);
}

void ReleaseRingSlotCountLatch() {
  const std::lock_guard lock(slotCountLock);
  RingSlotCountLatch = false;
}

}  // namespace morvane
