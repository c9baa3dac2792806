// The walk over the spans that every row kernel shares.
//
// Source points are running sums, never recomputed from the column and row. Their rounding is part
// of the result, so every kernel takes them from here.
#pragma once

#include "imaging/warp/geometry.h"
#include "imaging/warp/image_view.h"
#include "imaging/warp/row_spans.h"

namespace pix {

// A source image with its last column and row.
template <class T>
struct WarpSource {
  ImageView<const T> pixels;
  int maxX;
  int maxY;
};

// The pixels of one destination row that receive a value, and where they come from.
template <class T>
struct WarpSpan {
  WarpSource<T> src;
  ImageView<T> dst;  // starts at the span's first pixel
  int count;
  Point start;  // the source point of the first pixel
  Point step;   // from each pixel's source point to the next
  float* work;

  // Calls visit(i, source point) for each pixel.
  template <class Visit>
  void ForEachPoint(Visit visit) const {
    Point point = start;
    for (int i = 0; i < count; ++i, point = point + step) visit(i, point);
  }
};

// A row kernel: hands each span that is not empty to Sampler::Fill.
template <class T, class Layout, class Sampler>
void WarpRows(const void* src, void* dst, int srcStep, int dstStep, int firstRow, int lastRow,
              const WarpRowSpan* spans, const WarpInverseMatrix* inverse, int srcMaxX, int srcMaxY,
              float* work) {
  const WarpSource<T> source{{src, srcStep, kChannelLayout<Layout>}, srcMaxX, srcMaxY};
  const ImageView<T> rows(dst, dstStep, kChannelLayout<Layout>);
  const Point columnStep{inverse->c00, inverse->c10};
  const Point rowStep{inverse->c01, inverse->c11};

  Point rowStart = rowStep * firstRow + Point{inverse->c02, inverse->c12};
  for (int i = 0; i <= lastRow - firstRow; ++i, rowStart = rowStart + rowStep) {
    const auto [x0, x1] = spans[i];
    if (x1 < x0) continue;
    Sampler::Fill(WarpSpan<T>{source, rows.From(x0, i), x1 - x0 + 1, columnStep * x0 + rowStart,
                              columnStep, work});
  }
}

}  // namespace pix
