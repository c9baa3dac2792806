// The nearest-neighbour kernels. They copy bits, so every build shares them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "imaging/core/builds.h"
#include "imaging/core/layouts.h"
#include "imaging/resize/kernel_table.h"

namespace pix {

// The default Copy policy of GatherPixels. Moving raw bytes leaves each value's bit pattern
// intact, and count is in elements, not bytes.
struct ExactCopy {
  template <class T>
  static void Elements(const T* src, T* dst, int count) {
    std::memcpy(dst, src, count * sizeof(T));
  }
};

// The three-channel kernel also serves AC4, so it alone heeds `pixelStride`.
template <class T, class Layout, class Copy = ExactCopy>
void GatherPixels(const T* src, T* dst, int dstStep, int width, int height,
                  const std::int32_t* rowOffsets, const std::int32_t* columnOffsets,
                  int pixelStride) {
  if (width <= 0) return;
  // For AC4 the stride is 4 but only 3 elements are copied, so the fourth element of each
  // destination pixel keeps its old value.
  const std::ptrdiff_t stride = Layout::kChannels == 3 ? pixelStride : Layout::kStride;
  for (std::ptrdiff_t y = 0; y < height; ++y) {
    // Both tables hold offsets in elements of T, with the row step and pixel stride already
    // multiplied in, so finding a source pixel takes just two additions.
    const T* srcRow = src + rowOffsets[y];
    T* dstRow = dst + y * dstStep;
    for (int x = 0; x < width; ++x) {
      Copy::Elements(srcRow + columnOffsets[x], dstRow + x * stride, Layout::kChannels);
    }
  }
}

PIX_NAME(ResizeNearest_8u_C1, GatherPixels<std::uint8_t, C1>);
PIX_NAME(ResizeNearest_8u_C3, GatherPixels<std::uint8_t, C3>);
PIX_NAME(ResizeNearest_8u_C4, GatherPixels<std::uint8_t, C4>);
PIX_NAME(ResizeNearest_16u_C1, GatherPixels<std::uint16_t, C1>);
PIX_NAME(ResizeNearest_16u_C3, GatherPixels<std::uint16_t, C3>);
PIX_NAME(ResizeNearest_16u_C4, GatherPixels<std::uint16_t, C4>);
PIX_NAME(ResizeNearest_32f_C1, GatherPixels<float, C1>);
PIX_NAME(ResizeNearest_32f_C3, GatherPixels<float, C3>);
PIX_NAME(ResizeNearest_32f_C4, GatherPixels<float, C4>);

constexpr void AddNearestKernels(KernelTable& table) {
  // The last slot repeats the 16-bit kernel, which serves any 16-bit element type because it never
  // interprets the values.
  table.nearestC3 = {ResizeNearest_8u_C3, ResizeNearest_16u_C3, ResizeNearest_32f_C3,
                     ResizeNearest_16u_C3};
  table.nearestC1 = {ResizeNearest_8u_C1, ResizeNearest_16u_C1, ResizeNearest_32f_C1,
                     ResizeNearest_16u_C1};
  table.nearestC4 = {ResizeNearest_8u_C4, ResizeNearest_16u_C4, ResizeNearest_32f_C4,
                     ResizeNearest_16u_C4};
}

}  // namespace pix
