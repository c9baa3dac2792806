// The Lagrange cubic kernels that take fractions and need no table of weights.
#pragma once

#include <cstdint>

#include "imaging/core/builds.h"
#include "imaging/resize/interior.h"
#include "imaging/resize/kernel_table.h"
#include "imaging/resize/unselected/lagrange_passes.h"

namespace pix {

// Values in whole groups of four round in float and multiply by a third that is not quite one, so
// the same samples can give a result one level apart in the tail of a row.
struct LagrangeForms {
  using RowC1 = NewtonForm<WeightsScalingFraction, FourWideRowValue>;
  using RowC1Tail = NewtonForm<WeightsByDivision<float>, ScalarRowValue<float>>;
  using RowC3C4 = NewtonForm<WeightsScalingFraction, FourWideRowValue>;
  using Column = NewtonForm<WeightsScalingFraction, FourWideColumnValue, BiasInFloat>;
  using ColumnTail = NewtonForm<WeightsByDivision<float>, ScalarColumnValue>;
  using ColumnAC4 = Column;
  using ColumnAC4Tail = ColumnTail;
};

// Floats have a one-channel row form of their own, and no groups in an AC4 column pass.
struct LagrangeForms32f : LagrangeForms {
  using RowC1 = NewtonForm<WeightsScalingC2, FourWideRowValue>;
  using ColumnAC4 = NewtonForm<WeightsByDivision<float>, ScalarColumnValueAC4>;
  using ColumnAC4Tail = ColumnAC4;
};

using LagrangePasses8u = LagrangePasses<std::uint8_t, LagrangeForms>;
using LagrangePasses16u = LagrangePasses<std::uint16_t, LagrangeForms>;
using LagrangePasses32f = LagrangePasses<float, LagrangeForms32f>;

// The loop applies the grouped form to every output and has no tail. To match the row pass, call
// it with a multiple of four only: for 10 outputs the pass gives 8 to this form and 2 to
// RowC1Tail.
PIX_KERNEL(ResizeLagrangeRowLoop_8u_C1, LagrangeRowLoop, std::uint8_t, C1, LagrangeForms::RowC1);
PIX_KERNEL(ResizeLagrangeColumnLoop_8u, LagrangeColumnLoop, std::uint8_t, C1,
           LagrangeForms::Column);
// The count is of buffer values, not pixels. With three channels in a stride of four, value 7
// lands on element 7 / 3 * 4 + 7 % 3 = 9, and the fourth element of each pixel is left as it was.
PIX_KERNEL(ResizeLagrangeColumnLoop_8u_AC4, LagrangeColumnLoop, std::uint8_t, AC4,
           LagrangeForms::ColumnAC4);
PIX_KERNEL(ResizeLagrangeRowPass_8u_C1, kRowC1Of, LagrangePasses8u);
// Unlike the C1 pass, the C3 and C4 passes use one form for the whole row, so their results do not
// depend on where a pixel falls in a group.
PIX_KERNEL(ResizeLagrangeRowPass_8u_C3, kRowC3Of, LagrangePasses8u);
PIX_KERNEL(ResizeLagrangeRowPass_8u_C4, kRowC4Of, LagrangePasses8u);
PIX_KERNEL(ResizeLagrangeColumnPass_8u, kColumnOf, LagrangePasses8u);
// The split into groups counts values, so it can fall inside a pixel. A width of 3 gives 9 values:
// 8 take the grouped form and the last channel of the third pixel takes the tail form.
PIX_KERNEL(ResizeLagrangeColumnPass_8u_AC4, kColumnAC4Of, LagrangePasses8u);
PIX_KERNEL(ResizeLagrangeInterior_8u_C1, FourTapInterior, Serves::kC1, LagrangePasses8u);
PIX_KERNEL(ResizeLagrangeInterior_8u_C3C4, FourTapInterior, Serves::kC3C4, LagrangePasses8u);

// The 16-bit kernels share LagrangeForms with the 8-bit ones, so a change to a form there alters
// both.
PIX_KERNEL(ResizeLagrangeRowLoop_16u_C1, LagrangeRowLoop, std::uint16_t, C1, LagrangeForms::RowC1);
PIX_KERNEL(ResizeLagrangeColumnLoop_16u, LagrangeColumnLoop, std::uint16_t, C1,
           LagrangeForms::Column);
PIX_KERNEL(ResizeLagrangeColumnLoop_16u_AC4, LagrangeColumnLoop, std::uint16_t, AC4,
           LagrangeForms::ColumnAC4);
PIX_KERNEL(ResizeLagrangeRowPass_16u_C1, kRowC1Of, LagrangePasses16u);
PIX_KERNEL(ResizeLagrangeRowPass_16u_C3, kRowC3Of, LagrangePasses16u);
PIX_KERNEL(ResizeLagrangeRowPass_16u_C4, kRowC4Of, LagrangePasses16u);
PIX_KERNEL(ResizeLagrangeColumnPass_16u, kColumnOf, LagrangePasses16u);
PIX_KERNEL(ResizeLagrangeColumnPass_16u_AC4, kColumnAC4Of, LagrangePasses16u);
PIX_KERNEL(ResizeLagrangeInterior_16u_C1, FourTapInterior, Serves::kC1, LagrangePasses16u);
PIX_KERNEL(ResizeLagrangeInterior_16u_C3C4, FourTapInterior, Serves::kC3C4, LagrangePasses16u);

// The forms must come from LagrangeForms32f: LagrangeForms::RowC1 would compile as well, but it
// scales the other factor of c3 and can round differently from the float row pass.
PIX_KERNEL(ResizeLagrangeRowLoop_32f_C1, LagrangeRowLoop, float, C1, LagrangeForms32f::RowC1);
PIX_KERNEL(ResizeLagrangeColumnLoop_32f, LagrangeColumnLoop, float, C1, LagrangeForms32f::Column);
PIX_KERNEL(ResizeLagrangeRowPass_32f_C1, kRowC1Of, LagrangePasses32f);
PIX_KERNEL(ResizeLagrangeRowPass_32f_C3, kRowC3Of, LagrangePasses32f);
PIX_KERNEL(ResizeLagrangeRowPass_32f_C4, kRowC4Of, LagrangePasses32f);
PIX_KERNEL(ResizeLagrangeColumnPass_32f, kColumnOf, LagrangePasses32f);
// The pass still splits at a multiple of four, but ColumnAC4 and its tail are the same form for
// floats, so the split does not show in the result.
PIX_KERNEL(ResizeLagrangeColumnPass_32f_AC4, kColumnAC4Of, LagrangePasses32f);
PIX_KERNEL(ResizeLagrangeInterior_32f_C1, FourTapInterior, Serves::kC1, LagrangePasses32f);
PIX_KERNEL(ResizeLagrangeInterior_32f_C3C4, FourTapInterior, Serves::kC3C4, LagrangePasses32f);

// Every build has the same ones.
constexpr void AddLagrangeKernels(KernelTable& table) {
  // The order is 8u, 16u, 32f. Only the interior kernels are entered; the loops and passes are
  // reached by name.
  table.lagrangeC3C4 = {ResizeLagrangeInterior_8u_C3C4, ResizeLagrangeInterior_16u_C3C4,
                        ResizeLagrangeInterior_32f_C3C4};
  table.lagrangeC1 = {ResizeLagrangeInterior_8u_C1, ResizeLagrangeInterior_16u_C1,
                      ResizeLagrangeInterior_32f_C1};
}

}  // namespace pix
