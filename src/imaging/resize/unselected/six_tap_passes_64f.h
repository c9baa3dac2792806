// The six-tap row and column passes for 64-bit float images.
#pragma once

#include <type_traits>

#include "imaging/core/builds.h"
#include "imaging/resize/weighted/passes.h"

namespace pix {

// Chooses the order in which six-tap sums of doubles are added, for each kind of row and column
// pass. SixTapPasses64f picks one of the two sets by build, and the kernels at the end expose its
// passes. Floating-point addition is not associative, so changing an order can change the last
// bits of the output.
struct SixTapArithmetic64f {
  using Element = double;
  using Wide = double;
  using RowC1 = SixEvenThenOdd;
  using RowC3 = SixInTapOrder;
  using RowC4 = SixInTapOrder;
  using Column = SixPairwise;
  using ColumnAC4 = SixInTapOrder;
  using Rounding = BiasInDouble;
};

// Only the row orders differ for AVX; the column orders and the rounding are inherited.
struct SixTapArithmetic64fAvx : SixTapArithmetic64f {
  using RowC1 = InGroupsOf<2, Sum<Chain<0, 4>, Chain<1, 5>, Chain<2, 3>>, SixEvenThenOdd>;
  using RowC3 = SixPairwise;
  using RowC4 = SixPairwise;
};

template <PixBuild Build>
using SixTapPasses64f = SixTapPasses<
    std::conditional_t<Build == PixBuildAvx, SixTapArithmetic64fAvx, SixTapArithmetic64f>>;

PIX_KERNEL_BY(SixTapPasses64f, ResizeSixTapRowPass_64f_C1, kRowC1Of);
PIX_KERNEL_BY(SixTapPasses64f, ResizeSixTapRowPass_64f_C3, kRowC3Of);
PIX_KERNEL_BY(SixTapPasses64f, ResizeSixTapRowPass_64f_C4, kRowC4Of);
PIX_KERNEL_BY(SixTapPasses64f, ResizeSixTapColumnPass_64f, kColumnOf);
PIX_KERNEL_BY(SixTapPasses64f, ResizeSixTapColumnPass_64f_AC4, kColumnAC4Of);

}  // namespace pix
