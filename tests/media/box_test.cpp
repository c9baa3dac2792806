/*
 * Checks the box arithmetic behind cropping, fitting and turning, with exact integer results. The
 * cases pin down how halves round, what an empty or unknown value means, and that extreme
 * coordinates do not overflow.
 */
#include "media/box.h"

#include <gtest/gtest.h>

#include <climits>

#include "support/pictures.h"

namespace morvane {
namespace {

// Keeping 479x639 inside 640x480 gives 480 * 479 / 639 = 359 wide, and (640 - 359) / 2 = 140 to
// its left, both rounded down. An unknown mode such as 5 fills the output.
TEST(Box, FitFollowsEachAspectRule) {
  const struct {
    Size output, picture;
    int mode;
    Box expected;
  } cases[] = {
      {{1280, 720}, {640, 480}, kAspectKeep, {160, 0, 960, 720}},
      {{640, 480}, {479, 639}, kAspectKeep, {140, 0, 359, 480}},
      {{640, 480}, {1920, 1080}, kAspectKeep, {0, 60, 640, 360}},
      {{1280, 720}, {640, 480}, kAspect16By9, {0, 0, 1280, 720}},
      {{720, 576}, {640, 480}, kAspect16By9, {0, 85, 720, 405}},
      {{1280, 720}, {100, 900}, kAspect4By3, {160, 0, 960, 720}},
      {{1280, 720}, {640, 480}, 5, {0, 0, 1280, 720}},
      {{60000, 50000}, {60000, 30000}, kAspectKeep, {0, 10000, 60000, 30000}},
  };
  for (const auto& c : cases) EXPECT_EQ(ComputeFitRect(c.output, c.picture, c.mode), c.expected);
}

TEST(Box, ClampMovesBeforeItShrinks) {
  EXPECT_EQ(ClampBoxInBox({0, 0, 40, 100}, {-10, 5, 50, 50}), (Box{0, 5, 40, 50}));
  EXPECT_EQ(ClampBoxInBox({5, 5, 40, 40}, {30, 0, 20, 20}), (Box{25, 5, 20, 20}));
  EXPECT_EQ(ClampBoxInImage({40, 40}, {INT_MAX, INT_MIN, 10, INT_MAX}), (Box{30, 0, 10, 40}));
}

// A size of zero or less selects the full extent of that axis and drops its offset; the other axis
// keeps its own values.
TEST(Box, EffectiveCropAlwaysLiesInTheSource) {
  const Size source = {64, 48};
  EXPECT_EQ(EffectiveCrop(source, {7, 9, 0, -1}), (Box{0, 0, 64, 48}));
  EXPECT_EQ(EffectiveCrop(source, {7, 9, 0, 10}), (Box{0, 9, 64, 10}));
  EXPECT_EQ(EffectiveCrop(source, {60, -4, 16, 100}), (Box{48, 0, 16, 48}));
}

// A quarter turn puts the box at x = 20 and y = 100 - 10 - 30 = 60. Angles other than quarter
// turns are ignored, but the flips still apply.
TEST(Box, FollowsTurnsAndThenFlips) {
  const std::pair<Orientation, Box> cases[] = {
      {{90}, {20, 60, 40, 30}},
      {{180}, {60, 140, 30, 40}},
      {{270}, {140, 10, 40, 30}},
      {{45, true, false}, {60, 20, 30, 40}},
      {{90, true, true}, {140, 10, 40, 30}},
  };
  for (const auto& [orientation, expected] : cases) {
    EXPECT_EQ(MapRectThroughTurn({100, 200}, {10, 20, 30, 40}, orientation), expected);
  }
}

}  // namespace
}  // namespace morvane
