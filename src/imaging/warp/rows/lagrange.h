// Sampling with the four-point Lagrange cubic. At the edges of the source the window is shifted
// inward, so no pixel is repeated; the source is at least 4 x 4.
#pragma once

#include <algorithm>
#include <cstdint>

#include "imaging/core/rounding.h"
#include "imaging/warp/rows/convolution.h"
#include "imaging/warp/rows/coordinate_run.h"
#include "imaging/warp/rows/lagrange_table.h"
#include "imaging/warp/rows/sampling.h"
#include "imaging/warp/rows/span_walker.h"

namespace pix {

// Four ways to evaluate the same polynomials, which round differently. kOrigin is the tap from
// which a way's position counts.

struct LagrangeFixedPoint {
  static constexpr int kOrigin = 0;

  static PerTap<int> Weights(double position) {
    constexpr int kLast = LagrangeTable::kLastEntry;
    // A point up to one pixel outside the source takes the weights of the edge.
    const int k = std::clamp(RoundToEven(position * WarpCubicWeightTable.scale[0]), 0, kLast);
    const LagrangeTable::Entry front = WarpCubicWeightTable.entries[k];
    const LagrangeTable::Entry back = WarpCubicWeightTable.entries[kLast - k];
    return {front.outer, front.inner, back.inner, back.outer};
  }

  static int SumRow(const PerTap<int>& terms, ChannelLayout) {
    return AddUp<InOrder>(terms) >> kFirstPassShift;
  }
  static int SumColumn(const PerTap<int>& terms, ChannelLayout) { return AddUp<InOrder>(terms); }

  template <class T>
  static T To(int sum) {
    return Saturate<T>((sum + kSecondPassHalf) >> kSecondPassShift);
  }
};

struct LagrangePowerForm : TiesToEven {
  static constexpr int kOrigin = 1;

  static PerTap<float> Weights(float t) {
    const LagrangeTable& table = WarpCubicWeightTable;
    const float square = t * t;
    const auto weight = [&](int lane) {
      return (t * square * table.cubic[lane] + square * table.quadratic[lane]) +
             (t * table.linear[lane] + table.constant[lane]);
    };
    return {weight(3), weight(2), weight(1), weight(0)};
  }

  static float SumRow(const PerTap<float>& terms, ChannelLayout) { return AddUp<Pairwise>(terms); }
  static float SumColumn(const PerTap<float>& terms, ChannelLayout) {
    return AddUp<EvensThenOdds>(terms);
  }
};

struct LagrangeFactored : LaneSums, TiesToEven {
  static constexpr int kOrigin = 1;

  template <class Real>
  static PerTap<Real> Weights(Real t) {
    const Real square = t * t;
    const Real half = t * 0.5f;
    const Real third = t * (Real{1} / 3);
    const Real sixth = t * (Real{1} / 6);
    return {(0.5f - sixth) * square - third, (half - 1) * (square - 1), half * (t - square) + t,
            (square - 1) * sixth};
  }
};

struct LagrangeNested : ScalarSums, TiesToEven {
  static constexpr int kOrigin = 1;

  static PerTap<double> Weights(double t) {
    return {((t * (-1.0 / 6) + 0.5) * t - 1.0 / 3) * t, (t * 0.5 * t - t - 0.5) * t + 1,
            (t * -0.5 + 0.5) * t * t + t, (t * t * t - t) * (1.0 / 6)};
  }
};

// The first tap of the window around pixel `base`.
inline int LagrangeWindowStart(int base, int last) { return std::clamp(base, 1, last - 2) - 1; }

// Writes pixel i of a run.
template <class Arithmetic, class T, class Real>
void LagrangePixel(const WarpSource<T>& src, Real x, Real y, const ImageView<T>& dst, int i) {
  const int left = LagrangeWindowStart(Truncate(x), src.maxX);
  const int top = LagrangeWindowStart(Truncate(y), src.maxY);
  ConvolvePixel<Arithmetic>(src.pixels, WindowFrom(left, top), x - left - Arithmetic::kOrigin,
                            y - top - Arithmetic::kOrigin, dst, i);
}

template <class T>
PointLimits OnePixelAround(const WarpSource<T>& src) {
  return {-1, -1, src.maxX + 1, src.maxY + 1};
}

// Elements below 64 bits, whose source points are first rounded to single precision.
template <class Arithmetic>
struct Lagrange {
  template <class T>
  static void Fill(const CoordinateRun<T>& run, PointLimits limits, int lastX, int lastY) {
    const WarpSource<T> src{run.src, lastX, lastY};
    run.ForEachWithin(
        limits, [&](int i, float x, float y) { LagrangePixel<Arithmetic>(src, x, y, run.dst, i); });
  }

  template <class T>
  static void Fill(const WarpSpan<T>& span) {
    float* xs = span.work;
    float* ys = span.work + span.count;
    span.ForEachPoint([=](int i, Point point) {
      xs[i] = static_cast<float>(point.x);
      ys[i] = static_cast<float>(point.y);
    });
    Fill(CoordinateRun<T>{span.src.pixels, span.dst, xs, ys, span.count}, OnePixelAround(span.src),
         span.src.maxX, span.src.maxY);
  }
};

// 64-bit elements. Points more than a pixel outside the source are skipped.
struct LagrangeBounded {
  static void Fill(const WarpSpan<double>& span) {
    span.ForEachPoint([&](int i, Point point) {
      if (!OnePixelAround(span.src).Accepts(point.x, point.y)) return;
      LagrangePixel<LagrangeFactored>(span.src, point.x, point.y, span.dst, i);
    });
  }
};

// 64-bit elements, with biased positions. Every point is sampled.
struct LagrangeBiased {
  static void Fill(const WarpSpan<double>& span) {
    span.ForEachPoint([&](int i, Point point) {
      const int left = LagrangeWindowStart(BiasedBase(point.x), span.src.maxX);
      const int top = LagrangeWindowStart(BiasedBase(point.y), span.src.maxY);
      ConvolvePixel<LagrangeNested>(span.src.pixels, WindowFrom(left, top),
                                    point.x - LagrangeNested::kOrigin - left,
                                    point.y - LagrangeNested::kOrigin - top, span.dst, i);
    });
  }
};

}  // namespace pix
