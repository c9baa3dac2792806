// The weight generators of the four cubic modes.
#pragma once

#include <type_traits>

#include "imaging/core/builds.h"
#include "imaging/resize/cubic/filters.h"
#include "imaging/resize/kernel_table.h"

namespace pix {

template <PixBuild Build>
inline constexpr bool kExpandsFilters = Build == PixBuildAvx;

// Turns each fraction into the weights of the taps -1 to +2. They are not normalised: each filter
// sums to 1 by itself, up to rounding.
template <class Filter, bool Expanded>
void CubicWeights(const float* fractions, int count, ResizeCubicTaps* weights) {
  using Form = std::conditional_t<Expanded, typename Filter::Expanded, Filter>;
  for (int i = 0; i < count; ++i) {
    // The distances are formed in single precision and only then widened.
    const float firstDistance = -1 - fractions[i];
    for (int tap = 0; tap < 4; ++tap) {
      const float distance = firstDistance + static_cast<float>(tap);
      weights[i][tap] = static_cast<float>(CubicWeight<Form>(distance));
    }
  }
}

PIX_KERNEL_BY(kExpandsFilters, ResizeCubicWeightsLagrange, CubicWeights, LagrangeFilter);
PIX_KERNEL_BY(kExpandsFilters, ResizeCubicWeightsBSpline, CubicWeights, BSplineFilter);
PIX_KERNEL_BY(kExpandsFilters, ResizeCubicWeightsCatmullRom, CubicWeights, CatmullRomFilter);
PIX_KERNEL_BY(kExpandsFilters, ResizeCubicWeightsB05C03, CubicWeights, B05C03Filter);

}  // namespace pix
