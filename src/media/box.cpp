/*
 * Splits each box into a horizontal and a vertical span, works on one axis at a time and joins the
 * two results, so one rule serves both directions. Span ends and products are formed in 64 bits
 * and saturated on the way back to int. Following a box through an orientation takes the turn
 * first and then the flips, which are measured in the turned frame.
 */
#include "media/box.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace morvane {
namespace {

using Wide = std::int64_t;

int Saturate(Wide value) { return static_cast<int>(std::clamp<Wide>(value, INT_MIN, INT_MAX)); }

// One axis of a box.
struct Span {
  int start;
  int length;

  Wide end() const { return Wide{start} + length; }
};

Span Columns(const Box& box) { return {box.x, box.width}; }
Span Rows(const Box& box) { return {box.y, box.height}; }
Box Join(Span columns, Span rows) {
  return {columns.start, rows.start, columns.length, rows.length};
}

// The far end is pulled in first and the start raised last, so the near edge wins when the span is
// too long. Within 0 to 100, start 90 with length 20 moves to 80; with length 120 it goes to -20,
// is raised to 0, and the length is cut to 100.
Span Clamp(Span outer, Span span) {
  const Wide pulledBack = std::min<Wide>(span.start, outer.end() - span.length);
  const Wide start = std::max<Wide>(pulledBack, outer.start);
  return {Saturate(start), Saturate(std::min<Wide>(span.length, outer.end() - start))};
}

Span Overlap(Span first, Span second) {
  const int start = std::max(first.start, second.start);
  // Spans that do not meet would give a negative length, hence the floor of 0.
  return {start, Saturate(std::max<Wide>(std::min(first.end(), second.end()) - start, 0))};
}

Span Mirror(int extent, Span span) { return {Saturate(extent - span.end()), span.length}; }

Span Scale(int extent, Span span, Span target) {
  return {Saturate(Wide{span.start} * target.length / extent + target.start),
          Saturate(Wide{span.length} * target.length / extent)};
}

// The largest size inside `output` that has the proportions of `shape`.
Size LargestOfShape(Size output, Size shape) {
  // Cross products compare the proportions without rounding. For 16:9 in 1024x768, 12288 exceeds
  // 9216, so the width is the limit and the result is 1024x576.
  if (Wide{output.height} * shape.width > Wide{output.width} * shape.height) {
    return {output.width, Saturate(Wide{output.width} * shape.height / shape.width)};
  }
  return {Saturate(Wide{output.height} * shape.width / shape.height), output.height};
}

Size FitSize(Size output, Size picture, int aspectMode) {
  switch (aspectMode) {
    case kAspectKeep:
      return LargestOfShape(output, picture);
    case kAspect16By9:
      return LargestOfShape(output, {16, 9});
    case kAspect4By3:
      return LargestOfShape(output, {4, 3});
    default:
      return output;
  }
}

Box Turn(Size frame, const Box& box, int angle) {
  switch (angle) {
    case 90:
      // A left turn brings the right edge to the top: in a frame 100 wide, x 10 with width 20
      // becomes y 70 with height 20, and the old y becomes x.
      return Join(Rows(box), Mirror(frame.width, Columns(box)));
    case 180:
      return Join(Mirror(frame.width, Columns(box)), Mirror(frame.height, Rows(box)));
    case 270:
      return Join(Mirror(frame.height, Rows(box)), Columns(box));
    default:
      return box;
  }
}

}  // namespace

Box ClampBoxInBox(const Box& outer, const Box& box) {
  return Join(Clamp(Columns(outer), Columns(box)), Clamp(Rows(outer), Rows(box)));
}

Box ClampBoxInImage(Size image, const Box& box) { return ClampBoxInBox(Box::Covering(image), box); }

Box EffectiveCrop(Size source, const Box& crop) {
  const int width = crop.width > 0 ? crop.width : source.width;
  const int height = crop.height > 0 ? crop.height : source.height;
  // A side filled in from the source leaves no room to move, so the clamp also brings its offset
  // back to 0.
  return ClampBoxInImage(source, {crop.x, crop.y, width, height});
}

Box Intersection(const Box& first, const Box& second) {
  return Join(Overlap(Columns(first), Columns(second)), Overlap(Rows(first), Rows(second)));
}

Box RelativeTo(Point origin, const Box& box) {
  return {Saturate(Wide{box.x} - origin.x), Saturate(Wide{box.y} - origin.y), box.width,
          box.height};
}

Box MapRectThroughTurn(Size frame, const Box& box, const Orientation& orientation) {
  const Box turned = Turn(frame, box, orientation.angle);
  const Size turnedFrame = orientation.Turned(frame);
  return Join(
      orientation.flipHorizontal ? Mirror(turnedFrame.width, Columns(turned)) : Columns(turned),
      orientation.flipVertical ? Mirror(turnedFrame.height, Rows(turned)) : Rows(turned));
}

Box ScaleBox(Size frame, const Box& box, const Box& target) {
  return Join(Scale(frame.width, Columns(box), Columns(target)),
              Scale(frame.height, Rows(box), Rows(target)));
}

Box ComputeFitRect(Size output, Size picture, int aspectMode) {
  const Size fit = FitSize(output, picture, aspectMode);
  return {(output.width - fit.width) / 2, (output.height - fit.height) / 2, fit.width, fit.height};
}

}  // namespace morvane
