// The six-tap kernels of the x87 table that clamp their own taps.
#pragma once

#include <cstdint>

#include "imaging/core/builds.h"
#include "imaging/resize/unselected/clamped.h"
#include "imaging/resize/x87/six_tap.h"

namespace pix {

using X87ClampedPasses8u = ClampedPasses<X87SixTapArithmetic<std::uint8_t>>;
// All names of one element type draw on the same set of passes, so a change to X87SixTapArithmetic
// reaches the row passes and both kernels together.
PIX_NAME(ResizeSixTapClampedRowPass_8u_C1_X87, kRowC1Of<X87ClampedPasses8u>);
PIX_NAME(ResizeSixTapClampedRowPass_8u_C3_X87, kRowC3Of<X87ClampedPasses8u>);
PIX_NAME(ResizeSixTapClampedRowPass_8u_C4_X87, kRowC4Of<X87ClampedPasses8u>);
// Three row passes but two kernels: one kernel serves C1 alone, and the other serves both C3 and
// C4.
PIX_NAME(ResizeLanczosClamped_8u_C1_X87, ClampedKernel<Serves::kC1, X87ClampedPasses8u>);
PIX_NAME(ResizeLanczosClamped_8u_C3C4_X87, ClampedKernel<Serves::kC3C4, X87ClampedPasses8u>);

using X87ClampedPasses16u = ClampedPasses<X87SixTapArithmetic<std::uint16_t>>;
PIX_NAME(ResizeSixTapClampedRowPass_16u_C1_X87, kRowC1Of<X87ClampedPasses16u>);
PIX_NAME(ResizeSixTapClampedRowPass_16u_C3_X87, kRowC3Of<X87ClampedPasses16u>);
PIX_NAME(ResizeSixTapClampedRowPass_16u_C4_X87, kRowC4Of<X87ClampedPasses16u>);
PIX_NAME(ResizeLanczosClamped_16u_C1_X87, ClampedKernel<Serves::kC1, X87ClampedPasses16u>);
PIX_NAME(ResizeLanczosClamped_16u_C3C4_X87, ClampedKernel<Serves::kC3C4, X87ClampedPasses16u>);

using X87ClampedPasses32f = ClampedPasses<X87SixTapArithmetic<float>>;
// The table lists its clamped kernels as 8u, 16u, 32f, the order used here, and names none for 16s
// or 64f. Another element type would need an entry there as well as its names here.
PIX_NAME(ResizeSixTapClampedRowPass_32f_C1_X87, kRowC1Of<X87ClampedPasses32f>);
PIX_NAME(ResizeSixTapClampedRowPass_32f_C3_X87, kRowC3Of<X87ClampedPasses32f>);
PIX_NAME(ResizeSixTapClampedRowPass_32f_C4_X87, kRowC4Of<X87ClampedPasses32f>);
PIX_NAME(ResizeLanczosClamped_32f_C1_X87, ClampedKernel<Serves::kC1, X87ClampedPasses32f>);
PIX_NAME(ResizeLanczosClamped_32f_C3C4_X87, ClampedKernel<Serves::kC3C4, X87ClampedPasses32f>);

}  // namespace pix
