// The cubic interior kernels of the x87 table.
#pragma once

#include <cstdint>

#include "imaging/core/builds.h"
#include "imaging/resize/interior.h"
#include "imaging/resize/weighted/passes.h"
#include "imaging/resize/x87/precision.h"

namespace pix {

// Both orders chain the four terms, but the second adds tap 0 last. That matters because rounding
// makes a sum depend on its order: in float, the terms 16777216, 1, 1, 0 give 16777216 in tap
// order, yet 16777218 when the two ones are added first. The five element types below share these
// orders, so an edit here can change the last bits of them all.
template <class T>
using X87CubicArithmetic = X87Arithmetic<T, FourInTapOrder, Chain<1, 2, 3, 0>>;

using X87CubicPasses8u = FourTapPasses<X87CubicArithmetic<std::uint8_t>>;
PIX_NAME(ResizeCubicRowPass_8u_C1_X87, kRowC1Of<X87CubicPasses8u>);
// The C3 row pass also takes the pixel stride: 3 selects the packed layout, anything else the one
// with a gap. Its output has no gaps either way.
PIX_NAME(ResizeCubicRowPass_8u_C3_X87, kRowC3Of<X87CubicPasses8u>);
// Offsets count elements and point at tap 1. For offset 40 a C4 pixel reads elements 36 to 51,
// with no check against the row's ends, so only interior positions may come here.
PIX_NAME(ResizeCubicRowPass_8u_C4_X87, kRowC4Of<X87CubicPasses8u>);
PIX_NAME(ResizeCubicColumnPass_8u_X87, kColumnOf<X87CubicPasses8u>);
// Packed pixels go through the plain column pass as if they had one channel. This one is for
// destinations with a gap, which it steps over and leaves unwritten.
PIX_NAME(ResizeCubicColumnPass_8u_AC4_X87, kColumnAC4Of<X87CubicPasses8u>);
PIX_NAME(ResizeCubicInterior_8u_C1_X87, FourTapInterior<Serves::kC1, X87CubicPasses8u>);
PIX_NAME(ResizeCubicInterior_8u_C3C4_X87, FourTapInterior<Serves::kC3C4, X87CubicPasses8u>);

using X87CubicPasses16u = FourTapPasses<X87CubicArithmetic<std::uint16_t>>;
PIX_NAME(ResizeCubicRowPass_16u_C1_X87, kRowC1Of<X87CubicPasses16u>);
PIX_NAME(ResizeCubicRowPass_16u_C3_X87, kRowC3Of<X87CubicPasses16u>);
PIX_NAME(ResizeCubicRowPass_16u_C4_X87, kRowC4Of<X87CubicPasses16u>);
PIX_NAME(ResizeCubicColumnPass_16u_X87, kColumnOf<X87CubicPasses16u>);
PIX_NAME(ResizeCubicColumnPass_16u_AC4_X87, kColumnAC4Of<X87CubicPasses16u>);
PIX_NAME(ResizeCubicInterior_16u_C1_X87, FourTapInterior<Serves::kC1, X87CubicPasses16u>);
PIX_NAME(ResizeCubicInterior_16u_C3C4_X87, FourTapInterior<Serves::kC3C4, X87CubicPasses16u>);

using X87CubicPasses16s = FourTapPasses<X87CubicArithmetic<std::int16_t>>;
PIX_NAME(ResizeCubicRowPass_16s_C1_X87, kRowC1Of<X87CubicPasses16s>);
PIX_NAME(ResizeCubicRowPass_16s_C3_X87, kRowC3Of<X87CubicPasses16s>);
PIX_NAME(ResizeCubicRowPass_16s_C4_X87, kRowC4Of<X87CubicPasses16s>);
PIX_NAME(ResizeCubicColumnPass_16s_X87, kColumnOf<X87CubicPasses16s>);
PIX_NAME(ResizeCubicColumnPass_16s_AC4_X87, kColumnAC4Of<X87CubicPasses16s>);
PIX_NAME(ResizeCubicInterior_16s_C1_X87, FourTapInterior<Serves::kC1, X87CubicPasses16s>);
// In the table the 16s kernels come fourth, after 32f, and not third as here.
PIX_NAME(ResizeCubicInterior_16s_C3C4_X87, FourTapInterior<Serves::kC3C4, X87CubicPasses16s>);

using X87CubicPasses32f = FourTapPasses<X87CubicArithmetic<float>>;
PIX_NAME(ResizeCubicRowPass_32f_C1_X87, kRowC1Of<X87CubicPasses32f>);
PIX_NAME(ResizeCubicRowPass_32f_C3_X87, kRowC3Of<X87CubicPasses32f>);
PIX_NAME(ResizeCubicRowPass_32f_C4_X87, kRowC4Of<X87CubicPasses32f>);
PIX_NAME(ResizeCubicColumnPass_32f_X87, kColumnOf<X87CubicPasses32f>);
PIX_NAME(ResizeCubicColumnPass_32f_AC4_X87, kColumnAC4Of<X87CubicPasses32f>);
PIX_NAME(ResizeCubicInterior_32f_C1_X87, FourTapInterior<Serves::kC1, X87CubicPasses32f>);
PIX_NAME(ResizeCubicInterior_32f_C3C4_X87, FourTapInterior<Serves::kC3C4, X87CubicPasses32f>);

using X87CubicPasses64f = FourTapPasses<X87CubicArithmetic<double>>;
PIX_NAME(ResizeCubicRowPass_64f_C1_X87, kRowC1Of<X87CubicPasses64f>);
PIX_NAME(ResizeCubicRowPass_64f_C3_X87, kRowC3Of<X87CubicPasses64f>);
PIX_NAME(ResizeCubicRowPass_64f_C4_X87, kRowC4Of<X87CubicPasses64f>);
PIX_NAME(ResizeCubicColumnPass_64f_X87, kColumnOf<X87CubicPasses64f>);
PIX_NAME(ResizeCubicColumnPass_64f_AC4_X87, kColumnAC4Of<X87CubicPasses64f>);
PIX_NAME(ResizeCubicInterior_64f_C1_X87, FourTapInterior<Serves::kC1, X87CubicPasses64f>);
// The 64f kernels have table fields of their own, outside the arrays by element type.
PIX_NAME(ResizeCubicInterior_64f_C3C4_X87, FourTapInterior<Serves::kC3C4, X87CubicPasses64f>);

}  // namespace pix
