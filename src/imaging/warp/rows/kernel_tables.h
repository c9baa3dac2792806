// The tables from which the affine warp picks its row kernel.
#pragma once

#include <array>
#include <span>

#include "imaging/core/builds.h"
#include "imaging/warp/geometry.h"
#include "imaging/warp/pixel_format.h"
#include "imaging/warp/row_spans.h"

namespace pix {

// Fills the spans of rows `firstRow` to `lastRow`. `src` is the origin of the whole source image,
// whose last column and row are `srcMaxX` and `srcMaxY`; `dst` is the start of row `firstRow`. Only
// the Lagrange kernels below 64 bits use `work`: two floats for each pixel of the widest span.
using WarpRowKernel = void(const void* src, void* dst, int srcStep, int dstStep, int firstRow,
                           int lastRow, const WarpRowSpan* spans, const WarpInverseMatrix* inverse,
                           int srcMaxX, int srcMaxY, float* work);

// A table has a row for each format: nearest, bilinear, Lagrange cubic, Catmull-Rom. The column is
// half the interpolation code.
inline constexpr int kWarpModeCount = 4;
using WarpKernelRow = std::span<WarpRowKernel* const, kWarpModeCount>;

template <int Classes>
using WarpKernels = std::array<WarpRowKernel*, Classes * kLayoutCount * kWarpModeCount>;

extern const WarpKernels<3> WarpKernelTable, WarpKernelTable_Ssse3, WarpKernelTable_Sse41,
    WarpKernelTable_Avx;
extern const WarpKernels<1> WarpKernelTable64f, WarpKernelTable64f_Ssse3, WarpKernelTable64f_Sse41,
    WarpKernelTable64f_Avx;

template <PixBuild Build>
WarpKernelRow WarpKernelsFor(PixFormatCode format) {
  const auto rowOf = [](const auto& table, PixFormatCode code) {
    return WarpKernelRow(&table[TableRowOf(code) * kWarpModeCount], kWarpModeCount);
  };
  return format < PixClass64f ? rowOf(PIX_TWIN(Build, WarpKernelTable), format)
                              : rowOf(PIX_TWIN(Build, WarpKernelTable64f), format - PixClass64f);
}

}  // namespace pix
