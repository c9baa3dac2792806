// The linear kernels of the x87 table. The fixed-point ones give what their SSE2 twins give.
#pragma once

#include <cstdint>

#include "imaging/core/builds.h"
#include "imaging/resize/interior.h"
#include "imaging/resize/unselected/alt_linear.h"
#include "imaging/resize/x87/precision.h"

namespace pix {

// The first two arguments are the element type and RealFor<T>, and the column blend below takes
// them the other way round, because the column pass works on what the row pass left and ends in T
// again. The last argument is the type of the intermediates: long double when T is double,
// otherwise double.
template <class T>
using X87RowBlend = DifferenceBlend<T, RealFor<T>, BiasInDouble, X87Real<T>>;
// Both blends take the same X87Real<T>. Widening one and not the other would make the two
// directions round differently.
template <class T>
using X87LinearPasses =
    LinearPasses<X87RowBlend<T>, DifferenceBlend<RealFor<T>, T, BiasInDouble, X87Real<T>>>;

using X87LinearPasses8u = LinearPasses<RowBlend8u, ColumnBlend8u>;
using X87LinearPasses16u = X87LinearPasses<std::uint16_t>;
using X87LinearPasses16s = X87LinearPasses<std::int16_t>;
using X87LinearPasses32f = X87LinearPasses<float>;
using X87LinearPasses64f = X87LinearPasses<double>;
using X87AltLinearPasses32f = LinearPasses<X87RowBlend<float>, TwoWeightBlend<X87Real<float>>>;

// The 8-bit passes are built from RowBlend8u and ColumnBlend8u, not from X87LinearPasses, so a
// change to X87RowBlend or X87Real leaves them as they are.
PIX_NAME(ResizeLinearRowPass_8u_C1_X87, kRowC1Of<X87LinearPasses8u>);
PIX_NAME(ResizeLinearRowPass_8u_C3_X87, kRowC3Of<X87LinearPasses8u>);
PIX_NAME(ResizeLinearRowPass_8u_C4_X87, kRowC4Of<X87LinearPasses8u>);
PIX_NAME(ResizeLinearColumnPass_8u_X87, kColumnOf<X87LinearPasses8u>);
PIX_NAME(ResizeLinearColumnPass_8u_AC4_X87, kColumnAC4Of<X87LinearPasses8u>);
// The 8-bit interiors carry Alt in their names, yet they use the same passes type as the row and
// column kernels above.
PIX_NAME(ResizeLinearInteriorAlt_8u_C1_X87, TwoTapInterior<Serves::kC1, X87LinearPasses8u>);
PIX_NAME(ResizeLinearInteriorAlt_8u_C3C4_X87, TwoTapInterior<Serves::kC3C4, X87LinearPasses8u>);

// For 16-bit elements X87Real gives double, and BiasInDouble is the rounding in both directions.
PIX_NAME(ResizeLinearRowPass_16u_C1_X87, kRowC1Of<X87LinearPasses16u>);
PIX_NAME(ResizeLinearRowPass_16u_C3_X87, kRowC3Of<X87LinearPasses16u>);
PIX_NAME(ResizeLinearRowPass_16u_C4_X87, kRowC4Of<X87LinearPasses16u>);
PIX_NAME(ResizeLinearColumnPass_16u_X87, kColumnOf<X87LinearPasses16u>);
PIX_NAME(ResizeLinearColumnPass_16u_AC4_X87, kColumnAC4Of<X87LinearPasses16u>);
PIX_NAME(ResizeLinearInterior_16u_C1_X87, TwoTapInterior<Serves::kC1, X87LinearPasses16u>);
PIX_NAME(ResizeLinearInterior_16u_C3C4_X87, TwoTapInterior<Serves::kC3C4, X87LinearPasses16u>);

// Signed elements take the same blends as unsigned ones. The special order that X87Arithmetic
// gives to signed columns plays no part here, since these passes do not use it.
PIX_NAME(ResizeLinearRowPass_16s_C1_X87, kRowC1Of<X87LinearPasses16s>);
PIX_NAME(ResizeLinearRowPass_16s_C3_X87, kRowC3Of<X87LinearPasses16s>);
PIX_NAME(ResizeLinearRowPass_16s_C4_X87, kRowC4Of<X87LinearPasses16s>);
PIX_NAME(ResizeLinearColumnPass_16s_X87, kColumnOf<X87LinearPasses16s>);
PIX_NAME(ResizeLinearColumnPass_16s_AC4_X87, kColumnAC4Of<X87LinearPasses16s>);
PIX_NAME(ResizeLinearInterior_16s_C1_X87, TwoTapInterior<Serves::kC1, X87LinearPasses16s>);
PIX_NAME(ResizeLinearInterior_16s_C3C4_X87, TwoTapInterior<Serves::kC3C4, X87LinearPasses16s>);

// RealFor<float> sits between the two passes, while the blending inside each is done in double.
PIX_NAME(ResizeLinearRowPass_32f_C1_X87, kRowC1Of<X87LinearPasses32f>);
PIX_NAME(ResizeLinearRowPass_32f_C3_X87, kRowC3Of<X87LinearPasses32f>);
PIX_NAME(ResizeLinearRowPass_32f_C4_X87, kRowC4Of<X87LinearPasses32f>);
PIX_NAME(ResizeLinearColumnPass_32f_X87, kColumnOf<X87LinearPasses32f>);
PIX_NAME(ResizeLinearColumnPass_32f_AC4_X87, kColumnAC4Of<X87LinearPasses32f>);
PIX_NAME(ResizeLinearInterior_32f_C1_X87, TwoTapInterior<Serves::kC1, X87LinearPasses32f>);
PIX_NAME(ResizeLinearInterior_32f_C3C4_X87, TwoTapInterior<Serves::kC3C4, X87LinearPasses32f>);

// Of the X87LinearPasses types this is the one that selects long double, so its results can change
// with the control word of the calling thread's x87 unit.
PIX_NAME(ResizeLinearRowPass_64f_C1_X87, kRowC1Of<X87LinearPasses64f>);
PIX_NAME(ResizeLinearRowPass_64f_C3_X87, kRowC3Of<X87LinearPasses64f>);
PIX_NAME(ResizeLinearRowPass_64f_C4_X87, kRowC4Of<X87LinearPasses64f>);
PIX_NAME(ResizeLinearColumnPass_64f_X87, kColumnOf<X87LinearPasses64f>);
PIX_NAME(ResizeLinearColumnPass_64f_AC4_X87, kColumnAC4Of<X87LinearPasses64f>);
PIX_NAME(ResizeLinearInterior_64f_C1_X87, TwoTapInterior<Serves::kC1, X87LinearPasses64f>);
PIX_NAME(ResizeLinearInterior_64f_C3C4_X87, TwoTapInterior<Serves::kC3C4, X87LinearPasses64f>);

// These bind AltLinearPasses16u from the unselected kernels as it stands. X87Real is not applied
// to it here, so editing the templates above does not alter this group.
PIX_NAME(ResizeLinearRowPassAlt_16u_C1_X87, kRowC1Of<AltLinearPasses16u>);
PIX_NAME(ResizeLinearRowPassAlt_16u_C3_X87, kRowC3Of<AltLinearPasses16u>);
PIX_NAME(ResizeLinearRowPassAlt_16u_C4_X87, kRowC4Of<AltLinearPasses16u>);
PIX_NAME(ResizeLinearColumnPassAlt_16u_X87, kColumnOf<AltLinearPasses16u>);
PIX_NAME(ResizeLinearColumnPassAlt_16u_AC4_X87, kColumnAC4Of<AltLinearPasses16u>);
PIX_NAME(ResizeLinearInteriorAlt_16u_C1_X87, TwoTapInterior<Serves::kC1, AltLinearPasses16u>);
PIX_NAME(ResizeLinearInteriorAlt_16u_C3C4_X87, TwoTapInterior<Serves::kC3C4, AltLinearPasses16u>);

// The signed group is bound in the same way, to AltLinearPasses16s.
PIX_NAME(ResizeLinearRowPassAlt_16s_C1_X87, kRowC1Of<AltLinearPasses16s>);
PIX_NAME(ResizeLinearRowPassAlt_16s_C3_X87, kRowC3Of<AltLinearPasses16s>);
PIX_NAME(ResizeLinearRowPassAlt_16s_C4_X87, kRowC4Of<AltLinearPasses16s>);
PIX_NAME(ResizeLinearColumnPassAlt_16s_X87, kColumnOf<AltLinearPasses16s>);
PIX_NAME(ResizeLinearColumnPassAlt_16s_AC4_X87, kColumnAC4Of<AltLinearPasses16s>);
PIX_NAME(ResizeLinearInteriorAlt_16s_C1_X87, TwoTapInterior<Serves::kC1, AltLinearPasses16s>);
PIX_NAME(ResizeLinearInteriorAlt_16s_C3C4_X87, TwoTapInterior<Serves::kC3C4, AltLinearPasses16s>);

// No alternative row passes are named for float: X87AltLinearPasses32f has the same
// X87RowBlend<float> as X87LinearPasses32f, and differs in the column blend alone.
PIX_NAME(ResizeLinearColumnPassAlt_32f_X87, kColumnOf<X87AltLinearPasses32f>);
PIX_NAME(ResizeLinearColumnPassAlt_32f_AC4_X87, kColumnAC4Of<X87AltLinearPasses32f>);
// An interior runs both directions, so it needs a version for the alternative column blend even
// though the row blend is shared.
PIX_NAME(ResizeLinearInteriorAlt_32f_C1_X87, TwoTapInterior<Serves::kC1, X87AltLinearPasses32f>);
PIX_NAME(ResizeLinearInteriorAlt_32f_C3C4_X87,
         TwoTapInterior<Serves::kC3C4, X87AltLinearPasses32f>);

}  // namespace pix
