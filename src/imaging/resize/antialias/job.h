// The arguments of an antialias kernel, as one record.
#pragma once

#include <cstddef>
#include <cstdint>

#include "imaging/resize/antialias/tables.h"
#include "imaging/resize/kernel_table.h"

namespace pix::antialias {

template <class T>
struct Job {
  using Real = RealFor<T>;

  const T* src;  // Pixel (0, 0).
  T* dst;        // The first pixel of the rectangle.
  int srcStep;   // Both steps count elements.
  int dstStep;
  int dstWidth;
  int dstHeight;
  int srcRows;
  ResizeAntialiasWeightTable<const Real> columns;
  ResizeAntialiasWeightTable<const Real> rows;
  Real* intermediate;  // srcRows rows of dstWidth pixels.
  Real* accumulator;   // One such row, all zeros before and after the kernel.
  ResizeAntialiasBorderCounts borders;

  const T* SrcRow(int y) const { return src + std::ptrdiff_t{y} * srcStep; }
  T* DstRow(int y) const { return dst + std::ptrdiff_t{y} * dstStep; }

  // `index` is a source row times the elements per pixel, as in the row table.
  Real* IntermediateRow(std::int32_t index) const {
    return intermediate + std::ptrdiff_t{index} * dstWidth;
  }
};

}  // namespace pix::antialias
