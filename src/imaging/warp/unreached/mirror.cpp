#include "imaging/warp/unreached/mirror.h"

#include <algorithm>
#include <cstddef>

#include "imaging/warp/exact/turn.h"
#include "imaging/warp/exact/turn_sse2.h"

namespace pix {
namespace {

template <class T>
void CopyRow(const T* src, T* dst, int count) {
  CopyPixels<T, AC4>(src, {.perColumn = kPixelBytes<T, AC4>, .perRow = 0}, dst, 0, 1, count);
}

}  // namespace

PixStatus PixMirror8uAC4_Sse2(const std::uint8_t* src, int srcStep, std::uint8_t* dst, int dstStep,
                              int width, int height, int axis) {
  if (!src || !dst) return PixStatusNullPointer;
  if (width <= 0 || height <= 0) return PixStatusBadSize;
  if (axis < kMirrorAboutHorizontal || axis > kMirrorAboutBoth) return PixStatusBadAxis;
  const bool flipRows = axis != kMirrorAboutVertical;
  const bool flipColumns = axis != kMirrorAboutHorizontal;
  if ((flipRows && height < 2) || (flipColumns && width < 2)) return PixStatusBadSize;

  if (flipColumns) {
    MirrorReversePixels_8u_AC4(src, srcStep, dst, dstStep, width, height, flipRows);
  } else {
    for (std::ptrdiff_t y = 0; y < height; ++y) {
      MirrorCopyPixels_8u_AC4(src + y * srcStep, dst + (height - 1 - y) * dstStep, width);
    }
  }
  return PixStatusOk;
}

// A half turn reads its source upward, so negating the step keeps the rows in order.
void MirrorReversePixels_8u_AC4(const std::uint8_t* src, int srcStep, std::uint8_t* dst,
                                int dstStep, int width, int height, int flipRows) {
  const std::ptrdiff_t firstRow = flipRows ? height - 1 : 0;
  const std::ptrdiff_t lastColumn = width - 1;
  HalfTurnFrameSse2(src + firstRow * srcStep + lastColumn * AC4::kStride, dst, height, width,
                    flipRows ? srcStep : -srcStep, dstStep, 0);
}

void MirrorCopyPixels_8u_AC4(const std::uint8_t* src, std::uint8_t* dst, int count) {
  CopyRow(src, dst, count);
}

void MirrorCopyPixels_16u_AC4(const std::uint16_t* src, std::uint16_t* dst, int count) {
  CopyRow(src, dst, count);
}

void MirrorSwapBytes(std::uint8_t* first, std::uint8_t* second, int count) {
  std::swap_ranges(first, first + count, second);
}

}  // namespace pix
