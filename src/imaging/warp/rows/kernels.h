// The names of the nearest-neighbour and bilinear row kernels.
#pragma once

#include <cstdint>
#include <type_traits>

#include "imaging/core/builds.h"
#include "imaging/core/layouts.h"
#include "imaging/warp/rows/bilinear.h"
#include "imaging/warp/rows/nearest.h"

namespace pix {

// The arguments after the name are those of WarpRows: element type, layout, sampler. The table
// pastes each format onto `WarpNearestRow_`, `WarpLinearRow_` and the cubic prefixes, so the
// suffixes must match its list exactly. Nearest adds its half once, to the start of the span, so a
// span starting at 2.5 first reads column 3.
PIX_KERNEL(WarpNearestRow_8u_C1, WarpRows, std::uint8_t, C1, Nearest);
PIX_KERNEL(WarpNearestRow_8u_C3, WarpRows, std::uint8_t, C3, Nearest);
PIX_KERNEL(WarpNearestRow_8u_AC4, WarpRows, std::uint8_t, AC4, Nearest);
PIX_KERNEL(WarpNearestRow_8u_P3, WarpRows, std::uint8_t, P3, Nearest);
PIX_KERNEL(WarpNearestRow_8u_C4, WarpRows, std::uint8_t, C4, Nearest);
PIX_KERNEL(WarpNearestRow_8u_P4, WarpRows, std::uint8_t, P4, Nearest);

// Elements are copied as bytes, so the type matters only for its size, and float values such as
// NaN arrive with their bits unchanged.
PIX_KERNEL(WarpNearestRow_32f_C1, WarpRows, float, C1, Nearest);
PIX_KERNEL(WarpNearestRow_32f_C3, WarpRows, float, C3, Nearest);
PIX_KERNEL(WarpNearestRow_32f_AC4, WarpRows, float, AC4, Nearest);
PIX_KERNEL(WarpNearestRow_32f_P3, WarpRows, float, P3, Nearest);
PIX_KERNEL(WarpNearestRow_32f_C4, WarpRows, float, C4, Nearest);
PIX_KERNEL(WarpNearestRow_32f_P4, WarpRows, float, P4, Nearest);

PIX_KERNEL(WarpNearestRow_16u_C1, WarpRows, std::uint16_t, C1, Nearest);
PIX_KERNEL(WarpNearestRow_16u_C3, WarpRows, std::uint16_t, C3, Nearest);
PIX_KERNEL(WarpNearestRow_16u_AC4, WarpRows, std::uint16_t, AC4, Nearest);
PIX_KERNEL(WarpNearestRow_16u_P3, WarpRows, std::uint16_t, P3, Nearest);
PIX_KERNEL(WarpNearestRow_16u_C4, WarpRows, std::uint16_t, C4, Nearest);
PIX_KERNEL(WarpNearestRow_16u_P4, WarpRows, std::uint16_t, P4, Nearest);

// The builds disagree on ties. SSE2 adds a half to each point, so 2.5 reads pixel 3, while the
// others round to even and read pixel 2. Both send 3.5 to pixel 4. Unlike Nearest, neither form
// puts the half into the running sum, so the accumulated rounding differs too.
template <PixBuild Build>
using Nearest64f =
    std::conditional_t<Build == PixBuildSse2, NearestBy<RoundHalfUp>, NearestBy<RoundToEven>>;

// The selector comes first and is a template over the build, so WarpRows gets its sampler from it
// and only the element type and layout remain to be listed.
PIX_KERNEL_BY(Nearest64f, WarpNearestRow_64f_C1, WarpRows, double, C1);
PIX_KERNEL_BY(Nearest64f, WarpNearestRow_64f_C3, WarpRows, double, C3);
PIX_KERNEL_BY(Nearest64f, WarpNearestRow_64f_AC4, WarpRows, double, AC4);
PIX_KERNEL_BY(Nearest64f, WarpNearestRow_64f_P3, WarpRows, double, P3);
PIX_KERNEL_BY(Nearest64f, WarpNearestRow_64f_C4, WarpRows, double, C4);
PIX_KERNEL_BY(Nearest64f, WarpNearestRow_64f_P4, WarpRows, double, P4);

// The comparison relies on the builds being numbered in rising order. SSE2 and SSSE3 take
// Bilinear8u, and SSE4.1 and anything above it take BilinearInPairs. Only the single-channel 8-bit
// kernel is split this way.
template <PixBuild Build>
using Bilinear8uC1 = std::conditional_t<Build >= PixBuildSse41, BilinearInPairs, Bilinear8u>;

PIX_KERNEL_BY(Bilinear8uC1, WarpLinearRow_8u_C1, WarpRows, std::uint8_t, C1);
PIX_KERNEL(WarpLinearRow_8u_C3, WarpRows, std::uint8_t, C3, Bilinear8u);
// This layout alone departs from Bilinear8u. The Sse2 in the sampler's name does not limit it to
// that build: no selector is involved, so it is named for every build.
PIX_KERNEL(WarpLinearRow_8u_AC4, WarpRows, std::uint8_t, AC4, BilinearFrameSse2);
PIX_KERNEL(WarpLinearRow_8u_P3, WarpRows, std::uint8_t, P3, Bilinear8u);
PIX_KERNEL(WarpLinearRow_8u_C4, WarpRows, std::uint8_t, C4, Bilinear8u);
PIX_KERNEL(WarpLinearRow_8u_P4, WarpRows, std::uint8_t, P4, Bilinear8u);

// One channel blends rows first, while the other five layouts blend by difference. These are
// different orders of float operations, so exchanging them can alter the last bits.
PIX_KERNEL(WarpLinearRow_32f_C1, WarpRows, float, C1, Bilinear<CellBlendRowsFirst>);
PIX_KERNEL(WarpLinearRow_32f_C3, WarpRows, float, C3, Bilinear<CellBlendByDifference>);
PIX_KERNEL(WarpLinearRow_32f_AC4, WarpRows, float, AC4, Bilinear<CellBlendByDifference>);
PIX_KERNEL(WarpLinearRow_32f_P3, WarpRows, float, P3, Bilinear<CellBlendByDifference>);
PIX_KERNEL(WarpLinearRow_32f_C4, WarpRows, float, C4, Bilinear<CellBlendByDifference>);
PIX_KERNEL(WarpLinearRow_32f_P4, WarpRows, float, P4, Bilinear<CellBlendByDifference>);

// Single-channel 16-bit elements blend columns first, the opposite of the float kernel above. The
// two C1 lines are not meant to match.
PIX_KERNEL(WarpLinearRow_16u_C1, WarpRows, std::uint16_t, C1, Bilinear<CellBlendColumnsFirst>);
PIX_KERNEL(WarpLinearRow_16u_C3, WarpRows, std::uint16_t, C3, Bilinear<CellBlendByDifference>);
PIX_KERNEL(WarpLinearRow_16u_AC4, WarpRows, std::uint16_t, AC4, Bilinear<CellBlendByDifference>);
PIX_KERNEL(WarpLinearRow_16u_P3, WarpRows, std::uint16_t, P3, Bilinear<CellBlendByDifference>);
PIX_KERNEL(WarpLinearRow_16u_C4, WarpRows, std::uint16_t, C4, Bilinear<CellBlendByDifference>);
PIX_KERNEL(WarpLinearRow_16u_P4, WarpRows, std::uint16_t, P4, Bilinear<CellBlendByDifference>);

// The split falls between SSE2 and all later builds, as in Nearest64f, and not at SSE4.1 as in
// Bilinear8uC1.
template <PixBuild Build>
using Bilinear64f =
    std::conditional_t<Build == PixBuildSse2, BilinearBiased, Bilinear<CellBlendInDouble>>;

// All six layouts share the build's sampler. One channel has no blend of its own here, as it does
// for the narrower types.
PIX_KERNEL_BY(Bilinear64f, WarpLinearRow_64f_C1, WarpRows, double, C1);
PIX_KERNEL_BY(Bilinear64f, WarpLinearRow_64f_C3, WarpRows, double, C3);
PIX_KERNEL_BY(Bilinear64f, WarpLinearRow_64f_AC4, WarpRows, double, AC4);
PIX_KERNEL_BY(Bilinear64f, WarpLinearRow_64f_P3, WarpRows, double, P3);
PIX_KERNEL_BY(Bilinear64f, WarpLinearRow_64f_C4, WarpRows, double, C4);
PIX_KERNEL_BY(Bilinear64f, WarpLinearRow_64f_P4, WarpRows, double, P4);

}  // namespace pix
