// The row and column passes of the four cubic modes, which differ only in their weights.
#pragma once

#include <cstdint>
#include <type_traits>

#include "imaging/core/builds.h"
#include "imaging/resize/weighted/passes.h"

namespace pix {

// The choices that FourTapPasses is built from: the type that sums are held in, the order of the
// taps in each pass, and the rounding. The orders are part of the result, because regrouping a
// float sum can change its last bit. Rows of three and four channels pair the outer taps 0 and 3,
// and the inner taps 1 and 2.
template <class T>
struct CubicArithmetic {
  using Element = T;
  using Wide = float;
  using RowC1 = InGroupsOf<4, Pairwise, FourEvenThenOdd>;
  using RowC3 = Sum<Chain<0, 3>, Chain<1, 2>>;
  using RowC4 = RowC3;
  using Column = Pairwise;
  using ColumnAC4 = Pairwise;
  using Rounding = TiesToEven;
};

// Hides the inherited RowC4 and keeps everything else, so only four-channel rows differ from the
// other builds.
struct CubicArithmetic32fAvx : CubicArithmetic<float> {
  using RowC4 = FourEvenThenOdd;
};

// Sums are held in double, since a float would drop the lower bits of the elements. Column and
// Rounding are still inherited.
struct CubicArithmetic64f : CubicArithmetic<double> {
  using Wide = double;
  using RowC1 = FourEvenThenOdd;
  using RowC3 = FourInTapOrder;
  using RowC4 = FourInTapOrder;
  using ColumnAC4 = FourInTapOrder;
};

// Also that of the SSE4.1 and AVX builds.
struct CubicArithmetic64fSsse3 : CubicArithmetic64f {
  using RowC1 = InGroupsOf<2, Pairwise, FourEvenThenOdd>;
};

using CubicPasses8u = FourTapPasses<CubicArithmetic<std::uint8_t>>;
using CubicPasses16u = FourTapPasses<CubicArithmetic<std::uint16_t>>;
using CubicPasses16s = FourTapPasses<CubicArithmetic<std::int16_t>>;
// For floats the AVX build stands apart.
template <PixBuild Build>
using CubicPasses32f = FourTapPasses<
    std::conditional_t<Build == PixBuildAvx, CubicArithmetic32fAvx, CubicArithmetic<float>>>;
// For doubles it is the SSE2 build that stands apart, and only in its single-channel rows.
template <PixBuild Build>
using CubicPasses64f = FourTapPasses<
    std::conditional_t<Build == PixBuildSse2, CubicArithmetic64f, CubicArithmetic64fSsse3>>;

// The 8-bit and 16-bit passes have one arithmetic for all builds, so their tap orders do not
// depend on the build.
PIX_KERNEL(ResizeCubicRowPass_8u_C1, kRowC1Of, CubicPasses8u);
PIX_KERNEL(ResizeCubicRowPass_8u_C3, kRowC3Of, CubicPasses8u);
PIX_KERNEL(ResizeCubicRowPass_8u_C4, kRowC4Of, CubicPasses8u);
PIX_KERNEL(ResizeCubicColumnPass_8u, kColumnOf, CubicPasses8u);
PIX_KERNEL(ResizeCubicColumnPass_8u_AC4, kColumnAC4Of, CubicPasses8u);

PIX_KERNEL(ResizeCubicRowPass_16u_C1, kRowC1Of, CubicPasses16u);
PIX_KERNEL(ResizeCubicRowPass_16u_C3, kRowC3Of, CubicPasses16u);
PIX_KERNEL(ResizeCubicRowPass_16u_C4, kRowC4Of, CubicPasses16u);
PIX_KERNEL(ResizeCubicColumnPass_16u, kColumnOf, CubicPasses16u);
PIX_KERNEL(ResizeCubicColumnPass_16u_AC4, kColumnAC4Of, CubicPasses16u);

PIX_KERNEL(ResizeCubicRowPass_16s_C1, kRowC1Of, CubicPasses16s);
PIX_KERNEL(ResizeCubicRowPass_16s_C3, kRowC3Of, CubicPasses16s);
PIX_KERNEL(ResizeCubicRowPass_16s_C4, kRowC4Of, CubicPasses16s);
PIX_KERNEL(ResizeCubicColumnPass_16s, kColumnOf, CubicPasses16s);
PIX_KERNEL(ResizeCubicColumnPass_16s_AC4, kColumnAC4Of, CubicPasses16s);

// Chosen by build, though only the C4 row pass differs in its arithmetic.
PIX_KERNEL_BY(CubicPasses32f, ResizeCubicRowPass_32f_C1, kRowC1Of);
PIX_KERNEL_BY(CubicPasses32f, ResizeCubicRowPass_32f_C3, kRowC3Of);
PIX_KERNEL_BY(CubicPasses32f, ResizeCubicRowPass_32f_C4, kRowC4Of);
PIX_KERNEL_BY(CubicPasses32f, ResizeCubicColumnPass_32f, kColumnOf);
PIX_KERNEL_BY(CubicPasses32f, ResizeCubicColumnPass_32f_AC4, kColumnAC4Of);

// Chosen by build, though only the C1 row pass differs in its arithmetic.
PIX_KERNEL_BY(CubicPasses64f, ResizeCubicRowPass_64f_C1, kRowC1Of);
PIX_KERNEL_BY(CubicPasses64f, ResizeCubicRowPass_64f_C3, kRowC3Of);
PIX_KERNEL_BY(CubicPasses64f, ResizeCubicRowPass_64f_C4, kRowC4Of);
PIX_KERNEL_BY(CubicPasses64f, ResizeCubicColumnPass_64f, kColumnOf);
PIX_KERNEL_BY(CubicPasses64f, ResizeCubicColumnPass_64f_AC4, kColumnAC4Of);

}  // namespace pix
