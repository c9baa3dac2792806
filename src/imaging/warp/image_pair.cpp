/*
 * Checks a source and destination pair, clips its source region, and moves image pointers to a
 * start pixel. The checks build on each other: pointers and sizes come first, then planes, then
 * the position of the region.
 */
#include "imaging/warp/image_pair.h"

#include <algorithm>
#include <cstddef>

#include "imaging/core/layouts.h"
#include "imaging/core/region.h"
#include "imaging/warp/image_view.h"

namespace pix {

PixStatus ImagePair::CheckPointersAndSizes() const {
  if (!src || !dst) return PixStatusNullPointer;
  if (srcSize.width <= 0 || srcSize.height <= 0) return PixStatusBadSize;
  return IsValidRegion(srcRoi) && IsValidRegion(dstRoi) ? PixStatusOk : PixStatusBadSize;
}

// Reads the plane arrays, so src and dst must already be known not to be null. Interleaved formats
// skip the loop.
bool ImagePair::LacksAPlane() const {
  const ChannelLayout layout = LayoutOf(format);
  for (int plane = 0; layout.planar && plane < layout.channels; ++plane) {
    if (!PlaneOf(src, plane) || !PlaneOf(dst, plane)) return true;
  }
  return false;
}

bool ImagePair::SourceRoiMissesImage() const {
  return srcRoi.x >= srcSize.width || srcRoi.y >= srcSize.height;
}

// Needs a region that starts inside the image, or a size could fall to zero or below. In an image
// 100 wide, x = 90 and width 20 give 10.
PixRect ImagePair::ClippedSourceRoi() const {
  return {srcRoi.x, srcRoi.y, std::min(srcRoi.width, srcSize.width - srcRoi.x),
          std::min(srcRoi.height, srcSize.height - srcRoi.y)};
}

MovedImage::MovedImage(const void* image, int step, PixFormatCode format, int x, int y)
    : planar_(LayoutOf(format).planar) {
  const auto distance = std::ptrdiff_t{y} * step + std::ptrdiff_t{x} * PixelBytesOf(format);
  const int planes = planar_ ? LayoutOf(format).channels : 1;
  for (int plane = 0; plane < planes; ++plane) {
    void* origin = planar_ ? PlaneOf(image, plane) : const_cast<void*>(image);
    planes_[plane] = AdvanceBytes(origin, distance);
  }
}

}  // namespace pix
