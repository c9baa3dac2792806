// The linear row and column passes, in portable form.
#pragma once

#include <cstdint>
#include <type_traits>

#include "imaging/core/layouts.h"

namespace pix {

// Blends each pair of neighbouring source pixels into one packed pixel of a row buffer.
template <int Channels, class Blend>
inline void BlendNeighbours(const typename Blend::In* row, int count, int pixelStride,
                            const std::int32_t* offsets, const typename Blend::Weight* weights,
                            typename Blend::Out* out) {
  for (int x = 0; x < count; ++x) {
    const auto* left = row + offsets[x];
    for (int c = 0; c < Channels; ++c) {
      *out++ = Blend::Of(left[c], left[pixelStride + c], weights[x]);
    }
  }
}

template <class Layout, class Blend>
void LinearRowPass(const typename Blend::In* row, int count, const std::int32_t* offsets,
                   const typename Blend::Weight* weights, typename Blend::Out* out) {
  BlendNeighbours<Layout::kChannels, Blend>(row, count, Layout::kStride, offsets, weights, out);
}

template <class Blend>
void LinearRowPassC3(const typename Blend::In* row, int count, int pixelStride,
                     const std::int32_t* offsets, const typename Blend::Weight* weights,
                     typename Blend::Out* out) {
  // A stride other than 3 or 4 counts as 3 for bytes, and as 4 for wider elements.
  constexpr bool kBytes = sizeof(typename Blend::In) == 1;
  if (kBytes ? pixelStride != AC4::kStride : pixelStride == C3::kStride) {
    LinearRowPass<C3, Blend>(row, count, offsets, weights, out);
  } else {
    LinearRowPass<AC4, Blend>(row, count, offsets, weights, out);
  }
}

// Blends two row buffers into `count` destination pixels. Packed rows of any layout count as C1.
template <class Layout, class Blend>
void LinearColumnPass(typename Blend::Out* dst, int count, typename Blend::Weight weight,
                      const typename Blend::In* upper, const typename Blend::In* lower) {
  for (int x = 0; x < count; ++x) {
    for (int c = 0; c < Layout::kChannels; ++c) {
      dst[x * Layout::kStride + c] = Blend::Of(*upper++, *lower++, weight);
    }
  }
}

// The passes of one interior kernel.
template <class RowBlend, class ColumnBlend, class ColumnBlendAC4 = ColumnBlend>
struct LinearPasses {
  using Element = typename RowBlend::In;
  using Value = typename RowBlend::Out;
  using ColumnWeight = typename RowBlend::Weight;
  using RowWeight = std::conditional_t<std::is_integral_v<Value>, std::uint16_t, Value>;

  static constexpr auto& kRowC1 = LinearRowPass<C1, RowBlend>;
  static constexpr auto& kRowC3 = LinearRowPassC3<RowBlend>;
  static constexpr auto& kRowC4 = LinearRowPass<C4, RowBlend>;
  static constexpr auto& kColumn = LinearColumnPass<C1, ColumnBlend>;
  static constexpr auto& kColumnAC4 = LinearColumnPass<AC4, ColumnBlendAC4>;
};

}  // namespace pix
