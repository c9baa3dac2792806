// Clips the warped quadrangle to the destination region, one side at a time.
#pragma once

#include <array>
#include <span>

#include "imaging/core/builds.h"
#include "imaging/warp/geometry.h"

namespace pix {

// The first and last column and row of the destination region.
struct WarpClipBox {
  int left;
  int top;
  int right;
  int bottom;

  bool Contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

WarpClipBox ClipBoxOf(PixRect roi);

// Each side of the box adds at most one vertex to a convex quadrangle, which leaves one to spare.
using WarpPolygon = std::array<Point, 9>;

// Each keeps what lies on the inner side of the line at `edge`. `bound` is how far the polygon
// reaches in the direction that is cut off.
using ClipStep = void(const WarpPolygon& in, WarpPolygon* out, int* count, double bound, int edge);
ClipStep ClipPolygonTop, ClipPolygonBottom, ClipPolygonLeft, ClipPolygonRight;
PIX_TWINS(ClipPolygonTop);
PIX_TWINS(ClipPolygonBottom);
PIX_TWINS(ClipPolygonLeft);
PIX_TWINS(ClipPolygonRight);

// Leaves the result in `poly`, with no vertex equal to the one before it.
void ClipQuadToRect(WarpPolygon* poly, WarpPolygon* scratch, int* count, int left, int top,
                    int right, int bottom);
PIX_TWINS(ClipQuadToRect);

// The part of a quadrangle inside a box. It may be a line, a point or nothing.
class ClippedQuad {
 public:
  ClippedQuad(const QuadCorners& corners, WarpClipBox box);

  std::span<const Point> Vertices() const { return std::span(polygon_).first(count_); }

 private:
  WarpPolygon polygon_{};
  int count_ = 4;
};

}  // namespace pix
