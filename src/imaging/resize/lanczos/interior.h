// The Lanczos-3 kernels for the pixels whose taps all lie inside the source.
#pragma once

#include "imaging/core/builds.h"
#include "imaging/resize/interior.h"
#include "imaging/resize/kernel_table.h"
#include "imaging/resize/lanczos/passes.h"

namespace pix {

PIX_KERNEL(ResizeLanczosInterior_8u_C3C4, SixTapInterior, Serves::kC3C4, SixTapPasses8u);
PIX_KERNEL(ResizeLanczosInterior_16u_C3C4, SixTapInterior, Serves::kC3C4, SixTapPasses16u);
PIX_KERNEL(ResizeLanczosInterior_16s_C3C4, SixTapInterior, Serves::kC3C4, SixTapPasses16s);
// The float passes themselves depend on the build, so they go first, as the selector, instead of
// last as a fixed type.
PIX_KERNEL_BY(SixTapPasses32f, ResizeLanczosInterior_32f_C3C4, SixTapInterior, Serves::kC3C4);

// These use the same passes as the kernels above. Serves::kC1 makes FormatServed drop the stride
// and channel count that the caller gives.
PIX_KERNEL(ResizeLanczosInterior_8u_C1, SixTapInterior, Serves::kC1, SixTapPasses8u);
PIX_KERNEL(ResizeLanczosInterior_16u_C1, SixTapInterior, Serves::kC1, SixTapPasses16u);
PIX_KERNEL(ResizeLanczosInterior_16s_C1, SixTapInterior, Serves::kC1, SixTapPasses16s);
PIX_KERNEL_BY(SixTapPasses32f, ResizeLanczosInterior_32f_C1, SixTapInterior, Serves::kC1);

// Leaves the two slots for doubles, lanczos64fC1 and lanczos64fC3C4, untouched.
template <PixBuild Build>
constexpr void AddLanczosKernels(KernelTable& table) {
  // The slots go 8u, 16u, 32f, 16s, unlike the declarations above, where 16s precedes 32f. Each
  // slot has its own pointer type, so a wrong order does not compile.
  table.lanczosC3C4 = {PIX_TWIN(Build, ResizeLanczosInterior_8u_C3C4),
                       PIX_TWIN(Build, ResizeLanczosInterior_16u_C3C4),
                       PIX_TWIN(Build, ResizeLanczosInterior_32f_C3C4),
                       PIX_TWIN(Build, ResizeLanczosInterior_16s_C3C4)};
  table.lanczosC1 = {
      PIX_TWIN(Build, ResizeLanczosInterior_8u_C1), PIX_TWIN(Build, ResizeLanczosInterior_16u_C1),
      PIX_TWIN(Build, ResizeLanczosInterior_32f_C1), PIX_TWIN(Build, ResizeLanczosInterior_16s_C1)};
}

}  // namespace pix
