// What the weight builders hand to the antialias kernels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace pix::antialias {

// For each destination position of one axis, `taps` source indices and their weights. Entries past
// a position's last tap hold index 0 and weight 0, so a kernel may always run all of them.
//
// An index is a source column or row, clamped to the image, times the elements per pixel. For a
// row, the index times the destination width is thus where that row starts in the intermediate
// image.
template <class Real>
struct ResizeAntialiasWeightTable {
  using Index = std::conditional_t<std::is_const_v<Real>, const std::int32_t, std::int32_t>;

  Index* indices;
  Real* weights;
  int taps;

  // The table from `position` on.
  ResizeAntialiasWeightTable From(int position) const {
    const std::ptrdiff_t entry = std::ptrdiff_t{position} * taps;
    return {indices + entry, weights + entry, taps};
  }
};

// The positions at the start and the end of each axis at which a full run of taps would leave the
// image. In a small image, one position can count at both ends.
struct ResizeAntialiasBorderCounts {
  std::int32_t leftColumns = 0;
  std::int32_t rightColumns = 0;
  std::int32_t topRows = 0;
  std::int32_t bottomRows = 0;
};

}  // namespace pix::antialias
