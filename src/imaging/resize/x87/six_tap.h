// The six-tap interior kernels of the x87 table.
#pragma once

#include <cstdint>

#include "imaging/core/builds.h"
#include "imaging/resize/interior.h"
#include "imaging/resize/weighted/passes.h"
#include "imaging/resize/x87/precision.h"

namespace pix {

// The chain adds taps 1 to 5 and then tap 0. X87Arithmetic picks it for int16_t columns and uses
// SixInTapOrder elsewhere. The order matters because floating-point addition is not associative:
// in double, the terms 1, 2^53, -2^53 and three zeros give 0 when added in order, but 1 when the
// first is added last.
template <class T>
using X87SixTapArithmetic = X87Arithmetic<T, SixInTapOrder, Chain<1, 2, 3, 4, 5, 0>>;

using X87SixTapPasses8u = SixTapPasses<X87SixTapArithmetic<std::uint8_t>>;
// The row and column kernels are named for their six taps and the interiors for Lanczos, but all
// are built from one passes type and so share its order and rounding.
PIX_NAME(ResizeSixTapRowPass_8u_C1_X87, kRowC1Of<X87SixTapPasses8u>);
PIX_NAME(ResizeSixTapRowPass_8u_C3_X87, kRowC3Of<X87SixTapPasses8u>);
PIX_NAME(ResizeSixTapRowPass_8u_C4_X87, kRowC4Of<X87SixTapPasses8u>);
PIX_NAME(ResizeSixTapColumnPass_8u_X87, kColumnOf<X87SixTapPasses8u>);
PIX_NAME(ResizeSixTapColumnPass_8u_AC4_X87, kColumnAC4Of<X87SixTapPasses8u>);
PIX_NAME(ResizeLanczosInterior_8u_C1_X87, SixTapInterior<Serves::kC1, X87SixTapPasses8u>);
PIX_NAME(ResizeLanczosInterior_8u_C3C4_X87, SixTapInterior<Serves::kC3C4, X87SixTapPasses8u>);

using X87SixTapPasses16u = SixTapPasses<X87SixTapArithmetic<std::uint16_t>>;
// The test in X87Arithmetic is for exactly int16_t, so unsigned 16-bit columns stay in tap order.
PIX_NAME(ResizeSixTapRowPass_16u_C1_X87, kRowC1Of<X87SixTapPasses16u>);
PIX_NAME(ResizeSixTapRowPass_16u_C3_X87, kRowC3Of<X87SixTapPasses16u>);
PIX_NAME(ResizeSixTapRowPass_16u_C4_X87, kRowC4Of<X87SixTapPasses16u>);
PIX_NAME(ResizeSixTapColumnPass_16u_X87, kColumnOf<X87SixTapPasses16u>);
PIX_NAME(ResizeSixTapColumnPass_16u_AC4_X87, kColumnAC4Of<X87SixTapPasses16u>);
PIX_NAME(ResizeLanczosInterior_16u_C1_X87, SixTapInterior<Serves::kC1, X87SixTapPasses16u>);
PIX_NAME(ResizeLanczosInterior_16u_C3C4_X87, SixTapInterior<Serves::kC3C4, X87SixTapPasses16u>);

using X87SixTapPasses16s = SixTapPasses<X87SixTapArithmetic<std::int16_t>>;
// Signed rows still add in tap order; the exception covers columns alone.
PIX_NAME(ResizeSixTapRowPass_16s_C1_X87, kRowC1Of<X87SixTapPasses16s>);
PIX_NAME(ResizeSixTapRowPass_16s_C3_X87, kRowC3Of<X87SixTapPasses16s>);
PIX_NAME(ResizeSixTapRowPass_16s_C4_X87, kRowC4Of<X87SixTapPasses16s>);
// Here the sum runs 1, 2, 3, 4, 5, 0. ColumnAC4 is an alias of Column, so the AC4 pass below
// follows the same order.
PIX_NAME(ResizeSixTapColumnPass_16s_X87, kColumnOf<X87SixTapPasses16s>);
PIX_NAME(ResizeSixTapColumnPass_16s_AC4_X87, kColumnAC4Of<X87SixTapPasses16s>);
PIX_NAME(ResizeLanczosInterior_16s_C1_X87, SixTapInterior<Serves::kC1, X87SixTapPasses16s>);
PIX_NAME(ResizeLanczosInterior_16s_C3C4_X87, SixTapInterior<Serves::kC3C4, X87SixTapPasses16s>);

using X87SixTapPasses32f = SixTapPasses<X87SixTapArithmetic<float>>;
// Float sums are held in double, in tap order both ways.
PIX_NAME(ResizeSixTapRowPass_32f_C1_X87, kRowC1Of<X87SixTapPasses32f>);
PIX_NAME(ResizeSixTapRowPass_32f_C3_X87, kRowC3Of<X87SixTapPasses32f>);
PIX_NAME(ResizeSixTapRowPass_32f_C4_X87, kRowC4Of<X87SixTapPasses32f>);
PIX_NAME(ResizeSixTapColumnPass_32f_X87, kColumnOf<X87SixTapPasses32f>);
PIX_NAME(ResizeSixTapColumnPass_32f_AC4_X87, kColumnAC4Of<X87SixTapPasses32f>);
PIX_NAME(ResizeLanczosInterior_32f_C1_X87, SixTapInterior<Serves::kC1, X87SixTapPasses32f>);
PIX_NAME(ResizeLanczosInterior_32f_C3C4_X87, SixTapInterior<Serves::kC3C4, X87SixTapPasses32f>);

using X87SixTapPasses64f = SixTapPasses<X87SixTapArithmetic<double>>;
// The wide type is long double here, so the sums can depend on the x87 precision control of the
// calling thread, unlike those of the narrower types above.
PIX_NAME(ResizeSixTapRowPass_64f_C1_X87, kRowC1Of<X87SixTapPasses64f>);
PIX_NAME(ResizeSixTapRowPass_64f_C3_X87, kRowC3Of<X87SixTapPasses64f>);
PIX_NAME(ResizeSixTapRowPass_64f_C4_X87, kRowC4Of<X87SixTapPasses64f>);
PIX_NAME(ResizeSixTapColumnPass_64f_X87, kColumnOf<X87SixTapPasses64f>);
PIX_NAME(ResizeSixTapColumnPass_64f_AC4_X87, kColumnAC4Of<X87SixTapPasses64f>);
PIX_NAME(ResizeLanczosInterior_64f_C1_X87, SixTapInterior<Serves::kC1, X87SixTapPasses64f>);
PIX_NAME(ResizeLanczosInterior_64f_C3C4_X87, SixTapInterior<Serves::kC3C4, X87SixTapPasses64f>);

}  // namespace pix
