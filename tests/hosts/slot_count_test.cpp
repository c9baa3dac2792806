#include "hosts/slot_count.h"

#include <gtest/gtest.h>

#include "hosts/frame_ring_views.h"

namespace morvane {
namespace {

// One test, because the count belongs to the process and never returns to 16.
TEST(SlotCount, FollowsLargeFramesUnlessLatched) {
  const auto countAfter = [](std::int64_t pixels) {
    AdaptRingSlotCount(pixels);
    return RingSlotCount();
  };
  EXPECT_EQ(countAfter(3'999'999), 16);
  EXPECT_EQ(countAfter(4'000'000), 8);
  EXPECT_EQ(countAfter(9'000'000), 4);
  EXPECT_EQ(countAfter(100), 4);
  EXPECT_EQ(countAfter(8'999'999), 8);

  EXPECT_TRUE(TakeRingSlotCountLatch(9'000'000));
  EXPECT_FALSE(TakeRingSlotCountLatch(4'000'000));
  EXPECT_EQ(countAfter(4'000'000), 4);
  EXPECT_EQ(MapFrameRing(64, RingKind::Decoder)->video_ring_header_view->slot_count, 4);
  ReleaseRingSlotCountLatch();
  EXPECT_EQ(countAfter(4'000'000), 8);
}

}  // namespace
}  // namespace morvane
