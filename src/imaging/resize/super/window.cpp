#include "imaging/resize/super/window.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "imaging/resize/super/footprint.h"

namespace pix::super {
namespace {

struct WindowStart {
  int first;
  double lead;
};

double StartOf(const Axis& axis) { return axis.first * axis.invFactor + axis.offset; }

// The kernels take a lead of a sliver for none, so a start that close below a boundary has to move
// onto it: left in the unit before, it would shift the whole picture by a source pixel.
WindowStart SnappedStart(const Axis& axis) {
  const double start = StartOf(axis);
  const int first = static_cast<int>(std::floor(start + kSliver));
  const double lead = 1 - start + first;
  if (first >= start || lead >= 1) return {first, 0};
  // Exactly a sliver below the boundary, the two sums above can round to different sides.
  if (lead <= kSliver) return {first + 1, 0};
  return {first, lead};
}

// One-sided: a ratio just below a whole number is fractional.
bool TilesInWholeUnits(const Axis& axis, WindowStart start) {
  return start.lead == 0 && axis.invFactor - std::trunc(axis.invFactor) <= kSliver;
}

// The extent is what the chosen kernel will walk, so that the pads are the ones it meets.
WindowSpan SpanOf(const Axis& axis, WindowStart start, bool isIntegral) {
  const int extent = isIntegral ? axis.count * static_cast<int>(axis.invFactor)
                                : UnitsCovered(start.lead, axis.invFactor, axis.count);
  const int padAfter = std::max(start.first + extent, axis.sourceSize) - axis.sourceSize;
  return {.firstInside = std::max(start.first, 0),
          .length = std::min(extent - padAfter, axis.sourceSize),
          .padBefore = std::max(-start.first, 0),
          .padAfter = padAfter,
          .lead = start.lead};
}

}  // namespace

bool HasIntBounds(const Axis& axis) {
  // Room for a partly covered unit at either end, and for the walk's rounding.
  constexpr double kLimit = INT_MAX - 4;
  const double start = StartOf(axis);
  const double extent = axis.count * axis.invFactor;
  return start >= -kLimit && extent <= kLimit && start + extent <= kLimit;
}

Window LocateWindow(const Axis& columns, const Axis& rows) {
  const WindowStart left = SnappedStart(columns);
  const WindowStart top = SnappedStart(rows);
  const bool isIntegral = TilesInWholeUnits(columns, left) && TilesInWholeUnits(rows, top);
  return {SpanOf(columns, left, isIntegral), SpanOf(rows, top, isIntegral), isIntegral};
}

}  // namespace pix::super
