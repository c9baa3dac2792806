// A second set of linear kernels: 16-bit images in fixed point, float rows with two weights.
#pragma once

#include <cstdint>

#include "imaging/core/builds.h"
#include "imaging/resize/interior.h"
#include "imaging/resize/kernel_table.h"
#include "imaging/resize/linear/kernels.h"

namespace pix {

// Builds a second family of two-tap linear kernels by pairing a row blend with a column blend for
// each element type. The aliases fix the arithmetic, and the macro lines below bind pass templates
// and interior templates to kernel names. AddAltLinearKernels then enters the interior kernels in
// the table, while the row and column passes stay reachable by name. The 16-bit types blend rows
// with Q14Pair weights and columns with int weights. The kRowC3 here hides the one in the base by
// name lookup alone, so code has to name the derived type to get it.
template <class T, class RowBlend = FixedPointBlend<T, T, Q14Pair>>
struct FixedPointPasses : LinearPasses<RowBlend, FixedPointBlend<T, T, int>> {
  // Takes any pixel stride, not only 3 and 4.
  static constexpr auto& kRowC3 = BlendNeighbours<3, RowBlend>;
};

using AltLinearPasses8u = LinearPasses8u;
using AltLinearPasses16u = FixedPointPasses<std::uint16_t>;
using AltLinearPasses16s = FixedPointPasses<std::int16_t>;
using AltLinearPasses32f = LinearPasses<FloatRowBlend<float>, TwoWeightBlend<float>>;

// The 8-bit alias is LinearPasses8u itself, so a change to that arithmetic changes these kernels
// too.
PIX_KERNEL(ResizeLinearRowPassAlt_8u_C1, kRowC1Of, AltLinearPasses8u);
PIX_KERNEL(ResizeLinearRowPassAlt_8u_C3, kRowC3Of, AltLinearPasses8u);
PIX_KERNEL(ResizeLinearRowPassAlt_8u_C4, kRowC4Of, AltLinearPasses8u);
PIX_KERNEL(ResizeLinearColumnPassAlt_8u, kColumnOf, AltLinearPasses8u);
PIX_KERNEL(ResizeLinearColumnPassAlt_8u_AC4, kColumnAC4Of, AltLinearPasses8u);
PIX_KERNEL(ResizeLinearInteriorAlt_8u_C1, TwoTapInterior, Serves::kC1, AltLinearPasses8u);
PIX_KERNEL(ResizeLinearInteriorAlt_8u_C3C4, TwoTapInterior, Serves::kC3C4, AltLinearPasses8u);

PIX_KERNEL(ResizeLinearRowPassAlt_16u_C1, kRowC1Of, AltLinearPasses16u);
PIX_KERNEL(ResizeLinearRowPassAlt_16u_C3, kRowC3Of, AltLinearPasses16u);
PIX_KERNEL(ResizeLinearRowPassAlt_16u_C4, kRowC4Of, AltLinearPasses16u);
PIX_KERNEL(ResizeLinearColumnPassAlt_16u, kColumnOf, AltLinearPasses16u);
PIX_KERNEL(ResizeLinearColumnPassAlt_16u_AC4, kColumnAC4Of, AltLinearPasses16u);
// Made from the same template and passes as ResizeLinearColumnPassAlt_16u, so the two names give
// equal results and a change to the 16-bit column blend reaches both.
PIX_KERNEL(ResizeLinearColumnPassQ14_16u, kColumnOf, AltLinearPasses16u);
PIX_KERNEL(ResizeLinearInteriorAlt_16u_C1, TwoTapInterior, Serves::kC1, AltLinearPasses16u);
PIX_KERNEL(ResizeLinearInteriorAlt_16u_C3C4, TwoTapInterior, Serves::kC3C4, AltLinearPasses16u);

PIX_KERNEL(ResizeLinearRowPassAlt_16s_C1, kRowC1Of, AltLinearPasses16s);
PIX_KERNEL(ResizeLinearRowPassAlt_16s_C3, kRowC3Of, AltLinearPasses16s);
PIX_KERNEL(ResizeLinearRowPassAlt_16s_C4, kRowC4Of, AltLinearPasses16s);
PIX_KERNEL(ResizeLinearColumnPassAlt_16s, kColumnOf, AltLinearPasses16s);
PIX_KERNEL(ResizeLinearColumnPassAlt_16s_AC4, kColumnAC4Of, AltLinearPasses16s);
PIX_KERNEL(ResizeLinearInteriorAlt_16s_C1, TwoTapInterior, Serves::kC1, AltLinearPasses16s);
PIX_KERNEL(ResizeLinearInteriorAlt_16s_C3C4, TwoTapInterior, Serves::kC3C4, AltLinearPasses16s);

// Of the float row passes only the one-channel one gets a kernel name, though the interior kernels
// still come for both layout groups.
PIX_KERNEL(ResizeLinearRowPassAlt_32f_C1, kRowC1Of, AltLinearPasses32f);
PIX_KERNEL(ResizeLinearColumnPassAlt_32f, kColumnOf, AltLinearPasses32f);
PIX_KERNEL(ResizeLinearColumnPassAlt_32f_AC4, kColumnAC4Of, AltLinearPasses32f);
PIX_KERNEL(ResizeLinearInteriorAlt_32f_C1, TwoTapInterior, Serves::kC1, AltLinearPasses32f);
PIX_KERNEL(ResizeLinearInteriorAlt_32f_C3C4, TwoTapInterior, Serves::kC3C4, AltLinearPasses32f);

// Every build has the same ones.
constexpr void AddAltLinearKernels(KernelTable& table) {
  // The entries go by position: 8u, 16u, 32f, then 16s. Signed 16-bit comes last here, although
  // its kernels are defined before the float ones above.
  table.altLinearC3C4 = {ResizeLinearInteriorAlt_8u_C3C4, ResizeLinearInteriorAlt_16u_C3C4,
                         ResizeLinearInteriorAlt_32f_C3C4, ResizeLinearInteriorAlt_16s_C3C4};
  table.altLinearC1 = {ResizeLinearInteriorAlt_8u_C1, ResizeLinearInteriorAlt_16u_C1,
                       ResizeLinearInteriorAlt_32f_C1, ResizeLinearInteriorAlt_16s_C1};
}

}  // namespace pix
