#include "imaging/warp/row_spans.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "imaging/core/rounding.h"

namespace pix {
namespace {

// A column whose centre lies less than this outside an edge still counts as inside.
constexpr double kColumnTolerance = 1e-13;

constexpr WarpRowSpan kEmptySpan{0, -1};

int Floor(double value) { return Saturate<int>(std::floor(value)); }
int Ceil(double value) { return Saturate<int>(std::ceil(value)); }

WarpRowSpan SpanBetween(double left, double right) {
  double first = std::ceil(left);
  double last = std::floor(right);
  if ((left + 1) - first < kColumnTolerance) --first;
  if ((1 - right) + last < kColumnTolerance) ++last;
  return {Saturate<int>(first), Saturate<int>(last)};
}

// One side of a convex polygon, followed edge by edge from the top vertex down.
class Side {
 public:
  // `direction` is 1 or -1, the way through the vertices.
  Side(std::span<const Point> poly, int top, int direction)
      : poly_(poly), direction_(direction), end_(top) {}

  double EndY() const { return poly_[end_].y; }
  bool Meets(const Side& other) const { return end_ == other.end_; }

  // Moves on to the next edge that is not level. False when it meets the other side first.
  bool Advance(const Side& other) {
    const int count = static_cast<int>(poly_.size());
    do {
      start_ = poly_[end_];
      end_ = (end_ + direction_ + count) % count;
      delta_ = poly_[end_] - start_;
    } while (delta_.y == 0 && !Meets(other));
    if (delta_.y == 0) return false;
    slope_ = delta_.x / delta_.y;
    return true;
  }

  double XAt(int row) const {
    const double descent = row - start_.y;
    // The slope of an edge that is all but level overflows.
    return (std::isinf(slope_) ? descent / delta_.y * delta_.x : descent * slope_) + start_.x;
  }

 private:
  std::span<const Point> poly_;
  int direction_;
  int end_;
  Point start_{};
  Point delta_{};
  double slope_ = 0;
};

// Moves on whichever side has run out, or both. False at the bottom of the polygon.
bool AdvanceSides(Side& backward, Side& forward) {
  const double backwardEnd = backward.EndY();
  const double forwardEnd = forward.EndY();
  if (backwardEnd <= forwardEnd && !backward.Advance(forward)) return false;
  return backwardEnd < forwardEnd || forward.Advance(backward);
}

AlignedArray<WarpRowSpan> AllocateSpans(int rows) {
  if (rows > INT_MAX / 2) return nullptr;
  return AlignedArray<WarpRowSpan>(reinterpret_cast<WarpRowSpan*>(AllocInt32Array(2 * rows)));
}

}  // namespace

void WarpRoundSpans(std::span<const Point> poly, int orientation, WarpRowSpan* spans) {
  if (poly.size() == 1) {
    spans[0] = {Floor(poly[0].x), Floor(poly[0].x)};
    return;
  }
  // This stays only when the whole polygon lies on one row.
  spans[0] = {Ceil(std::min(poly[0].x, poly[1].x)), Floor(std::max(poly[0].x, poly[1].x))};

  const int top = static_cast<int>(std::ranges::min_element(poly, {}, &Point::y) - poly.begin());
  Side backward(poly, top, -1);
  Side forward(poly, top, 1);
  const Side& left = orientation ? backward : forward;
  const Side& right = orientation ? forward : backward;

  const int firstRow = Ceil(poly[top].y);
  int row = firstRow;
  while (AdvanceSides(backward, forward)) {
    const int lastOfEdges = Floor(std::min(left.EndY(), right.EndY()));
    for (; row <= lastOfEdges; ++row) {
      spans[row - firstRow] = SpanBetween(left.XAt(row), right.XAt(row));
    }
    if (left.Meets(right)) return;
    row = lastOfEdges + 1;
  }
}

bool WarpBuildRowSpans(const QuadCorners& corners, WarpClipBox box, int orientation,
                       AlignedArray<WarpRowSpan>* spans, int* firstRow, int* lastRow) {
  const ClippedQuad clipped(corners, box);
  if (clipped.Vertices().empty()) return false;

  const PixBounds bounds = BoundsOf(clipped.Vertices());
  *firstRow = Ceil(bounds.minY);
  *lastRow = Floor(bounds.maxY);
  if (*lastRow < *firstRow || Floor(bounds.maxX) < Ceil(bounds.minX)) return false;
  // Corners so far away that clipping them loses whole pixels.
  if (*firstRow < box.top || *lastRow > box.bottom) return false;

  const int rows = *lastRow - *firstRow + 1;
  *spans = AllocateSpans(rows);
  if (!*spans) return false;

  const std::span records(spans->get(), rows);
  std::ranges::fill(records, kEmptySpan);
  WarpRoundSpans(clipped.Vertices(), orientation, records.data());
  for (WarpRowSpan& span : records) {
    span = {std::max(span.x0, box.left), std::min(span.x1, box.right)};
  }
  return true;
}

}  // namespace pix
