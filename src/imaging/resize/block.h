// The small structs that stand behind the long positional argument lists of the resize kernels.
#pragma once

#include <cstddef>
#include <cstdint>

namespace pix {

// How many elements a pixel occupies, and how many of them are resampled.
struct PixelFormat {
  int pixelStride = 1;
  int channels = 1;
};

// A rectangle of destination pixels and, for each of its rows and columns, where in the source
// the interpolation starts. Steps and offsets count elements, and either step may be negative.
template <class T>
struct Block {
  const T* src;
  T* dst;
  int srcStep;
  int dstStep;
  int width;
  int height;
  const std::int32_t* rowOffsets;
  const std::int32_t* columnOffsets;

  bool IsEmpty() const { return width <= 0 || height <= 0; }
  T* DstRow(int y) const { return dst + std::ptrdiff_t{y} * dstStep; }
};

// The rows and columns at the sides of a block whose filter taps leave the source image.
struct BorderZones {
  int top;
  int bottom;
  int left;
  int right;
};

// What the border zones leave of a block. It may be empty.
template <class T>
Block<T> InteriorOf(Block<T> block, const BorderZones& zones, int pixelStride) {
  block.width -= zones.left + zones.right;
  block.height -= zones.top + zones.bottom;
  if (!block.IsEmpty()) {
    block.dst = block.DstRow(zones.top) + std::ptrdiff_t{zones.left} * pixelStride;
    block.rowOffsets += zones.top;
    block.columnOffsets += zones.left;
  }
  return block;
}

}  // namespace pix
