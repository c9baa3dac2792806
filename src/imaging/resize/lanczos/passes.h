// The six-tap row and column passes of the Lanczos-3 mode.
#pragma once

#include <cstdint>
#include <type_traits>

#include "imaging/core/builds.h"
#include "imaging/resize/weighted/passes.h"

namespace pix {

// A sum that starts from +0 is never -0.
struct PositiveZero {
  // Adding +0 turns -0 into +0 under rounding to nearest and leaves other sums as they are. The
  // argument is ignored, because this term reads no tap.
  static constexpr float Of(auto&&) { return 0; }
};

// Sets the order in which the six terms are added for each layout. Float addition is not
// associative, so another grouping of the same terms can change the last bit: OuterTapsFirst adds
// taps 0, 4, 2 and taps 1, 5, 3 apart and then joins the two sums. Only float columns add the +0,
// since an integer result has no signed zero.
template <class T>
struct SixTapArithmetic {
  using Element = T;
  using Wide = float;
  using OuterTapsFirst = Sum<Chain<0, 4, 2>, Chain<1, 5, 3>>;
  using RowC1 = InGroupsOf<2, ByRecordAlignment<OuterTapsFirst, SixEvenThenOdd>, OuterTapsFirst>;
  using RowC3 = SixPairwise;
  using RowC4 = SixPairwise;
  using Column =
      std::conditional_t<std::is_integral_v<T>, SixInTapOrder, Sum<SixInTapOrder, PositiveZero>>;
  using ColumnAC4 = Column;
  using Rounding = BiasInFloat;
};

// RowC3 and Rounding come from the base unchanged. So does ColumnAC4, which the base bound to its
// own Column: it stays the sum in tap order with +0 and does not follow the pairwise Column set
// here.
struct SixTapArithmetic32fAvx : SixTapArithmetic<float> {
  using FirstPairLast = Sum<Chain<2, 3>, Chain<4, 5>, Chain<0, 1>>;
  using RowC1 = InGroupsOf<4, ByIndex<SixPairwise, FirstPairLast>, SixEvenThenOdd>;
  using RowC4 = SixEvenThenOdd;
  using Column = SixPairwise;
};

using SixTapPasses8u = SixTapPasses<SixTapArithmetic<std::uint8_t>>;
using SixTapPasses16u = SixTapPasses<SixTapArithmetic<std::uint16_t>>;
using SixTapPasses16s = SixTapPasses<SixTapArithmetic<std::int16_t>>;
template <PixBuild Build>
using SixTapPasses32f = SixTapPasses<
    std::conditional_t<Build == PixBuildAvx, SixTapArithmetic32fAvx, SixTapArithmetic<float>>>;

PIX_KERNEL(ResizeSixTapRowPass_8u_C1, kRowC1Of, SixTapPasses8u);
PIX_KERNEL(ResizeSixTapRowPass_8u_C3, kRowC3Of, SixTapPasses8u);
PIX_KERNEL(ResizeSixTapRowPass_8u_C4, kRowC4Of, SixTapPasses8u);
PIX_KERNEL(ResizeSixTapColumnPass_8u, kColumnOf, SixTapPasses8u);
PIX_KERNEL(ResizeSixTapColumnPass_8u_AC4, kColumnAC4Of, SixTapPasses8u);

PIX_KERNEL(ResizeSixTapRowPass_16u_C1, kRowC1Of, SixTapPasses16u);
PIX_KERNEL(ResizeSixTapRowPass_16u_C3, kRowC3Of, SixTapPasses16u);
PIX_KERNEL(ResizeSixTapRowPass_16u_C4, kRowC4Of, SixTapPasses16u);
PIX_KERNEL(ResizeSixTapColumnPass_16u, kColumnOf, SixTapPasses16u);
PIX_KERNEL(ResizeSixTapColumnPass_16u_AC4, kColumnAC4Of, SixTapPasses16u);

PIX_KERNEL(ResizeSixTapRowPass_16s_C1, kRowC1Of, SixTapPasses16s);
PIX_KERNEL(ResizeSixTapRowPass_16s_C3, kRowC3Of, SixTapPasses16s);
PIX_KERNEL(ResizeSixTapRowPass_16s_C4, kRowC4Of, SixTapPasses16s);
PIX_KERNEL(ResizeSixTapColumnPass_16s, kColumnOf, SixTapPasses16s);
PIX_KERNEL(ResizeSixTapColumnPass_16s_AC4, kColumnAC4Of, SixTapPasses16s);

// The float kernels take the template over builds instead of one fixed set of passes, because
// their order of addition depends on the build.
PIX_KERNEL_BY(SixTapPasses32f, ResizeSixTapRowPass_32f_C1, kRowC1Of);
PIX_KERNEL_BY(SixTapPasses32f, ResizeSixTapRowPass_32f_C3, kRowC3Of);
PIX_KERNEL_BY(SixTapPasses32f, ResizeSixTapRowPass_32f_C4, kRowC4Of);
PIX_KERNEL_BY(SixTapPasses32f, ResizeSixTapColumnPass_32f, kColumnOf);
PIX_KERNEL_BY(SixTapPasses32f, ResizeSixTapColumnPass_32f_AC4, kColumnAC4Of);

}  // namespace pix
