// The kernels for images of doubles, which the main driver does not take.
#pragma once

#include "imaging/core/builds.h"
#include "imaging/resize/cubic/passes.h"
#include "imaging/resize/interior.h"
#include "imaging/resize/kernel_table.h"
#include "imaging/resize/linear/blends.h"
#include "imaging/resize/linear/passes.h"
#include "imaging/resize/nearest/kernels.h"
#include "imaging/resize/unselected/six_tap_passes_64f.h"

namespace pix {

// Instantiates nearest, linear, cubic and six-tap kernels for double elements and enters them in
// the kernel table. The linear passes use one difference blend for both rows and columns, while
// the cubic and six-tap kernels take their passes from a template chosen by build.
// AddKernelsForDoubles runs once per table with the build as its template argument, and it fills a
// separate member for each kernel instead of a list ordered by element type.
PIX_KERNEL(ResizeNearest_64f_C1, GatherPixels, double, C1);
PIX_KERNEL(ResizeNearest_64f_C3, GatherPixels, double, C3);
PIX_KERNEL(ResizeNearest_64f_C4, GatherPixels, double, C4);

using LinearPasses64f =
    LinearPasses<DifferenceBlend<double, double>, DifferenceBlend<double, double>>;

PIX_KERNEL(ResizeLinearRowPass_64f_C1, kRowC1Of, LinearPasses64f);
PIX_KERNEL(ResizeLinearRowPass_64f_C3, kRowC3Of, LinearPasses64f);
PIX_KERNEL(ResizeLinearRowPass_64f_C4, kRowC4Of, LinearPasses64f);
PIX_KERNEL(ResizeLinearColumnPass_64f, kColumnOf, LinearPasses64f);
PIX_KERNEL(ResizeLinearColumnPass_64f_AC4, kColumnAC4Of, LinearPasses64f);
PIX_KERNEL(ResizeLinearInterior_64f_C1, TwoTapInterior, Serves::kC1, LinearPasses64f);
PIX_KERNEL(ResizeLinearInterior_64f_C3C4, TwoTapInterior, Serves::kC3C4, LinearPasses64f);

// The BY form takes the passes as a template over the build, so one kernel name can have different
// arithmetic in different builds; SixTapPasses64f, for one, sums its rows in another order for
// AVX.
PIX_KERNEL_BY(CubicPasses64f, ResizeCubicInterior_64f_C1, FourTapInterior, Serves::kC1);
PIX_KERNEL_BY(CubicPasses64f, ResizeCubicInterior_64f_C3C4, FourTapInterior, Serves::kC3C4);
PIX_KERNEL_BY(SixTapPasses64f, ResizeLanczosInterior_64f_C1, SixTapInterior, Serves::kC1);
PIX_KERNEL_BY(SixTapPasses64f, ResizeLanczosInterior_64f_C3C4, SixTapInterior, Serves::kC3C4);

template <PixBuild Build>
constexpr void AddKernelsForDoubles(KernelTable& table) {
  // Nearest has separate entries for three and four channels, where the filters below share one
  // C3C4 entry.
  table.nearest64fC1 = PIX_TWIN(Build, ResizeNearest_64f_C1);
  table.nearest64fC3 = PIX_TWIN(Build, ResizeNearest_64f_C3);
  table.nearest64fC4 = PIX_TWIN(Build, ResizeNearest_64f_C4);
  table.linear64fC1 = PIX_TWIN(Build, ResizeLinearInterior_64f_C1);
  table.linear64fC3C4 = PIX_TWIN(Build, ResizeLinearInterior_64f_C3C4);
  table.cubic64fC1 = PIX_TWIN(Build, ResizeCubicInterior_64f_C1);
  table.cubic64fC3C4 = PIX_TWIN(Build, ResizeCubicInterior_64f_C3C4);
  table.lanczos64fC1 = PIX_TWIN(Build, ResizeLanczosInterior_64f_C1);
  table.lanczos64fC3C4 = PIX_TWIN(Build, ResizeLanczosInterior_64f_C3C4);
}

}  // namespace pix
