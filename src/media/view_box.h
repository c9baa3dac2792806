// The geometry of the crop and watermark boxes that the user edits on a view.
#pragma once

#include "media/box.h"

namespace morvane {

// A box in view pixels. Its edges are pixels of its own, so w and h are one less than its size.
struct ViewBox {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;

  int right() const { return x + w; }
  int bottom() const { return y + h; }
  bool operator==(const ViewBox&) const = default;
};

// Both sizes must not be empty. However wild the box, the edges of the result fit an int.
ViewBox ToViewBox(const Box& box, Size source, Size view);

// The nearest whole source pixels.
Box ToSourceBox(const ViewBox& box, Size source, Size view);

// The eight handles of a box, its inside, and the rest of the view.
enum class HitRegion {
  TopLeft = 1,
  Top,
  TopRight,
  Left,
  BottomLeft,
  Bottom,
  BottomRight,
  Right,
  Inside,
  Outside
};

// A handle reaches this many pixels from its point in every direction.
inline constexpr int kHandleReach = 6;

HitRegion HitTestBox(const ViewBox& box, Point pointer);

// How far each edge of a box may be dragged.
struct DragLimits {
  int minLeft = 0, minTop = 0, maxRight = 0, maxBottom = 0;
  int maxLeft = 0, maxTop = 0, minRight = 0, minBottom = 0;
};

// The limits that keep `box` inside `bounds`, and its w and h at `least` or more.
DragLimits LimitsFor(const ViewBox& box, const ViewBox& bounds, Size least);

// `box` after the pointer, pressed on `region`, has moved by `offset`.
ViewBox DraggedBox(const ViewBox& box, HitRegion region, Point offset, const DragLimits& limits);

}  // namespace morvane
