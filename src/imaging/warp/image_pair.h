// The source and destination of a rotation or warp, and what both drivers do with them.
#pragma once

#include <array>

#include "imaging/imaging.h"
#include "imaging/warp/pixel_format.h"

namespace pix {

struct ImagePair {
  const void* src;
  PixSize srcSize;
  int srcStep;
  PixRect srcRoi;
  void* dst;
  int dstStep;
  PixRect dstRoi;
  PixFormatCode format;

  PixStatus CheckPointersAndSizes() const;
  bool LacksAPlane() const;
  bool SourceRoiMissesImage() const;
  PixRect ClippedSourceRoi() const;
};

// An image argument for a kernel that starts at pixel (x, y). The caller's array of planes is left
// alone: the moved pointers are kept here.
class MovedImage {
 public:
  MovedImage(const void* image, int step, PixFormatCode format, int x, int y);

  void* Argument() { return planar_ ? planes_.data() : planes_[0]; }

 private:
  bool planar_;
  std::array<void*, 4> planes_{};
};

}  // namespace pix
