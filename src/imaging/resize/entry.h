// The resize entry of each build: check and map, run one driver, treat the edges.
#pragma once

#include <cstdint>

#include "imaging/core/builds.h"
#include "imaging/imaging.h"

namespace pix {

template <PixBuild Build>
PixStatus ResizeEntry(const std::uint8_t* src, PixSize srcSize, int srcStep, PixRect srcRoi,
                      std::uint8_t* dst, int dstStep, PixRect dstRoi, double xFactor,
                      double yFactor, double xShift, double yShift, int interpolation,
                      std::uint8_t* buffer);

PIX_NAME(PixResize8uC4_Sse2, ResizeEntry<PixBuildSse2>);
PIX_NAME(PixResize8uC4_Ssse3, ResizeEntry<PixBuildSsse3>);
PIX_NAME(PixResize8uC4_Sse41, ResizeEntry<PixBuildSse41>);
PIX_NAME(PixResize8uC4_Avx, ResizeEntry<PixBuildAvx>);
inline constexpr auto ResizeDispatchTable = MakeDispatchTable(
    PixResize8uC4_Sse2, PixResize8uC4_Ssse3, PixResize8uC4_Sse41, PixResize8uC4_Avx);

}  // namespace pix
