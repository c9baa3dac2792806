// Turns the warped quadrangle into one span of columns per destination row. The row kernels trust
// these spans and test nothing per pixel.
#pragma once

#include <span>

#include "imaging/core/allocator.h"
#include "imaging/core/builds.h"
#include "imaging/warp/clipping.h"

namespace pix {

// The first and last column of a row that receive a value. A row with x1 < x0 is empty.
struct WarpRowSpan {
  int x0;
  int x1;

  friend bool operator==(WarpRowSpan, WarpRowSpan) = default;
};

// Writes, for each whole row that the convex polygon reaches, the columns whose centres lie inside
// it. `orientation` is 1 when the vertices run clockwise, else 0.
void WarpRoundSpans(std::span<const Point> poly, int orientation, WarpRowSpan* spans);
PIX_TWINS(WarpRoundSpans);

// The spans of the quadrangle inside the box, one for each row from `firstRow` to `lastRow`. False
// when it covers no whole row or column there, or when memory is exhausted.
bool WarpBuildRowSpans(const QuadCorners& corners, WarpClipBox box, int orientation,
                       AlignedArray<WarpRowSpan>* spans, int* firstRow, int* lastRow);
PIX_TWINS(WarpBuildRowSpans);

}  // namespace pix
