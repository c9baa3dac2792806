// Turning by copying: every turn is a walk through the source in some other order.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "imaging/core/layouts.h"
#include "imaging/warp/exact/kernel_tables.h"
#include "imaging/warp/image_view.h"

namespace pix {

template <class T, class Layout>
inline constexpr int kPixelBytes = Layout::kStride * sizeof(T);

// The bytes by which the source moves for each destination column, and for each destination row.
struct SourceWalk {
  std::ptrdiff_t perColumn;
  std::ptrdiff_t perRow;
};

template <class T, class Layout>
void CopyPixels(const void* src, SourceWalk walk, void* dst, int dstStep, int rows, int columns) {
  for (std::ptrdiff_t y = 0; y < rows; ++y) {
    for (std::ptrdiff_t x = 0; x < columns; ++x) {
      std::memcpy(AdvanceBytes(dst, y * dstStep + x * kPixelBytes<T, Layout>),
                  AdvanceBytes(src, y * walk.perRow + x * walk.perColumn),
                  Layout::kChannels * sizeof(T));
    }
  }
}

template <class T, class Layout>
void HalfTurn(const void* src, void* dst, int height, int width, int srcStep, int dstStep,
              int /*srcColDir*/) {
  CopyPixels<T, Layout>(src, {-kPixelBytes<T, Layout>, -srcStep}, dst, dstStep, height, width);
}

template <class T, class Layout>
void QuarterTurnStrip(const void* src, void* dst, int rows, int columns, int srcStep, int dstStep,
                      int srcColDir) {
  CopyPixels<T, Layout>(src, {srcStep, srcColDir * kPixelBytes<T, Layout>}, dst, dstStep, rows,
                        columns);
}

// Works in upright strips of the destination, so that the few source rows of one stay in the cache.
template <class T, class Layout, RotateExactKernel& Strip>
void QuarterTurn(const void* src, void* dst, int height, int width, int srcStep, int dstStep,
                 int srcColDir) {
  constexpr int kStripWidth = Layout::kStride == 1 ? 32 : 16;
  for (std::ptrdiff_t x = 0; x < width; x += kStripWidth) {
    const int columns = std::min(kStripWidth, static_cast<int>(width - x));
    Strip(AdvanceBytes(src, x * srcStep), AdvanceBytes(dst, x * kPixelBytes<T, Layout>), height,
          columns, srcStep, dstStep, srcColDir);
  }
}

template <class Layout, RotateExactKernel& Turn>
void TurnEachPlane(const void* src, void* dst, int height, int width, int srcStep, int dstStep,
                   int srcColDir) {
  for (int plane = 0; plane < Layout::kPlanes; ++plane) {
    Turn(PlaneOf(src, plane), PlaneOf(dst, plane), height, width, srcStep, dstStep, srcColDir);
  }
}

}  // namespace pix
