// The passes over the accumulator row that all super-sampling kernels share.
//
// The row has one 32-bit entry for each element of a source row, in the source's layout.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include "imaging/core/layouts.h"

namespace pix::super {

// Whole blocks of integers are summed exactly.
template <class T>
using BlockEntry = std::conditional_t<std::is_integral_v<T>, std::int32_t, float>;

// Image rows may lie any number of bytes apart, so an element of an image need not be aligned to
// its size. Elements are therefore moved with memcpy, which compiles to the same plain moves.
template <class T>
[[gnu::always_inline]] inline T LoadElement(const T* elements, std::ptrdiff_t i) {
  T value;
  std::memcpy(&value, elements + i, sizeof value);
  return value;
}

template <class T>
[[gnu::always_inline]] inline void StoreElement(T* elements, std::ptrdiff_t i, T value) {
  std::memcpy(elements + i, &value, sizeof value);
}

inline float Weighted(double value, double weight) { return static_cast<float>(value * weight); }

template <class Layout, class Entry>
void ClearRow(Entry* sums, int length) {
  ForEachChannel<Layout>(length, [=](std::ptrdiff_t i) { sums[i] = 0; });
}

template <class Layout, class T>
void AddRow(const T* row, int length, float* sums) {
  ForEachChannel<Layout>(length, [=](std::ptrdiff_t i) { sums[i] += LoadElement(row, i); });
}

// The sums wrap modulo 2^32.
template <class Layout, class T>
void AddRow(const T* row, int length, std::int32_t* sums) {
  ForEachChannel<Layout>(length, [=](std::ptrdiff_t i) {
    sums[i] = static_cast<std::uint32_t>(sums[i]) + LoadElement(row, i);
  });
}

template <class Layout, class T>
void AddWeightedRow(const T* row, int length, double weight, float* sums) {
  ForEachChannel<Layout>(
      length, [=](std::ptrdiff_t i) { sums[i] += Weighted(LoadElement(row, i), weight); });
}

// Copies of a row are added one after another, as any other rows are, unless there are so many that
// a float sum would drift and in the end stop growing.
template <class Layout, class T>
void AddCopies(const T* row, int length, int copies, float* sums) {
  constexpr int kMaxSeparateCopies = 1 << 16;
  if (copies > kMaxSeparateCopies) return AddWeightedRow<Layout>(row, length, copies, sums);
  for (int i = 0; i < copies; ++i) AddRow<Layout>(row, length, sums);
}

template <class Layout, class T>
void AddCopies(const T* row, int length, int copies, std::int32_t* sums) {
  ForEachChannel<Layout>(length,
                         [=](std::ptrdiff_t i) { sums[i] += LoadElement(row, i) * copies; });
}

// Sets each entry to the sum down its column of `rowCount` rows, added from the top.
template <class T, class Layout>
void SumColumns(const T* src, int srcStep, int length, int rowCount, BlockEntry<T>* sums) {
  ClearRow<Layout>(sums, length);
  for (std::ptrdiff_t row = 0; row < rowCount; ++row) {
    AddRow<Layout>(AdvanceBytes(src, row * srcStep), length, sums);
  }
}

// SumColumns, except in a float plane: there the columns after the last whole group of sixteen are
// summed in double precision and rounded once.
template <class T, class Layout>
void SumRows(const T* src, int srcStep, int srcLength, int rowCount, BlockEntry<T>* accumulator) {
  if constexpr (std::is_same_v<T, float> && std::is_same_v<Layout, C1>) {
    constexpr int kGroup = 16;
    const int grouped = srcLength - srcLength % kGroup;
    SumColumns<T, Layout>(src, srcStep, grouped, rowCount, accumulator);
    for (int x = grouped; x < srcLength; ++x) {
      double sum = 0;
      for (std::ptrdiff_t row = 0; row < rowCount; ++row) {
        sum += LoadElement(AdvanceBytes(src, row * srcStep), x);
      }
      accumulator[x] = static_cast<float>(sum);
    }
  } else {
    SumColumns<T, Layout>(src, srcStep, srcLength, rowCount, accumulator);
  }
}

// Moves the row's pixels right by `padLeft` and repeats the first and the last into the pads.
// Entries are copied as words, so they may be integers or floats.
template <class Layout>
void PadRow(void* accumulator, int srcLength, int padLeft, int padRight) {
  auto* const entries = static_cast<std::uint32_t*>(accumulator);
  const auto copyPixel = [entries](std::ptrdiff_t from, std::ptrdiff_t to) {
    std::memcpy(entries + to * Layout::kStride, entries + from * Layout::kStride,
                Layout::kChannels * sizeof *entries);
  };
  if (padLeft > 0) {
    for (int x = srcLength - 1; x >= 0; --x) copyPixel(x, padLeft + x);
    for (int x = 1; x < padLeft; ++x) copyPixel(0, x);
  }
  const int last = padLeft + srcLength - 1;
  for (int x = 1; x <= padRight; ++x) copyPixel(last, last + x);
}

// Floats are stored as they come. Integers round halves away from zero, and saturate because the
// rounding errors of a long float sum can carry a mean past the end of the range.
template <class T>
T MeanOf(double sum, double areaScale) {
  const double mean = sum * areaScale;
  if constexpr (std::is_integral_v<T>) {
    const double half = std::is_unsigned_v<T> || mean > 0 ? 0.5 : -0.5;
    return static_cast<T>(std::clamp<int>(static_cast<int>(mean + half),
                                          std::numeric_limits<T>::lowest(),
                                          std::numeric_limits<T>::max()));
  } else {
    return static_cast<T>(mean);
  }
}

template <class Layout, class Entry, class T>
void StoreMeans(const Entry* sums, int length, double areaScale, T* dst) {
  ForEachChannel<Layout>(
      length, [=](std::ptrdiff_t i) { StoreElement(dst, i, MeanOf<T>(sums[i], areaScale)); });
}

}  // namespace pix::super
