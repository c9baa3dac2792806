// Sampling with the Catmull-Rom spline. Taps beyond an edge of the source repeat that edge.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "imaging/core/builds.h"
#include "imaging/core/rounding.h"
#include "imaging/warp/rows/convolution.h"
#include "imaging/warp/rows/sampling.h"
#include "imaging/warp/rows/span_walker.h"

namespace pix {

// Two ways to evaluate the same polynomials, which round differently. Positions count from the
// second tap.

// Always in double precision. Every build uses it at the borders.
struct CatmullRomNested : ScalarSums {
  static PerTap<double> Weights(double t) {
    return {(-0.5 * t * t + t - 0.5) * t, (1.5 * t - 2.5) * t * t + 1,
            (-1.5 * t * t + (t + t) + 0.5) * t, (t * t - t) * t * 0.5};
  }

  // A single-precision fraction has its square rounded to single precision in the first weight.
  static PerTap<double> Weights(float fraction) {
    const double t = fraction;
    PerTap<double> weights = Weights(t);
    weights[0] = (-0.5 * t * t - 0.5) * t + fraction * fraction;
    return weights;
  }

  // Halves go up, and what is too small for a normal float becomes +0.
  template <class T>
  static T To(double sum) {
    if constexpr (std::is_integral_v<T>) return Saturate<T>(sum + 0.5);
    if (std::is_same_v<T, float> && std::abs(sum) < std::numeric_limits<float>::min()) return 0;
    return static_cast<T>(sum);
  }
};

// In the precision of the fraction.
struct CatmullRomFactored : LaneSums, TiesToEven {
  template <class Real>
  static PerTap<Real> Weights(Real t) {
    const Real half = t * 0.5f;
    const Real outer = (t - 1) * half;
    const Real threeSquares = t * t * 3;
    return {-(outer * (t - 1)), (threeSquares - t * 5) * half + 1,
            (4 * t - threeSquares + 1) * half, t * outer};
  }
};

// Two ways to find how far a coordinate lies beyond its biased base.

template <class Real>
struct ExactFraction {
  static Real Of(double coordinate) {
    return static_cast<Real>(coordinate - BiasedBase(coordinate));
  }
};

// Keeps the bias, and has only the resolution of a float at the coordinate.
struct BiasedFraction {
  static float Of(double coordinate) {
    return static_cast<float>(coordinate + kPositionBias) -
           static_cast<float>(BiasedBase(coordinate));
  }
};

// The four taps around a coordinate, on an axis of `extent` pixels.
inline void WarpCatmullRomClampIndices(double coordinate, int extent, CubicTaps* indices) {
  const std::int64_t first = std::int64_t{BiasedBase(coordinate)} - 1;
  for (int k = 0; k < kCubicTaps; ++k) {
    (*indices)[k] = static_cast<int>(std::clamp<std::int64_t>(first + k, 0, extent - 1));
  }
}
PIX_TWINS(WarpCatmullRomClampIndices);

// In pairs, a pixel counts as interior only when its partner does too.
enum class Stepping { kSingly, kPairs };

template <class InteriorArithmetic, class Fraction, Stepping Step = Stepping::kSingly>
class CatmullRom {
 public:
  template <class T>
  static void Fill(const WarpSpan<T>& span) {
    bool interior = false;
    span.ForEachPoint([&](int i, Point point) {
      if (Step == Stepping::kSingly || i % 2 == 0) {
        const bool hasPartner = Step == Stepping::kPairs && i + 1 < span.count;
        interior =
            IsInterior(span.src, point) && (!hasPartner || IsInterior(span.src, point + span.step));
      }
      const auto fx = Fraction::Of(point.x);
      const auto fy = Fraction::Of(point.y);
      if (interior) {
        ConvolvePixel<InteriorArithmetic>(span.src.pixels, WindowAround(point), fx, fy, span.dst,
                                          i);
      } else {
        ConvolvePixel<CatmullRomNested>(span.src.pixels, ClampedWindow(span.src, point), fx, fy,
                                        span.dst, i);
      }
    });
  }

 private:
  // Whether the whole window lies inside the source.
  template <class T>
  static bool IsInterior(const WarpSource<T>& src, Point point) {
    const int x = BiasedBase(point.x);
    const int y = BiasedBase(point.y);
    return x >= 1 && x <= src.maxX - 2 && y >= 1 && y <= src.maxY - 2;
  }

  static CubicWindow WindowAround(Point point) {
    return WindowFrom(BiasedBase(point.x) - 1, BiasedBase(point.y) - 1);
  }

  template <class T>
  static CubicWindow ClampedWindow(const WarpSource<T>& src, Point point) {
    CubicWindow window;
    WarpCatmullRomClampIndices(point.x, src.maxX + 1, &window.columns);
    WarpCatmullRomClampIndices(point.y, src.maxY + 1, &window.rows);
    return window;
  }
};

}  // namespace pix
