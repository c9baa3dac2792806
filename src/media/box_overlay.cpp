/*
 * Draws a box's outline and, when it is active, eight handles, straight into the picture. A dash's
 * colour follows from its distance along the outline, not from what was drawn before. The handles
 * come after the outline, because they have to cover it at the corners and the middles of the
 * sides.
 */
#include "media/box_overlay.h"

#include <algorithm>

namespace morvane {
namespace {

constexpr Pixel kOpaqueBlack = 0xFF000000;
constexpr Pixel kOpaqueWhite = 0xFFFFFFFF;

// After one pixel of gap, a dash of 5 and a gap of 7 take turns.
constexpr int kDashLength = 5;
constexpr int kDashPeriod = 12;

struct Pen {
  Pixel dash;
  Pixel gap;

  Pixel ColourAt(int position) const {
    // Place 0 and places 6 to 11 are gap, 1 to 5 dash; position 13 is place 1 again and opens the
    // second dash.
    const int place = position % kDashPeriod;
    return place >= 1 && place <= kDashLength ? dash : gap;
  }
};

void DrawOutline(ImageView image, const ViewBox& box, const Pen& pen) {
  const auto plot = [&](int x, int y, Pixel colour) { FillBox(image, {x, y, 1, 1}, colour); };

  // Only columns within the picture are visited, yet the pattern counts from the box's own edge,
  // so cutting off the left part does not shift the dashes.
  for (int x = std::max(box.x, 0); x < std::min(box.right(), image.size.width); ++x) {
    const Pixel colour = pen.ColourAt(x - box.x);
    plot(x, box.y, colour);
    plot(x, box.bottom(), colour);
  }
  // The pattern runs on from the top and bottom into the sides.
  const int drawn = std::max(box.w, 0);
  for (int y = std::max(box.y, 0); y < std::min(box.bottom(), image.size.height); ++y) {
    const Pixel colour = pen.ColourAt(drawn + y - box.y);
    plot(box.x, y, colour);
    plot(box.right(), y, colour);
  }
}

}  // namespace

void DrawHandle(ImageView image, Point topLeft) {
  constexpr int kSide = 2 * kHandleReach;
  const Box square = Intersection({topLeft.x, topLeft.y, kSide, kSide}, Box::Covering(image.size));
  FillBox(image, square, kOpaqueBlack);
  // The inset is taken after clipping. A square at most 2 pixels across has no inside, and FillBox
  // then draws nothing.
  FillBox(image, {square.x + 1, square.y + 1, square.width - 2, square.height - 2}, kOpaqueWhite);
}

void DrawSelectionBox(ImageView image, const ViewBox& box, bool active, int phase) {
  if (!active) {
    DrawOutline(image, box, {kOpaqueWhite, kOpaqueWhite});
    return;
  }
  DrawOutline(image, box,
              phase == 0 ? Pen{kOpaqueWhite, kOpaqueBlack} : Pen{kOpaqueBlack, kOpaqueWhite});

  const int left = box.x, top = box.y, right = box.right(), bottom = box.bottom();
  const Point middle = {(left + right) / 2, (top + bottom) / 2};
  const Point handles[] = {{left, top},      {right, top},     {left, bottom},
                           {right, bottom},  {middle.x, top},  {middle.x, bottom},
                           {left, middle.y}, {right, middle.y}};
  for (const Point& point : handles) {
    DrawHandle(image, {point.x - kHandleReach, point.y - kHandleReach});
  }
}

}  // namespace morvane
