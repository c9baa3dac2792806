// Bilinear sampling: where a point lies among four pixels, and the ways of blending them.
#pragma once

#include <algorithm>
#include <cstdint>

#include "imaging/core/rounding.h"
#include "imaging/warp/rows/sampling.h"
#include "imaging/warp/rows/span_walker.h"

namespace pix {

// The last pixel has no neighbour after it, so a point on it counts from the one before.
template <class Real>
Position<Real> LinearPosition(Real coordinate, int last) {
  const int base = std::min(Truncate(coordinate), last - 1);
  return {base, coordinate - static_cast<Real>(base)};
}

// Each blend is made from a point's two fractions, and then applied to each channel of the cell
// around the point: top-left, top-right, bottom-left, bottom-right.

// 8-bit elements with Q14 weights. Bias is added before the last shift.
template <int Bias = kSecondPassHalf>
class CellBlendQ14 {
 public:
  CellBlendQ14(double fx, double fy) : x_(WeightOf(fx)), y_(WeightOf(fy)) {}

  std::uint8_t operator()(int a, int b, int c, int d) const {
    const int top = Mix(a, b, x_) >> kFirstPassShift;
    const int bottom = Mix(c, d, x_) >> kFirstPassShift;
    return static_cast<std::uint8_t>((Mix(top, bottom, y_) + Bias) >> kSecondPassShift);
  }

 private:
  static int WeightOf(double fraction) { return RoundToEven(std::min(fraction, 1.0) * kQ14One); }
  static int Mix(int from, int to, int weight) { return from * (kQ14One - weight) + to * weight; }

  int x_;
  int y_;
};

// Two ways to go a fraction of the way from one value to another. They round differently.
struct ByWeights {
  static float Mix(float from, float to, float fraction) {
    return from * (1 - fraction) + to * fraction;
  }
};
struct ByDifference {
  template <class Real>
  static Real Mix(Real from, Real to, Real fraction) {
    return from + (to - from) * fraction;
  }
};

enum class FirstPass { kAlongRows, kAlongColumns };

template <class Form, FirstPass First = FirstPass::kAlongRows, class Real = float>
class CellBlend {
 public:
  CellBlend(double fx, double fy) : x_(static_cast<Real>(fx)), y_(static_cast<Real>(fy)) {}

  Real Value(Real a, Real b, Real c, Real d) const {
    if (First == FirstPass::kAlongRows) {
      return Form::Mix(Form::Mix(a, b, x_), Form::Mix(c, d, x_), y_);
    }
    return Form::Mix(Form::Mix(a, c, y_), Form::Mix(b, d, y_), x_);
  }

  template <class T>
  T operator()(T a, T b, T c, T d) const {
    return TiesToEven::To<T>(Value(a, b, c, d));
  }

 private:
  Real x_;
  Real y_;
};

using CellBlendByDifference = CellBlend<ByDifference>;
using CellBlendRowsFirst = CellBlend<ByWeights>;
using CellBlendColumnsFirst = CellBlend<ByWeights, FirstPass::kAlongColumns>;
using CellBlendInDouble = CellBlend<ByDifference, FirstPass::kAlongRows, double>;

// Writes pixel i of a run.
template <class Blend, class T, class Real>
void BlendPixel(const ImageView<const T>& src, Position<Real> x, Position<Real> y,
                const ImageView<T>& dst, int i) {
  const Blend blend(x.fraction, y.fraction);
  const ImageView<const T> cell = src.From(x.base, y.base);
  dst.StorePixel(i, [&](int c) {
    return blend(cell.Load(0, 0, c), cell.Load(1, 0, c), cell.Load(0, 1, c), cell.Load(1, 1, c));
  });
}

template <class Blend, class T, class Real>
void BlendPixelAt(const WarpSource<T>& src, Real x, Real y, const ImageView<T>& dst, int i) {
  BlendPixel<Blend>(src.pixels, LinearPosition(x, src.maxX), LinearPosition(y, src.maxY), dst, i);
}

template <class Blend>
struct Bilinear {
  template <class T>
  static void Fill(const WarpSpan<T>& span) {
    span.ForEachPoint(
        [&](int i, Point point) { BlendPixelAt<Blend>(span.src, point.x, point.y, span.dst, i); });
  }
};

using Bilinear8u = Bilinear<CellBlendQ14<>>;

// 8-bit elements in single precision, coordinates included. The even and the odd pixels of a span
// have a running sum each.
struct BilinearInPairs {
  struct HalfUpBlend : CellBlendByDifference {
    using CellBlendByDifference::CellBlendByDifference;
    std::uint8_t operator()(float a, float b, float c, float d) const {
      return Saturate<std::uint8_t>(Value(a, b, c, d) + 0.5f);
    }
  };

  static void Fill(const WarpSpan<std::uint8_t>& span) {
    Point points[] = {span.start, span.start + span.step};
    for (int i = 0; i < span.count; ++i) {
      Point& point = points[i % 2];
      BlendPixelAt<HalfUpBlend>(span.src, static_cast<float>(point.x), static_cast<float>(point.y),
                                span.dst, i);
      point = point + span.step * 2;
    }
  }
};

// 64-bit elements, with biased positions. A point on or beyond the last pixel is that pixel.
struct BilinearBiased {
  static Position<double> PositionOf(double coordinate, int last) {
    const int base = BiasedBase(coordinate);
    if (base >= last) return {last - 1, 1.0};
    return {base, coordinate - base};
  }

  static void Fill(const WarpSpan<double>& span) {
    span.ForEachPoint([&](int i, Point point) {
      BlendPixel<CellBlendInDouble>(span.src.pixels, PositionOf(point.x, span.src.maxX),
                                    PositionOf(point.y, span.src.maxY), span.dst, i);
    });
  }
};

// Bilinear8u for video frames (AC4), four pixels at a time and with the same results.
struct BilinearFrameSse2 {
  static void Fill(const WarpSpan<std::uint8_t>& span);
};

}  // namespace pix
