// The names of the coordinate-map span kernels.
#pragma once

#include <cstdint>

#include "imaging/core/builds.h"
#include "imaging/core/layouts.h"
#include "imaging/warp/unreached/map_spans.h"

namespace pix {

// The layout is a template argument, so each of the six layouts gets its own function, unlike the
// Cn and Pn cubic spans, which take channel counts at run time. No sampler is listed and no build
// selector is used, so the way a point is rounded to a pixel has to be changed in NearestSpan
// itself. None of these names enters the row kernel tables, which are built from the `Row_` names
// alone.
PIX_KERNEL(WarpNearestSpan_8u_C1, NearestSpan, std::uint8_t, C1);
PIX_KERNEL(WarpNearestSpan_8u_C3, NearestSpan, std::uint8_t, C3);
PIX_KERNEL(WarpNearestSpan_8u_AC4, NearestSpan, std::uint8_t, AC4);
PIX_KERNEL(WarpNearestSpan_8u_P3, NearestSpan, std::uint8_t, P3);
PIX_KERNEL(WarpNearestSpan_8u_C4, NearestSpan, std::uint8_t, C4);
PIX_KERNEL(WarpNearestSpan_8u_P4, NearestSpan, std::uint8_t, P4);

// The same six layouts repeat for each element type in this header. There is no 64-bit group,
// unlike the row kernels.
PIX_KERNEL(WarpNearestSpan_32f_C1, NearestSpan, float, C1);
PIX_KERNEL(WarpNearestSpan_32f_C3, NearestSpan, float, C3);
PIX_KERNEL(WarpNearestSpan_32f_AC4, NearestSpan, float, AC4);
PIX_KERNEL(WarpNearestSpan_32f_P3, NearestSpan, float, P3);
PIX_KERNEL(WarpNearestSpan_32f_C4, NearestSpan, float, C4);
PIX_KERNEL(WarpNearestSpan_32f_P4, NearestSpan, float, P4);

PIX_KERNEL(WarpNearestSpan_16u_C1, NearestSpan, std::uint16_t, C1);
PIX_KERNEL(WarpNearestSpan_16u_C3, NearestSpan, std::uint16_t, C3);
PIX_KERNEL(WarpNearestSpan_16u_AC4, NearestSpan, std::uint16_t, AC4);
PIX_KERNEL(WarpNearestSpan_16u_P3, NearestSpan, std::uint16_t, P3);
PIX_KERNEL(WarpNearestSpan_16u_C4, NearestSpan, std::uint16_t, C4);
PIX_KERNEL(WarpNearestSpan_16u_P4, NearestSpan, std::uint16_t, P4);

// The checked names match the unchecked ones in element types and layouts, so a caller can choose
// between the two families without a special case for any format.
PIX_KERNEL(WarpNearestCheckedSpan_8u_C1, NearestCheckedSpan, std::uint8_t, C1);
PIX_KERNEL(WarpNearestCheckedSpan_8u_C3, NearestCheckedSpan, std::uint8_t, C3);
PIX_KERNEL(WarpNearestCheckedSpan_8u_AC4, NearestCheckedSpan, std::uint8_t, AC4);
PIX_KERNEL(WarpNearestCheckedSpan_8u_P3, NearestCheckedSpan, std::uint8_t, P3);
PIX_KERNEL(WarpNearestCheckedSpan_8u_C4, NearestCheckedSpan, std::uint8_t, C4);
PIX_KERNEL(WarpNearestCheckedSpan_8u_P4, NearestCheckedSpan, std::uint8_t, P4);

PIX_KERNEL(WarpNearestCheckedSpan_32f_C1, NearestCheckedSpan, float, C1);
PIX_KERNEL(WarpNearestCheckedSpan_32f_C3, NearestCheckedSpan, float, C3);
PIX_KERNEL(WarpNearestCheckedSpan_32f_AC4, NearestCheckedSpan, float, AC4);
PIX_KERNEL(WarpNearestCheckedSpan_32f_P3, NearestCheckedSpan, float, P3);
PIX_KERNEL(WarpNearestCheckedSpan_32f_C4, NearestCheckedSpan, float, C4);
PIX_KERNEL(WarpNearestCheckedSpan_32f_P4, NearestCheckedSpan, float, P4);

PIX_KERNEL(WarpNearestCheckedSpan_16u_C1, NearestCheckedSpan, std::uint16_t, C1);
PIX_KERNEL(WarpNearestCheckedSpan_16u_C3, NearestCheckedSpan, std::uint16_t, C3);
PIX_KERNEL(WarpNearestCheckedSpan_16u_AC4, NearestCheckedSpan, std::uint16_t, AC4);
PIX_KERNEL(WarpNearestCheckedSpan_16u_P3, NearestCheckedSpan, std::uint16_t, P3);
PIX_KERNEL(WarpNearestCheckedSpan_16u_C4, NearestCheckedSpan, std::uint16_t, C4);
PIX_KERNEL(WarpNearestCheckedSpan_16u_P4, NearestCheckedSpan, std::uint16_t, P4);

// All six 8-bit layouts name the same blend, AC4 included. The 8-bit row kernels use other
// samplers, and different ones for C1 and AC4, so a map that describes an affine warp cannot be
// assumed to give the same bytes as the row kernel.
PIX_KERNEL(WarpLinearSpan_8u_C1, LinearSpan, std::uint8_t, C1, CellBlendTruncating);
PIX_KERNEL(WarpLinearSpan_8u_C3, LinearSpan, std::uint8_t, C3, CellBlendTruncating);
PIX_KERNEL(WarpLinearSpan_8u_AC4, LinearSpan, std::uint8_t, AC4, CellBlendTruncating);
PIX_KERNEL(WarpLinearSpan_8u_P3, LinearSpan, std::uint8_t, P3, CellBlendTruncating);
PIX_KERNEL(WarpLinearSpan_8u_C4, LinearSpan, std::uint8_t, C4, CellBlendTruncating);
PIX_KERNEL(WarpLinearSpan_8u_P4, LinearSpan, std::uint8_t, P4, CellBlendTruncating);

// One channel passes two blends where the other layouts pass one. Their order matters: the first
// is rows first, the second columns first, and LinearSpan receives them as separate template
// arguments.
PIX_KERNEL(WarpLinearSpan_32f_C1, LinearSpan, float, C1, CellBlendRowsFirst, CellBlendColumnsFirst);
PIX_KERNEL(WarpLinearSpan_32f_C3, LinearSpan, float, C3, CellBlendByDifference);
PIX_KERNEL(WarpLinearSpan_32f_AC4, LinearSpan, float, AC4, CellBlendByDifference);
PIX_KERNEL(WarpLinearSpan_32f_P3, LinearSpan, float, P3, CellBlendByDifference);
PIX_KERNEL(WarpLinearSpan_32f_C4, LinearSpan, float, C4, CellBlendByDifference);
PIX_KERNEL(WarpLinearSpan_32f_P4, LinearSpan, float, P4, CellBlendByDifference);

// The same pair of blends as for float. The 16-bit row kernel for one channel names only the
// columns-first blend, so its choice cannot be carried over to this line.
PIX_KERNEL(WarpLinearSpan_16u_C1, LinearSpan, std::uint16_t, C1, CellBlendRowsFirst,
           CellBlendColumnsFirst);
// With several channels, both 16-bit and float elements blend by difference, as their row kernels
// do.
PIX_KERNEL(WarpLinearSpan_16u_C3, LinearSpan, std::uint16_t, C3, CellBlendByDifference);
PIX_KERNEL(WarpLinearSpan_16u_AC4, LinearSpan, std::uint16_t, AC4, CellBlendByDifference);
PIX_KERNEL(WarpLinearSpan_16u_P3, LinearSpan, std::uint16_t, P3, CellBlendByDifference);
PIX_KERNEL(WarpLinearSpan_16u_C4, LinearSpan, std::uint16_t, C4, CellBlendByDifference);
PIX_KERNEL(WarpLinearSpan_16u_P4, LinearSpan, std::uint16_t, P4, CellBlendByDifference);

// The checked 8-bit forms keep the truncating blend of the unchecked ones. If the blend changes in
// one group, it has to change in the other for the two to go on naming the same arithmetic.
PIX_KERNEL(WarpLinearCheckedSpan_8u_C1, LinearCheckedSpan, std::uint8_t, C1, CellBlendTruncating);
PIX_KERNEL(WarpLinearCheckedSpan_8u_C3, LinearCheckedSpan, std::uint8_t, C3, CellBlendTruncating);
PIX_KERNEL(WarpLinearCheckedSpan_8u_AC4, LinearCheckedSpan, std::uint8_t, AC4, CellBlendTruncating);
PIX_KERNEL(WarpLinearCheckedSpan_8u_P3, LinearCheckedSpan, std::uint8_t, P3, CellBlendTruncating);
PIX_KERNEL(WarpLinearCheckedSpan_8u_C4, LinearCheckedSpan, std::uint8_t, C4, CellBlendTruncating);
PIX_KERNEL(WarpLinearCheckedSpan_8u_P4, LinearCheckedSpan, std::uint8_t, P4, CellBlendTruncating);

// Only the rows-first blend is given here, where the unchecked single-channel form also takes
// columns first. The two may therefore differ in the last bits for the same point.
PIX_KERNEL(WarpLinearCheckedSpan_32f_C1, LinearCheckedSpan, float, C1, CellBlendRowsFirst);
PIX_KERNEL(WarpLinearCheckedSpan_32f_C3, LinearCheckedSpan, float, C3, CellBlendByDifference);
PIX_KERNEL(WarpLinearCheckedSpan_32f_AC4, LinearCheckedSpan, float, AC4, CellBlendByDifference);
PIX_KERNEL(WarpLinearCheckedSpan_32f_P3, LinearCheckedSpan, float, P3, CellBlendByDifference);
PIX_KERNEL(WarpLinearCheckedSpan_32f_C4, LinearCheckedSpan, float, C4, CellBlendByDifference);
PIX_KERNEL(WarpLinearCheckedSpan_32f_P4, LinearCheckedSpan, float, P4, CellBlendByDifference);

// As with float, the single-channel form drops the second blend, while the other five layouts name
// the same blend as their unchecked counterparts.
PIX_KERNEL(WarpLinearCheckedSpan_16u_C1, LinearCheckedSpan, std::uint16_t, C1, CellBlendRowsFirst);
PIX_KERNEL(WarpLinearCheckedSpan_16u_C3, LinearCheckedSpan, std::uint16_t, C3,
           CellBlendByDifference);
PIX_KERNEL(WarpLinearCheckedSpan_16u_AC4, LinearCheckedSpan, std::uint16_t, AC4,
           CellBlendByDifference);
PIX_KERNEL(WarpLinearCheckedSpan_16u_P3, LinearCheckedSpan, std::uint16_t, P3,
           CellBlendByDifference);
PIX_KERNEL(WarpLinearCheckedSpan_16u_C4, LinearCheckedSpan, std::uint16_t, C4,
           CellBlendByDifference);
PIX_KERNEL(WarpLinearCheckedSpan_16u_P4, LinearCheckedSpan, std::uint16_t, P4,
           CellBlendByDifference);

}  // namespace pix
