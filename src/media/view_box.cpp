/*
 * Converts boxes between source pixels and view pixels, tells which part of a box the pointer is
 * on, and works out the box that a drag leaves. HitTestBox gives the region and LimitsFor the
 * limits that DraggedBox then needs, and ToSourceBox takes an edited box back to the source. The
 * functions keep no state, so a result depends on the arguments alone.
 */
#include "media/view_box.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>

namespace morvane {
namespace {

// Far outside any view, and small enough that sums of a few coordinates cannot overflow.
constexpr int kFarAway = 1 << 28;

int Bounded(int coordinate) { return std::clamp(coordinate, -kFarAway, kFarAway); }

// The product is taken in 64 bits, and the clamp comes before the cast because a double outside
// the range of int has no defined conversion. For 3 * 1920 / 1280 the quotient is 4.5, and the
// added half makes it 5.
int ScaleToNearest(int value, int numerator, int denominator) {
  const double scaled = static_cast<double>(std::int64_t{value} * numerator) / denominator + 0.5;
  return static_cast<int>(std::clamp<double>(scaled, -kFarAway, kFarAway));
}

bool IsAnyOf(HitRegion region, std::initializer_list<HitRegion> regions) {
  return std::ranges::find(regions, region) != regions.end();
}

// Unlike std::clamp these allow crossed limits, which a very small box has: the last one wins.
int AtLeastThenAtMost(int value, int low, int high) { return std::min(std::max(value, low), high); }
int AtMostThenAtLeast(int value, int high, int low) { return std::max(std::min(value, high), low); }

}  // namespace

ViewBox ToViewBox(const Box& box, Size source, Size view) {
  const Box scaled = ScaleBox(source, box, Box::Covering(view));
  // A box 100 pixels wide at x = 10 gets w = 99, so right() is 109, its last pixel. With both
  // terms bounded first, x + w stays below 1 << 29.
  return {Bounded(scaled.x), Bounded(scaled.y), Bounded(scaled.width) - 1,
          Bounded(scaled.height) - 1};
}

Box ToSourceBox(const ViewBox& box, Size source, Size view) {
  // The added one turns w back into a size: w = 99 is 100 pixels, or 200 in a source twice as wide
  // as the view.
  return {ScaleToNearest(box.x, source.width, view.width),
          ScaleToNearest(box.y, source.height, view.height),
          ScaleToNearest(box.w + 1, source.width, view.width),
          ScaleToNearest(box.h + 1, source.height, view.height)};
}

HitRegion HitTestBox(const ViewBox& box, Point pointer) {
  using enum HitRegion;
  const auto isAt = [](int first, int second) { return std::abs(first - second) <= kHandleReach; };
  const bool atTop = isAt(pointer.y, box.y);
  const bool atMiddle = isAt(pointer.y, box.y + box.h / 2);
  const bool atBottom = isAt(pointer.y, box.bottom());

  // The order decides between the overlapping handles of a small box.
  if (isAt(pointer.x, box.x)) {
    if (atTop) return TopLeft;
    if (atMiddle) return Left;
    if (atBottom) return BottomLeft;
  } else if (isAt(pointer.x, box.right())) {
    if (atTop) return TopRight;
    if (atMiddle) return Right;
    if (atBottom) return BottomRight;
  } else if (isAt(pointer.x, box.x + box.w / 2)) {
    if (atTop) return Top;
    if (atBottom) return Bottom;
  }
  // A pointer on an edge but between two handles also gets here, and the strict comparisons make
  // it Outside.
  const bool inside = box.x < pointer.x && pointer.x < box.right() &&  //
                      box.y < pointer.y && pointer.y < box.bottom();
  return inside ? Inside : Outside;
}

DragLimits LimitsFor(const ViewBox& box, const ViewBox& bounds, Size least) {
  // The first four limits come from the bounds. The other four hold the opposite edge still: with
  // the right edge at 100 and a least width of 20, the left edge may go no further than 80.
  return {.minLeft = bounds.x,
          .minTop = bounds.y,
          .maxRight = bounds.right(),
          .maxBottom = bounds.bottom(),
          .maxLeft = box.right() - least.width,
          .maxTop = box.bottom() - least.height,
          .minRight = box.x + least.width,
          .minBottom = box.y + least.height};
}

ViewBox DraggedBox(const ViewBox& box, HitRegion region, Point offset, const DragLimits& limits) {
  using enum HitRegion;
  if (region == Inside) {
    // A move keeps w and h, so the right limit becomes one for x: 199 with w = 50 allows x up to
    // 149. A box wider than the bounds stays against their right edge.
    return {AtLeastThenAtMost(box.x + offset.x, limits.minLeft, limits.maxRight - box.w),
            AtLeastThenAtMost(box.y + offset.y, limits.minTop, limits.maxBottom - box.h), box.w,
            box.h};
  }

  // A corner is in two of the lists below, so it moves one edge on each axis, while the edges not
  // named stay where they are.
  int left = box.x, top = box.y, right = box.right(), bottom = box.bottom();
  if (IsAnyOf(region, {TopLeft, Left, BottomLeft})) {
    left = AtLeastThenAtMost(left + offset.x, limits.minLeft, limits.maxLeft);
  }
  if (IsAnyOf(region, {TopLeft, Top, TopRight})) {
    top = AtLeastThenAtMost(top + offset.y, limits.minTop, limits.maxTop);
  }
  if (IsAnyOf(region, {TopRight, Right, BottomRight})) {
    // The order is mirrored for the far edges, so that the least size again wins over the bounds
    // when the two conflict.
    right = AtMostThenAtLeast(right + offset.x, limits.maxRight, limits.minRight);
  }
  if (IsAnyOf(region, {BottomLeft, Bottom, BottomRight})) {
    bottom = AtMostThenAtLeast(bottom + offset.y, limits.maxBottom, limits.minBottom);
  }
  return {left, top, right - left, bottom - top};
}

}  // namespace morvane
