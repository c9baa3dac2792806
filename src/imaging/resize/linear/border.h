// The linear border kernels. On an axis whose sample point lies outside the source both taps fall
// on the edge, so a border pixel is one blend of two source pixels, rounded once.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "imaging/core/builds.h"
#include "imaging/core/rounding.h"
#include "imaging/imaging.h"
#include "imaging/resize/block.h"
#include "imaging/resize/linear/blends.h"

namespace pix {

// 8-bit images are weighted in fixed point, all others in float.
template <class T>
struct LinearTypes {
  using RowWeight = float;
  using ColumnWeight = float;
  using Value = float;
  using BorderBlend = DifferenceBlend<T, T, BiasInDouble>;
};

// A row weight is one number and a column weight a pair; the blend takes either, turning w into
// {16384 - w, w}. Samples 10 and 20 with w = 4096 give (10 * 12288 + 20 * 4096 + 8192) >> 14 = 13,
// the tie at 12.5 going up.
template <>
struct LinearTypes<std::uint8_t> {
  using RowWeight = std::uint16_t;
  using ColumnWeight = Q14Pair;
  using Value = std::int16_t;
  using BorderBlend = FixedPointBlend<std::uint8_t, std::uint8_t, Q14Pair>;
};

// Fills the frame around the interior and leaves the interior itself alone. The top and bottom
// rows span the full width, corners included, and blend horizontally; the side strips cover the
// rows between them and blend vertically.
template <class T>
struct LinearBorder {
  Block<T> block;
  PixSize srcSize;
  PixelFormat format;
  BorderZones zones;
  // Both weight arrays are indexed by the destination row or column of the whole block, so they
  // must still start at row 0 and column 0 and not at the interior.
  const typename LinearTypes<T>::RowWeight* rowWeights;
  const typename LinearTypes<T>::ColumnWeight* columnWeights;

  void Fill() const {
    const int firstBottomRow = block.height - zones.bottom;
    for (int y = 0; y < zones.top; ++y) FillEdgeRow(y, 0);
    for (int y = zones.top; y < firstBottomRow; ++y) {
      FillStrip(y, 0, zones.left, 0);
      FillStrip(y, block.width - zones.right, block.width, LastColumnOffset());
    }
    for (int y = firstBottomRow; y < block.height; ++y) FillEdgeRow(y, srcSize.height - 1);
  }

 private:
  int LastColumnOffset() const { return (srcSize.width - 1) * format.pixelStride; }

  // Writes only `channels` elements, so with a stride of 4 and 3 channels the fourth element of
  // the destination pixel keeps its value.
  void BlendPixel(int x, int y, const T* first, const T* second, auto weight) const {
    T* pixel = block.DstRow(y) + std::ptrdiff_t{x} * format.pixelStride;
    for (int c = 0; c < format.channels; ++c) {
      pixel[c] = LinearTypes<T>::BorderBlend::Of(first[c], second[c], weight);
    }
  }

  // Both vertical taps lie on source row srcY, so no row weight is read. The 64-bit srcY keeps its
  // product with the step from overflowing an int.
  void FillEdgeRow(int y, std::ptrdiff_t srcY) const {
    const T* row = block.src + srcY * block.srcStep;
    // With 5 source pixels of stride 3 the last offset is 12. An offset of 12 asks for 12 and 15,
    // and the second is clamped back to 12; an offset of -3 gives 0 twice.
    const auto tap = [&](int offset) { return row + std::clamp(offset, 0, LastColumnOffset()); };
    for (int x = 0; x < block.width; ++x) {
      const int offset = block.columnOffsets[x];
      BlendPixel(x, y, tap(offset), tap(offset + format.pixelStride), columnWeights[x]);
    }
  }

  // Both horizontal taps fall on one source column, so the value depends on y alone and is the
  // same across the strip. The source row after `upper` is read too, which is why the top and
  // bottom zones do not come through here.
  void FillStrip(int y, int firstX, int endX, int srcColumnOffset) const {
    const T* upper = block.src + block.rowOffsets[y] + srcColumnOffset;
    for (int x = firstX; x < endX; ++x) {
      BlendPixel(x, y, upper, upper + block.srcStep, rowWeights[y]);
    }
  }
};

template <class T>
void LinearBorderC3C4(const T* src, T* dst, int srcStep, int dstStep, int srcWidth, int srcHeight,
                      int dstWidth, int dstHeight, const std::int32_t* rowOffsets,
                      const std::int32_t* columnOffsets,
                      const typename LinearTypes<T>::RowWeight* rowWeights,
                      const typename LinearTypes<T>::ColumnWeight* columnWeights, int top,
                      int bottom, int left, int right, int pixelStride, int channels) {
  // The braces fill the members by position, so their order must follow the declarations in
  // LinearBorder.
  LinearBorder<T>{{src, dst, srcStep, dstStep, dstWidth, dstHeight, rowOffsets, columnOffsets},
                  {srcWidth, srcHeight},
                  {pixelStride, channels},
                  {top, bottom, left, right},
                  rowWeights,
                  columnWeights}
      .Fill();
}

template <class T>
void LinearBorderC1(const T* src, T* dst, int srcStep, int dstStep, int srcWidth, int srcHeight,
                    int dstWidth, int dstHeight, const std::int32_t* rowOffsets,
                    const std::int32_t* columnOffsets,
                    const typename LinearTypes<T>::RowWeight* rowWeights,
                    const typename LinearTypes<T>::ColumnWeight* columnWeights, int top, int bottom,
                    int left, int right) {
  LinearBorderC3C4(src, dst, srcStep, dstStep, srcWidth, srcHeight, dstWidth, dstHeight, rowOffsets,
                   columnOffsets, rowWeights, columnWeights, top, bottom, left, right, 1, 1);
}

PIX_KERNEL(ResizeLinearBorder_8u_C1, LinearBorderC1, std::uint8_t);
PIX_KERNEL(ResizeLinearBorder_16u_C1, LinearBorderC1, std::uint16_t);
PIX_KERNEL(ResizeLinearBorder_16s_C1, LinearBorderC1, std::int16_t);
PIX_KERNEL(ResizeLinearBorder_32f_C1, LinearBorderC1, float);
PIX_KERNEL(ResizeLinearBorder_8u_C3C4, LinearBorderC3C4, std::uint8_t);
PIX_KERNEL(ResizeLinearBorder_16u_C3C4, LinearBorderC3C4, std::uint16_t);
PIX_KERNEL(ResizeLinearBorder_16s_C3C4, LinearBorderC3C4, std::int16_t);
PIX_KERNEL(ResizeLinearBorder_32f_C3C4, LinearBorderC3C4, float);

}  // namespace pix
