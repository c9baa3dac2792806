// The arguments that every super-sampling kernel takes, as one value.
#pragma once

#include <algorithm>
#include <cstddef>

#include "imaging/core/layouts.h"

namespace pix::super {

// The window is the block of source pixels under the whole destination rectangle. Its rows and
// columns outside the image, the pads, repeat the nearest edge.
template <class T>
struct Job {
  const T* src;  // the window's first pixel inside the image
  T* dst;
  int srcStep;    // in bytes
  int dstStep;    // in bytes
  int srcLength;  // pixels to read from each row
  int dstWidth;
  int dstHeight;
  int padTop;
  int padBottom;
  int padLeft;
  int padRight;
  double xRatio;  // source columns per destination pixel
  double yRatio;
  double areaScale;  // turns the sum under a destination pixel into its mean

  // The image row that stands for `row` of a window of `windowHeight` rows.
  const T* WindowRow(int row, int windowHeight) const {
    const int lastInside = windowHeight - padTop - padBottom - 1;
    const int inside = std::max(std::min(row - padTop, lastInside), 0);
    return AdvanceBytes(src, std::ptrdiff_t{inside} * srcStep);
  }

  // Calls visit(imageRow, copies) for window rows `first` to `end` - 1, from the top. A pad is one
  // call however deep it is, so that the work depends on the image and not on the ratio.
  template <class Visit>
  void ForEachRow(int first, int end, int windowHeight, Visit visit) const {
    for (int row = first, next; row < end; row = next) {
      next = row + 1;
      if (row < padTop) next = std::min(padTop, end);
      if (row >= windowHeight - padBottom) next = end;
      visit(WindowRow(row, windowHeight), next - row);
    }
  }

  T* DstRow(int y) const { return AdvanceBytes(dst, std::ptrdiff_t{y} * dstStep); }
  int PaddedLength() const { return padLeft + srcLength + padRight; }
};

// Three-channel kernels learn their pixel stride at run time. Calls visit(C3{}) or visit(AC4{}).
template <class Visit>
void WithThreeChannelLayout(int pixelStride, Visit visit) {
  if (pixelStride == AC4::kStride) {
    visit(AC4{});
  } else {
    visit(C3{});
  }
}

}  // namespace pix::super
