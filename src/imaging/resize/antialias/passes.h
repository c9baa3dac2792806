// The steps of an antialias kernel, each of which makes one row.
//
// The functions for three channels take the elements per pixel, 3 or 4, as their last argument.
// None of them touches the fourth element of a destination pixel.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "imaging/core/lane_sum.h"
#include "imaging/core/layouts.h"
#include "imaging/core/rounding.h"
#include "imaging/resize/antialias/arithmetic.h"
#include "imaging/resize/antialias/interior_sums.h"
#include "imaging/resize/antialias/tables.h"
#include "imaging/resize/kernel_table.h"

namespace pix::antialias {

// Adds product(0), product(1), ... from left to right. There is at least one.
auto SumInOrder(int taps, auto product) { return OneByOne::Add(product(0), 1, taps - 1, product); }

// Filters columns `begin` to `end` - 1 of a source row, looking each tap up in the table.
template <class T, class Layout, class Order, class Real = RealFor<T>>
void GatherColumns(const T* src, Real* out, const ResizeAntialiasWeightTable<const Real>& table,
                   int begin, int end) {
  for (int x = begin; x < end; ++x) {
    const auto column = table.From(x);
    for (int channel = 0; channel < Layout::kChannels; ++channel) {
      const double sum = Order::Of(column.taps, column.weights, [&](int tap) {
        return static_cast<double>(src[column.indices[tap] + channel]) * column.weights[tap];
      });
      out[x * Layout::kStride + channel] = static_cast<Real>(sum);
    }
  }
}

// Filters `count` columns of a source row whose taps are consecutive pixels. It filters an unused
// fourth element too.
template <class T, class Layout, class Real = RealFor<T>>
void RowPass(const T* src, Real* out, int taps, int count, const std::int32_t* indices,
             const Real* weights) {
  for (int x = 0; x < count; ++x, indices += taps, weights += taps) {
    const T* const first = src + indices[0];
    if constexpr (std::is_floating_point_v<T> && Layout::kStride == 1) {
      *out++ = InteriorSum(Products<Real>{first, weights, taps}, x, count);
    } else {
      for (int element = 0; element < Layout::kStride; ++element) {
        *out++ = SumInOrder(
            taps, [&](int tap) { return first[tap * Layout::kStride + element] * weights[tap]; });
      }
    }
  }
}

// Adds a weighted row of the intermediate image to the accumulator, computing in `Precision`.
template <class Layout, class Precision, class Real>
void AccumulateRow(const Real* row, Precision weight, Real* accumulator, int width) {
  ForEachChannel<Layout>(width, [&](std::ptrdiff_t i) {
    accumulator[i] = static_cast<Real>(accumulator[i] + row[i] * weight);
  });
}

template <Form Kind>
using RoundingOf = std::conditional_t<Kind == Form::kPlain, BiasInDouble, TiesToEven>;

// Moves the accumulator into a destination row, and leaves zeros for the next.
template <class T, class Layout, Form Kind>
void StoreRow(RealFor<T>* accumulator, T* dst, int width) {
  ForEachChannel<Layout>(width, [&](std::ptrdiff_t i) {
    dst[i] = RoundingOf<Kind>::template To<T>(std::exchange(accumulator[i], 0));
  });
}

// Makes a destination row whose taps are consecutive rows of the intermediate image.
template <class T, class Layout, class Real = RealFor<T>>
void ColumnPass(const Real* intermediate, T* dst, int taps, int width, const std::int32_t* indices,
                const Real* weights) {
  const Real* const first = intermediate + std::ptrdiff_t{indices[0]} * width;
  const std::ptrdiff_t step = std::ptrdiff_t{width} * Layout::kStride;
  ForEachChannel<Layout>(width, [&](std::ptrdiff_t i) {
    const Real sum =
        SumInOrder(taps, [&](int tap) { return first[tap * step + i] * weights[tap]; });
    dst[i] = TiesToEven::To<T>(sum);
  });
}

template <class T, class Real = RealFor<T>>
void RowPassC3(const T* src, Real* out, int taps, int count, const std::int32_t* indices,
               const Real* weights, int elementsPerPixel) {
  auto* const pass = elementsPerPixel == 3 ? RowPass<T, C3> : RowPass<T, AC4>;
  pass(src, out, taps, count, indices, weights);
}

template <class T, Form Kind>
void StoreRowC3(RealFor<T>* accumulator, T* dst, int width, int elementsPerPixel) {
  auto* const store = elementsPerPixel == 3 ? StoreRow<T, C3, Kind> : StoreRow<T, AC4, Kind>;
  store(accumulator, dst, width);
}

template <class T, class Real = RealFor<T>>
void ColumnPassC3(const Real* intermediate, T* dst, int taps, int width,
                  const std::int32_t* indices, const Real* weights, int elementsPerPixel) {
  auto* const pass = elementsPerPixel == 3 ? ColumnPass<T, C3> : ColumnPass<T, AC4>;
  pass(intermediate, dst, taps, width, indices, weights);
}

}  // namespace pix::antialias
