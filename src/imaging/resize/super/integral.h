// Area averaging at whole ratios from a pixel boundary: each destination pixel is a block's mean.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "imaging/core/layouts.h"
#include "imaging/resize/super/job.h"
#include "imaging/resize/super/rows.h"
#include "imaging/resize/super/run_sum.h"

namespace pix::super {

// A ratio may exceed its whole part by a sliver, which only shows in the job's areaScale.
struct BlockShape {
  template <class T>
  explicit BlockShape(const Job<T>& job)
      : colsPerPixel(static_cast<int>(job.xRatio)), rowsPerPixel(static_cast<int>(job.yRatio)) {}

  std::int64_t Area() const { return std::int64_t{colsPerPixel} * rowsPerPixel; }

  int colsPerPixel;
  int rowsPerPixel;
};

// Sums the window rows under destination row y.
template <class Layout, class T>
void SumBand(const Job<T>& job, int rowsPerPixel, int y, BlockEntry<T>* sums) {
  const int windowHeight = job.dstHeight * rowsPerPixel;
  const int first = y * rowsPerPixel;
  const int end = first + rowsPerPixel;
  if (first >= job.padTop && end <= windowHeight - job.padBottom) {
    SumRows<T, Layout>(job.WindowRow(first, windowHeight), job.srcStep, job.srcLength, rowsPerPixel,
                       sums);
    return;
  }
  ClearRow<Layout>(sums, job.srcLength);
  job.ForEachRow(first, end, windowHeight, [&](const T* row, int copies) {
    AddCopies<Layout>(row, job.srcLength, copies, sums);
  });
}

// Leaves the sum of each group of columns in the pixel of the group's index.
template <class Layout, class Grouping, class Entry>
void SumGroups(Entry* sums, int colsPerPixel, int dstWidth) {
  // The lanes of a plane start on a vector boundary of the row, and fill two vectors.
  constexpr int kAlignment = std::is_same_v<Layout, C1> ? std::max(Grouping::kLanes / 2, 1) : 1;
  for (int x = 0; x < dstWidth; ++x) {
    const int first = x * colsPerPixel;
    const int unaligned = std::min(AlignUp(first, kAlignment) - first, colsPerPixel);
    const auto head = AddRun<OneByOne>(PixelSum<Entry, Layout>{}, sums, first, unaligned);
    AddRun<Grouping>(head, sums, first + unaligned, colsPerPixel - unaligned).Store(sums, x);
  }
}

// The most elements of type T whose sum is sure to fit an entry of the accumulator row.
template <class T>
inline constexpr int kMaxNarrowArea =
    std::numeric_limits<std::int32_t>::max() >> std::numeric_limits<T>::digits;

// Sums one channel of the block under destination pixel (x, y) straight from the source.
template <class Layout, class T>
double WideBlockSum(const Job<T>& job, BlockShape block, int x, int y, int channel) {
  const int top = y * block.rowsPerPixel;
  const int left = x * block.colsPerPixel - job.padLeft;
  double sum = 0;  // exact up to 2^53, and beyond that still far finer than an element
  const auto addRow = [&](const T* row, int copies) {
    std::int64_t rowSum = 0;
    for (int col = left; col < left + block.colsPerPixel; ++col) {
      const std::ptrdiff_t inside = std::clamp(col, 0, job.srcLength - 1);
      rowSum += LoadElement(row, inside * Layout::kStride + channel);
    }
    sum += static_cast<double>(rowSum) * copies;
  };
  job.ForEachRow(top, top + block.rowsPerPixel, job.dstHeight * block.rowsPerPixel, addRow);
  return sum;
}

template <class Layout, class T>
void AverageHugeBlocks(const Job<T>& job, BlockShape block) {
  for (int y = 0; y < job.dstHeight; ++y) {
    for (int x = 0; x < job.dstWidth; ++x) {
      T* const pixel = job.DstRow(y) + std::ptrdiff_t{x} * Layout::kStride;
      for (int c = 0; c < Layout::kChannels; ++c) {
        StoreElement(pixel, c, MeanOf<T>(WideBlockSum<Layout>(job, block, x, y, c), job.areaScale));
      }
    }
  }
}

template <class Layout, class Grouping, class T>
void AverageBlocks(const Job<T>& job, BlockEntry<T>* sums) {
  const BlockShape block(job);
  if constexpr (std::is_integral_v<T>) {
    if (block.Area() > kMaxNarrowArea<T>) return AverageHugeBlocks<Layout>(job, block);
  }
  for (int y = 0; y < job.dstHeight; ++y) {
    SumBand<Layout>(job, block.rowsPerPixel, y, sums);
    PadRow<Layout>(sums, job.srcLength, job.padLeft, job.padRight);
    SumGroups<Layout, Grouping>(sums, block.colsPerPixel, job.dstWidth);
    StoreMeans<Layout>(sums, job.dstWidth, job.areaScale, job.DstRow(y));
  }
}

}  // namespace pix::super
