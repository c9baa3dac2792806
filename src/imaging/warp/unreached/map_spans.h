// Coordinate-map span kernels: each fills a run of `count` destination pixels, pixel i from the
// source point (xs[i], ys[i]).
//
// The plain kernels trust every point to lie in the source. The checked kernels leave the pixel of
// a point outside their limits untouched, and trust the limits to lie in the source.
#pragma once

#include "imaging/core/rounding.h"
#include "imaging/warp/rows/bilinear.h"
#include "imaging/warp/rows/coordinate_run.h"
#include "imaging/warp/rows/nearest.h"

namespace pix {

// Ties go to the even column and row.
template <class T, class Layout>
void NearestSpan(const void* src, int srcStep, void* dst, const float* xs, const float* ys,
                 int count) {
  const auto run = MakeRun<T>(src, srcStep, dst, kChannelLayout<Layout>, xs, ys, count);
  for (int i = 0; i < count; ++i) {
    CopyPixel(run.src, RoundToEven(xs[i]), RoundToEven(ys[i]), run.dst, i);
  }
}

template <class T, class Layout>
void NearestCheckedSpan(const void* src, int srcStep, void* dst, const float* xs, const float* ys,
                        int count, int xMin, int yMin, int xMax, int yMax) {
  const auto run = MakeRun<T>(src, srcStep, dst, kChannelLayout<Layout>, xs, ys, count);
  run.ForEachWithin({xMin, yMin, xMax, yMax}, [&](int i, float x, float y) {
    CopyPixel(run.src, RoundToEven(x), RoundToEven(y), run.dst, i);
  });
}

// The bias is so far below a half that 8-bit results are in effect truncated.
using CellBlendTruncating = CellBlendQ14<33>;

// Points may lie less than a pixel beyond `xLast` and `yLast`, the last column and row that are
// read. There 8-bit elements repeat the edge and the others extrapolate.
template <class T, class Layout, class Blend, class LastPointBlend = Blend>
void LinearSpan(const void* src, int srcStep, void* dst, const float* xs, const float* ys,
                int count, int xLast, int yLast) {
  if (count <= 0) return;
  const auto run = MakeRun<T>(src, srcStep, dst, kChannelLayout<Layout>, xs, ys, count);
  const WarpSource<T> source{run.src, xLast, yLast};
  const int last = count - 1;
  for (int i = 0; i < last; ++i) BlendPixelAt<Blend>(source, xs[i], ys[i], run.dst, i);
  BlendPixelAt<LastPointBlend>(source, xs[last], ys[last], run.dst, last);
}

template <class T, class Layout, class Blend>
void LinearCheckedSpan(const void* src, int srcStep, void* dst, const float* xs, const float* ys,
                       int count, int xMin, int yMin, int xMax, int yMax) {
  const auto run = MakeRun<T>(src, srcStep, dst, kChannelLayout<Layout>, xs, ys, count);
  const WarpSource<T> source{run.src, xMax, yMax};
  run.ForEachWithin({xMin, yMin, xMax, yMax}, [&](int i, float x, float y) {
    BlendPixelAt<Blend>(source, x, y, run.dst, i);
  });
}

}  // namespace pix
