// The row and column passes of every filter that has one weight per tap.
//
// A set of passes is made from an `Arithmetic` type with these members:
//   Element              type of the source and destination
//   Wide                 type in which products and sums are formed
//   RowC1, RowC3, RowC4  order of addition of each row pass
//   Column, ColumnAC4    order of addition of each column pass
//   Rounding             how a column sum becomes an integer element
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "imaging/core/layouts.h"
#include "imaging/core/rounding.h"
#include "imaging/resize/interior.h"
#include "imaging/resize/kernel_table.h"
#include "imaging/resize/weighted/orders.h"
#include "imaging/resize/weighted/passes_sse2.h"

namespace pix {

template <class T, class Wide>
inline constexpr bool kBytesInFloat = std::is_same_v<T, std::uint8_t>&& std::is_same_v<Wide, float>;

// Filters `count` pixels of a source row into `out`, where the channels lie without gaps.
template <class Layout, class Order, class Wide, class T, class Real, std::size_t Taps>
void FilterRow(const T* row, int count, const std::int32_t* offsets,
               const TapWeights<Real, Taps>* weights, Real* out) {
  if constexpr (kBytesInFloat<T, Wide> && Layout::kChannels == 4) {
    sse2::FilterRow<Order>(row, count, offsets, weights, out);
  } else {
    constexpr int kTapsBeforeOrigin = static_cast<int>(Taps) / 2 - 1;
    for (int x = 0; x < count; ++x) {
      const T* const firstTap = row + offsets[x] - kTapsBeforeOrigin * Layout::kStride;
      for (int channel = 0; channel < Layout::kChannels; ++channel) {
        const auto product = [&](int tap) {
          return static_cast<Wide>(firstTap[tap * Layout::kStride + channel]) * weights[x][tap];
        };
        *out++ = static_cast<Real>(AddAt<Order>({x, count, weights + x}, product));
      }
    }
  }
}

template <class Order, class Wide>
void FilterThreeChannelRow(int pixelStride, auto... arguments) {
  if (pixelStride == 3) {
    FilterRow<C3, Order, Wide>(arguments...);
  } else {
    FilterRow<AC4, Order, Wide>(arguments...);
  }
}

// Combines one filtered row per tap into `count` destination pixels. A row whose pixels have no
// gaps is blended as C1, whatever its channels.
template <class Layout, class Order, class Wide, class Rounding, class T, class Real,
          std::size_t Taps>
void BlendRows(T* dst, int count, const TapWeights<Real, Taps>& weights,
               const std::array<const Real*, Taps>& rows) {
  std::ptrdiff_t x = 0;
  if constexpr (kBytesInFloat<T, Wide> && Layout::kStride == 1) {
    x = sse2::BlendRows<Order, Rounding>(dst, count, weights, rows);
  }
  for (; x < count; ++x) {
    for (int channel = 0; channel < Layout::kChannels; ++channel) {
      const auto product = [&](int tap) {
        return static_cast<Wide>(rows[tap][x * Layout::kChannels + channel]) * weights[tap];
      };
      dst[x * Layout::kStride + channel] = Rounding::template To<T>(Order::Of(product));
    }
  }
}

// ---- The same with the argument lists of the named passes ----

template <class T, class Layout, class Order, class Wide, class Real = RealFor<T>>
void FourTapRowPass(const T* row, int count, const std::int32_t* offsets,
                    const TapWeights<Real, 4>* weights, Real* out) {
  FilterRow<Layout, Order, Wide>(row, count, offsets, weights, out);
}

template <class T, class Order, class Wide, class Real = RealFor<T>>
void FourTapRowPassC3(const T* row, int count, int pixelStride, const std::int32_t* offsets,
                      const TapWeights<Real, 4>* weights, Real* out) {
  FilterThreeChannelRow<Order, Wide>(pixelStride, row, count, offsets, weights, out);
}

template <class T, class Layout, class Order, class Wide, class Rounding, class Real = RealFor<T>>
void FourTapColumnPass(T* dst, int count, const TapWeights<Real, 4>* weights, const Real* row0,
                       const Real* row1, const Real* row2, const Real* row3) {
  BlendRows<Layout, Order, Wide, Rounding>(dst, count, *weights, {row0, row1, row2, row3});
}

template <class T, class Layout, class Order, class Wide, class Real = RealFor<T>>
void SixTapRowPass(const T* row, const std::int32_t* offsets, const TapWeights<Real, 6>* weights,
                   Real* out, int count) {
  FilterRow<Layout, Order, Wide>(row, count, offsets, weights, out);
}

template <class T, class Order, class Wide, class Real = RealFor<T>>
void SixTapRowPassC3(const T* row, int pixelStride, const std::int32_t* offsets,
                     const TapWeights<Real, 6>* weights, Real* out, int count) {
  FilterThreeChannelRow<Order, Wide>(pixelStride, row, count, offsets, weights, out);
}

template <class T, class Layout, class Order, class Wide, class Rounding, class Real = RealFor<T>>
void SixTapColumnPass(T* dst, int count, const TapWeights<Real, 6>* weights, const Real* row0,
                      const Real* row1, const Real* row2, const Real* row3, const Real* row4,
                      const Real* row5) {
  BlendRows<Layout, Order, Wide, Rounding>(dst, count, *weights,
                                           {row0, row1, row2, row3, row4, row5});
}

// ---- Sets of passes, as the interior kernels take them ----

template <class Arithmetic, std::size_t Taps>
struct WeightedPassTypes {
  using Element = typename Arithmetic::Element;
  using Value = RealFor<Element>;
  using RowWeight = TapWeights<Value, Taps>;
  using ColumnWeight = RowWeight;
};

template <class A, class T = typename A::Element, class Wide = typename A::Wide,
          class Rounding = typename A::Rounding>
struct FourTapPasses : WeightedPassTypes<A, 4> {
  static constexpr auto* kRowC1 = FourTapRowPass<T, C1, typename A::RowC1, Wide>;
  static constexpr auto* kRowC3 = FourTapRowPassC3<T, typename A::RowC3, Wide>;
  static constexpr auto* kRowC4 = FourTapRowPass<T, C4, typename A::RowC4, Wide>;
  static constexpr auto* kColumn = FourTapColumnPass<T, C1, typename A::Column, Wide, Rounding>;
  static constexpr auto* kColumnAC4 =
      FourTapColumnPass<T, AC4, typename A::ColumnAC4, Wide, Rounding>;
};

template <class A, class T = typename A::Element, class Wide = typename A::Wide,
          class Rounding = typename A::Rounding>
struct SixTapPasses : WeightedPassTypes<A, 6> {
  static constexpr auto* kRowC1 = SixTapRowPass<T, C1, typename A::RowC1, Wide>;
  static constexpr auto* kRowC3 = SixTapRowPassC3<T, typename A::RowC3, Wide>;
  static constexpr auto* kRowC4 = SixTapRowPass<T, C4, typename A::RowC4, Wide>;
  static constexpr auto* kColumn = SixTapColumnPass<T, C1, typename A::Column, Wide, Rounding>;
  static constexpr auto* kColumnAC4 =
      SixTapColumnPass<T, AC4, typename A::ColumnAC4, Wide, Rounding>;
};

}  // namespace pix
