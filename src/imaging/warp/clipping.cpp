/*
 * Cuts a polygon to a box by passing it through four half-plane clips that read one buffer and
 * write the other. One template serves all four sides, told by its arguments which coordinate to
 * test and which way is out. ClipQuadToRect settles the wholly outside and wholly inside cases
 * first; after its four passes the result is back in the caller's polygon. ClippedQuad runs this
 * once, in its constructor.
 */
#include "imaging/warp/clipping.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>

namespace pix {
namespace {

// Cuts off the points whose coordinate `Across` lies Beyond the edge.
template <double Point::*Across, double Point::*Along, class Beyond>
void ClipPolygon(const WarpPolygon& in, WarpPolygon* out, int* count, double bound, double edge) {
  // With less for a low side and greater for a high one, beyond(a, b) means that a lies farther
  // out than b. A point on the edge is not beyond it.
  constexpr Beyond beyond;
  if (!beyond(bound, edge)) {
    *out = in;
    // The copy is needed even with nothing to cut, because the next step reads from `out`.
    return;
  }

  int emitted = 0;
  const auto emit = [&](Point vertex) {
    // Rounding can dent a sliver of a polygon, which then gains more vertices than a convex one.
    if (emitted < std::ssize(*out)) (*out)[emitted++] = vertex;
  };
  for (int i = 0; i < *count; ++i) {
    const Point from = in[i];
    const Point to = in[(i + 1) % *count];
    // Both tests are strict, so an end on the edge makes no crossing, and delta.*Across below
    // cannot be zero.
    const bool leaves = beyond(edge, from.*Across) && beyond(to.*Across, edge);
    const bool enters = beyond(from.*Across, edge) && beyond(edge, to.*Across);
    if (leaves || enters) {
      const Point delta = to - from;
      Point crossing;
      crossing.*Across = edge;
      // From (0, -2) to (4, 2) with the top edge at 0, x is (0 + 2) * 4 / 4 + 0 = 2.
      crossing.*Along = (edge - from.*Across) * delta.*Along / delta.*Across + from.*Along;
      emit(crossing);
    }
    if (!beyond(to.*Across, edge)) emit(to);
  }
  *count = emitted;
}

// Stops short of INT_MAX, so that a loop can pass the last position. No image is that large.
int LastPosition(int first, int count) {
  return static_cast<int>(std::min<std::int64_t>(std::int64_t{first} + count - 1, INT_MAX - 1));
}

}  // namespace

WarpClipBox ClipBoxOf(PixRect roi) {
  return {roi.x, roi.y, LastPosition(roi.x, roi.width), LastPosition(roi.y, roi.height)};
}

void ClipPolygonTop(const WarpPolygon& in, WarpPolygon* out, int* count, double bound, int edge) {
  ClipPolygon<&Point::y, &Point::x, std::less<>>(in, out, count, bound, edge);
}

void ClipPolygonBottom(const WarpPolygon& in, WarpPolygon* out, int* count, double bound,
                       int edge) {
  ClipPolygon<&Point::y, &Point::x, std::greater<>>(in, out, count, bound, edge);
}

void ClipPolygonLeft(const WarpPolygon& in, WarpPolygon* out, int* count, double bound, int edge) {
  ClipPolygon<&Point::x, &Point::y, std::less<>>(in, out, count, bound, edge);
}

void ClipPolygonRight(const WarpPolygon& in, WarpPolygon* out, int* count, double bound, int edge) {
  ClipPolygon<&Point::x, &Point::y, std::greater<>>(in, out, count, bound, edge);
}

void ClipQuadToRect(WarpPolygon* poly, WarpPolygon* scratch, int* count, int left, int top,
                    int right, int bottom) {
  const auto [minX, minY, maxX, maxY] = BoundsOf(std::span(*poly).first(*count));
  if (top > maxY || minY > bottom || left > maxX || minX > right) {
    *count = 0;
    return;
  }
  if (minY >= top && maxY <= bottom && minX >= left && maxX <= right) return;

  // The bounds predate the cuts and may be too wide for later steps, which then merely keep every
  // vertex.
  ClipPolygonTop(*poly, scratch, count, minY, top);
  ClipPolygonBottom(*scratch, poly, count, maxY, bottom);
  ClipPolygonLeft(*poly, scratch, count, minX, left);
  ClipPolygonRight(*scratch, poly, count, maxX, right);
  *count = static_cast<int>(std::unique(poly->begin(), poly->begin() + *count) - poly->begin());
}

ClippedQuad::ClippedQuad(const QuadCorners& corners, WarpClipBox box) {
  std::ranges::copy(corners, polygon_.begin());
  WarpPolygon scratch{};
  ClipQuadToRect(&polygon_, &scratch, &count_, box.left, box.top, box.right, box.bottom);
}

}  // namespace pix
