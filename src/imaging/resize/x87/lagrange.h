// The Lagrange kernels of the x87 table. They treat every output of a row alike.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "imaging/core/builds.h"
#include "imaging/resize/interior.h"
#include "imaging/resize/unselected/lagrange_passes.h"

namespace pix {

// Most column passes keep their weights in float.
struct WeightsStoredAsFloat : WeightsByDivision<double> {
  // The base works out the weights in double; c1, c2 and c3 are then rounded to float and widened
  // back. The sums that use them still take double operands, but with weights that hold no more
  // than 24 significant bits: 0.1 becomes about 0.1000000015.
  explicit WeightsStoredAsFloat(double t) : WeightsByDivision(t) {
    for (double* weight : {&c1, &c2, &c3}) {
      // Without volatile, GCC 12 vectorises the two conversions into none at all.
      const volatile float stored = static_cast<float>(*weight);
      *weight = stored;
    }
  }
};

// ColumnWeights reaches Column alone. ColumnAC4 takes WeightsStoredAsFloat whatever the argument,
// and both row forms divide in double and keep the result. Each Tail alias names the same form as
// its body, so a pixel's value does not depend on where in the row it falls.
template <class ColumnWeights>
struct X87LagrangeForms {
  using RowC1 = NewtonForm<WeightsByDivision<double>, ScalarRowValue<float>>;
  using RowC1Tail = RowC1;
  using RowC3C4 = NewtonForm<WeightsByDivision<double>, ScalarRowValue<double>>;
  using Column = NewtonForm<ColumnWeights, ScalarColumnValue>;
  using ColumnTail = Column;
  using ColumnAC4 = NewtonForm<WeightsStoredAsFloat, ScalarColumnValueAC4>;
  using ColumnAC4Tail = ColumnAC4;
};

using X87LagrangePasses8u = LagrangePasses<std::uint8_t, X87LagrangeForms<WeightsStoredAsFloat>>;
using X87LagrangePasses16u = LagrangePasses<std::uint16_t, X87LagrangeForms<WeightsStoredAsFloat>>;
using X87LagrangePasses32f = LagrangePasses<float, X87LagrangeForms<WeightsByDivision<double>>>;

// The interiors are built from the same passes type as the row and column kernels, so a change to
// X87LagrangeForms reaches both.
PIX_NAME(ResizeLagrangeRowPass_8u_C1_X87, kRowC1Of<X87LagrangePasses8u>);
PIX_NAME(ResizeLagrangeRowPass_8u_C3_X87, kRowC3Of<X87LagrangePasses8u>);
PIX_NAME(ResizeLagrangeRowPass_8u_C4_X87, kRowC4Of<X87LagrangePasses8u>);
PIX_NAME(ResizeLagrangeColumnPass_8u_X87, kColumnOf<X87LagrangePasses8u>);
PIX_NAME(ResizeLagrangeColumnPass_8u_AC4_X87, kColumnAC4Of<X87LagrangePasses8u>);
PIX_NAME(ResizeLagrangeInterior_8u_C1_X87, FourTapInterior<Serves::kC1, X87LagrangePasses8u>);
PIX_NAME(ResizeLagrangeInterior_8u_C3C4_X87, FourTapInterior<Serves::kC3C4, X87LagrangePasses8u>);

// These differ from the 8-bit kernels in the element type alone: the column weights are narrowed
// here too.
PIX_NAME(ResizeLagrangeRowPass_16u_C1_X87, kRowC1Of<X87LagrangePasses16u>);
PIX_NAME(ResizeLagrangeRowPass_16u_C3_X87, kRowC3Of<X87LagrangePasses16u>);
PIX_NAME(ResizeLagrangeRowPass_16u_C4_X87, kRowC4Of<X87LagrangePasses16u>);
PIX_NAME(ResizeLagrangeColumnPass_16u_X87, kColumnOf<X87LagrangePasses16u>);
PIX_NAME(ResizeLagrangeColumnPass_16u_AC4_X87, kColumnAC4Of<X87LagrangePasses16u>);
PIX_NAME(ResizeLagrangeInterior_16u_C1_X87, FourTapInterior<Serves::kC1, X87LagrangePasses16u>);
PIX_NAME(ResizeLagrangeInterior_16u_C3C4_X87, FourTapInterior<Serves::kC3C4, X87LagrangePasses16u>);

// Float images pass WeightsByDivision<double>, so their plain column pass keeps its weights in
// double.
PIX_NAME(ResizeLagrangeRowPass_32f_C1_X87, kRowC1Of<X87LagrangePasses32f>);
PIX_NAME(ResizeLagrangeRowPass_32f_C3_X87, kRowC3Of<X87LagrangePasses32f>);
PIX_NAME(ResizeLagrangeRowPass_32f_C4_X87, kRowC4Of<X87LagrangePasses32f>);
PIX_NAME(ResizeLagrangeColumnPass_32f_X87, kColumnOf<X87LagrangePasses32f>);
// This one still narrows its weights, so it can differ in the last bits from the plain column pass
// on the same data.
PIX_NAME(ResizeLagrangeColumnPass_32f_AC4_X87, kColumnAC4Of<X87LagrangePasses32f>);
PIX_NAME(ResizeLagrangeInterior_32f_C1_X87, FourTapInterior<Serves::kC1, X87LagrangePasses32f>);
PIX_NAME(ResizeLagrangeInterior_32f_C3C4_X87, FourTapInterior<Serves::kC3C4, X87LagrangePasses32f>);

}  // namespace pix
