// The 4 x 4 convolution behind every cubic sampler.
//
// What differs between filters, element types and builds is an `Arithmetic` type:
//   Weights(position)               the four weights of one axis
//   SumRow, SumColumn(terms, layout) add four products, each in its own order
//   To<T>(sum)                      the element that is stored
#pragma once

#include <array>
#include <type_traits>

#include "imaging/core/ordered_sum.h"
#include "imaging/warp/image_view.h"

namespace pix {

inline constexpr int kCubicTaps = 4;

template <class Value>
using PerTap = std::array<Value, kCubicTaps>;
using CubicTaps = PerTap<int>;

// The source columns and rows that are read.
struct CubicWindow {
  CubicTaps columns;
  CubicTaps rows;
};

constexpr CubicWindow WindowFrom(int x, int y) {
  return {{x, x + 1, x + 2, x + 3}, {y, y + 1, y + 2, y + 3}};
}

// Writes pixel i of a run.
template <class Arithmetic, class T, class Real>
void ConvolvePixel(const ImageView<const T>& src, const CubicWindow& window, Real x, Real y,
                   const ImageView<T>& dst, int i) {
  const auto columnWeights = Arithmetic::Weights(x);
  const auto rowWeights = Arithmetic::Weights(y);
  using Terms = std::remove_const_t<decltype(rowWeights)>;
  dst.StorePixel(i, [&](int channel) {
    Terms rows;
    for (int r = 0; r < kCubicTaps; ++r) {
      Terms taps;
      for (int k = 0; k < kCubicTaps; ++k) {
        taps[k] = src.Load(window.columns[k], window.rows[r], channel) * columnWeights[k];
      }
      rows[r] = Arithmetic::SumRow(taps, src.Layout()) * rowWeights[r];
    }
    return Arithmetic::template To<T>(Arithmetic::SumColumn(rows, src.Layout()));
  });
}

using InOrder = Chain<0, 1, 2, 3>;
using EvensThenOdds = Sum<Chain<0, 2>, Chain<1, 3>>;

template <class Order, class Value>
Value AddUp(const PerTap<Value>& terms) {
  return Order::Of([&terms](int tap) { return terms[tap]; });
}

// The orders of scalar code, in double precision.
struct ScalarSums {
  static double SumRow(const PerTap<double>& terms, ChannelLayout) { return AddUp<InOrder>(terms); }

  static double SumColumn(const PerTap<double>& terms, ChannelLayout layout) {
    return layout.planar ? AddUp<InOrder>(terms) : AddUp<Chain<3, 0, 1, 2>>(terms);
  }
};

// The orders of vector code, whose lanes hold the taps when a pixel is one element, and otherwise
// the channels.
struct LaneSums {
  static float SumRow(const PerTap<float>& terms, ChannelLayout) { return AddUp<Pairwise>(terms); }

  static float SumColumn(const PerTap<float>& terms, ChannelLayout layout) {
    return layout.stride == 1 ? AddUp<EvensThenOdds>(terms) : AddUp<Pairwise>(terms);
  }

  static double SumRow(const PerTap<double>& terms, ChannelLayout layout) {
    return layout.stride == 1 ? AddUp<EvensThenOdds>(terms) : AddUp<InOrder>(terms);
  }

  static double SumColumn(const PerTap<double>& terms, ChannelLayout layout) {
    return SumRow(terms, layout);
  }
};

}  // namespace pix
