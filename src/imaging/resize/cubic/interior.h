// The cubic kernels for the pixels whose taps all lie inside the source.
#pragma once

#include "imaging/core/builds.h"
#include "imaging/resize/cubic/passes.h"
#include "imaging/resize/interior.h"
#include "imaging/resize/kernel_table.h"

namespace pix {

// The integer kernels use the same passes in every build. Only the float kernels below choose
// theirs by build, because the AVX build adds the taps of four-channel rows in another order.
PIX_KERNEL(ResizeCubicInterior_8u_C3C4, FourTapInterior, Serves::kC3C4, CubicPasses8u);
PIX_KERNEL(ResizeCubicInterior_16u_C3C4, FourTapInterior, Serves::kC3C4, CubicPasses16u);
PIX_KERNEL(ResizeCubicInterior_16s_C3C4, FourTapInterior, Serves::kC3C4, CubicPasses16s);
PIX_KERNEL_BY(CubicPasses32f, ResizeCubicInterior_32f_C3C4, FourTapInterior, Serves::kC3C4);

PIX_KERNEL(ResizeCubicInterior_8u_C1, FourTapInterior, Serves::kC1, CubicPasses8u);
PIX_KERNEL(ResizeCubicInterior_16u_C1, FourTapInterior, Serves::kC1, CubicPasses16u);
PIX_KERNEL(ResizeCubicInterior_16s_C1, FourTapInterior, Serves::kC1, CubicPasses16s);
PIX_KERNEL_BY(CubicPasses32f, ResizeCubicInterior_32f_C1, FourTapInterior, Serves::kC1);

// Sets only the two cubic entries of the table and leaves the rest as they were.
template <PixBuild Build>
constexpr void AddCubicKernels(KernelTable& table) {
  // The order is 8u, 16u, 32f, 16s, which differs from that of the declarations above; a new entry
  // must follow the table's order.
  table.cubicC3C4 = {
      PIX_TWIN(Build, ResizeCubicInterior_8u_C3C4), PIX_TWIN(Build, ResizeCubicInterior_16u_C3C4),
      PIX_TWIN(Build, ResizeCubicInterior_32f_C3C4), PIX_TWIN(Build, ResizeCubicInterior_16s_C3C4)};
  table.cubicC1 = {
      PIX_TWIN(Build, ResizeCubicInterior_8u_C1), PIX_TWIN(Build, ResizeCubicInterior_16u_C1),
      PIX_TWIN(Build, ResizeCubicInterior_32f_C1), PIX_TWIN(Build, ResizeCubicInterior_16s_C1)};
}

}  // namespace pix
