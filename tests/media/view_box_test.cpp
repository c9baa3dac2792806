/*
 * Checks the selection box of an editing view: its mapping to source pixels, the handle under the
 * pointer, the limits of a drag and the drawing. A ViewBox's width and height are distances to its
 * last column and row, one less than the pixels it covers. The drawing tests read the pixels back
 * as text.
 */
#include "media/view_box.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "media/box_overlay.h"
#include "support/pictures.h"

namespace morvane {
namespace {

using namespace test;
using enum HitRegion;

TEST(ViewBox, MapsToTheNearestSourcePixelsAndBack) {
  const Size source = {1920, 1080}, view = {640, 360};
  EXPECT_EQ(ToViewBox({0, 0, 1920, 1080}, source, view), (ViewBox{0, 0, 639, 359}));
  // A width of 199 covers 200 view pixels, which are 600 source pixels at three to one. In the
  // next line the offset 2 / 3 rounds to 1 and the height (4 + 1) / 3 to 2.
  EXPECT_EQ(ToSourceBox({100, 50, 199, 149}, source, view), (Box{300, 150, 600, 450}));
  EXPECT_EQ(ToSourceBox({1, 2, 3, 4}, view, source), (Box{0, 1, 1, 2}));
}

// Handles sit on the corners and the middles of the sides. The border between them counts as
// outside, so (107, 100) misses and (107, 101) is inside. In a tiny box handles overlap, and the
// top left one wins.
TEST(ViewBox, HandlesReachSixPixels) {
  const std::pair<Point, HitRegion> cases[] = {
      {{94, 94}, TopLeft},  {{150, 106}, Top},         {{206, 100}, TopRight},
      {{100, 130}, Left},   {{200, 136}, Right},       {{106, 160}, BottomLeft},
      {{144, 166}, Bottom}, {{200, 160}, BottomRight}, {{107, 100}, Outside},
      {{107, 101}, Inside}, {{93, 100}, Outside},
  };
  for (const auto& [pointer, region] : cases) {
    EXPECT_EQ(HitTestBox({100, 100, 100, 60}, pointer), region) << pointer.x << "," << pointer.y;
  }
  EXPECT_EQ(HitTestBox({100, 100, 8, 8}, {105, 105}), TopLeft);
}

// The edges that are not dragged stay put: the right edge at 200 and a least width of 20 stop the
// left edge at 180. Dragging the inside moves the box without resizing it.
TEST(ViewBox, ADragStopsAtTheBoundsAndAtTheSmallestSize) {
  const ViewBox box = {100, 100, 100, 60};
  const DragLimits limits = LimitsFor(box, {50, 40, 250, 160}, {20, 30});
  const struct {
    HitRegion region;
    Point offset;
    ViewBox expected;
  } cases[] = {
      {TopLeft, {999, 999}, {180, 130, 20, 30}},
      {TopLeft, {-999, -999}, {50, 40, 150, 120}},
      {BottomRight, {-999, -999}, {100, 100, 20, 30}},
      {BottomRight, {999, 999}, {100, 100, 200, 100}},
      {TopRight, {5, 7}, {100, 107, 105, 53}},
      {BottomLeft, {5, 7}, {105, 100, 95, 67}},
      {Top, {5, 7}, {100, 107, 100, 53}},
      {Bottom, {5, 7}, {100, 100, 100, 67}},
      {Left, {5, 7}, {105, 100, 95, 60}},
      {Right, {5, 7}, {100, 100, 105, 60}},
      {Inside, {999, -999}, {200, 40, 100, 60}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DraggedBox(box, c.region, c.offset, limits), c.expected) << int(c.region);
  }
}

// One character a pixel: w for white, b for black, and a dot for one that was left alone.
std::string Describe(ConstImageView part) {
  std::string text;
  for (const Pixel pixel : PixelsOf(part)) text += pixel == kWhite ? 'w' : pixel ? 'b' : '.';
  return text;
}

// The reads start six pixels past a corner. From x = 16 the corner at 73 is 57 pixels on, at place
// 9 of the 12, and the side carries on from there: white starts at y = 13 and black at y = 20.
TEST(BoxOverlay, DashesOfFiveAndSevenRunOnIntoTheSidesAndSwapOnPhaseZero) {
  Image image = FilledImage({100, 100}, 0);
  const ViewBox box = {10, 10, 63, 80};
  DrawSelectionBox(image.view(), box, true, 1);
  EXPECT_EQ(Describe(image.view().Part({16, 90, 14, 1})), "wwwwwwwbbbbbww");
  EXPECT_EQ(Describe(image.view().Part({73, 16, 1, 14})), "wwwwbbbbbwwwww");
  DrawSelectionBox(image.view(), box, true, 0);
  EXPECT_EQ(Describe(image.view().Part({16, 10, 14, 1})), "bbbbbbbwwwwwbb");
}

TEST(BoxOverlay, IsClippedToThePicture) {
  Image image = FilledImage({4, 3}, 0);
  for (const int wild : {INT_MIN, INT_MAX}) {
    DrawSelectionBox(image.view(), ToViewBox({wild, wild, wild, wild}, {1, 1}, {4, 3}), true, 1);
  }
  // Only the top and right sides cross the picture; the left side is at -5 and the bottom at 51.
  DrawSelectionBox(image.view(), {-5, 1, 7, 50}, false, 1);
  EXPECT_EQ(Describe(image.view()), "....www...w.");
  DrawHandle(image.view(), {-9, -9});
  EXPECT_EQ(Describe(image.view()), "bbb.bwb.bbb.");
}

}  // namespace
}  // namespace morvane
