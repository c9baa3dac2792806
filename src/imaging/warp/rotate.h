// Rotation: a quarter turn with whole shifts copies pixels, and anything else is an affine warp.
#pragma once

#include <cstdint>

#include "imaging/core/builds.h"
#include "imaging/imaging.h"
#include "imaging/warp/pixel_format.h"

namespace pix {

// For each of the four builds.
template <PixBuild Build>
PixStatus RotateIn(const void* src, PixSize srcSize, int srcStep, PixRect srcRoi, void* dst,
                   int dstStep, PixRect dstRoi, PixFormatCode format, double angle, double xShift,
                   double yShift, int interpolation);

PIX_NAME(RotateDriver, RotateIn<PixBuildSse2>);
PIX_NAME(RotateDriver_Ssse3, RotateIn<PixBuildSsse3>);
PIX_NAME(RotateDriver_Sse41, RotateIn<PixBuildSse41>);
PIX_NAME(RotateDriver_Avx, RotateIn<PixBuildAvx>);

// The driver is a template argument, so each build's wrapper calls its own driver directly, with
// no choice made at run time. The typed pixel pointers become void pointers in the call, which
// leaves the format code as the driver's only record of the element type.
template <auto& Driver>
PixStatus Rotate8uAC4(const std::uint8_t* src, PixSize srcSize, int srcStep, PixRect srcRoi,
                      std::uint8_t* dst, int dstStep, PixRect dstRoi, double angle, double xShift,
                      double yShift, int interpolation) {
  return Driver(src, srcSize, srcStep, srcRoi, dst, dstStep, dstRoi, PixClass8u + PixLayoutAC4,
                angle, xShift, yShift, interpolation);
}

PIX_NAME(PixRotate8uAC4_Sse2, Rotate8uAC4<RotateDriver>);
PIX_NAME(PixRotate8uAC4_Ssse3, Rotate8uAC4<RotateDriver_Ssse3>);
PIX_NAME(PixRotate8uAC4_Sse41, Rotate8uAC4<RotateDriver_Sse41>);
PIX_NAME(PixRotate8uAC4_Avx, Rotate8uAC4<RotateDriver_Avx>);
// Entries run Sse2, Ssse3, Sse41, Avx, the same order as in the bounds table below.
inline constexpr auto RotateDispatchTable = MakeDispatchTable(
    PixRotate8uAC4_Sse2, PixRotate8uAC4_Ssse3, PixRotate8uAC4_Sse41, PixRotate8uAC4_Avx);

// The bounds depend on the region, the angle and the shifts but on no pixels, so one function
// serves all four builds under four names. Whichever table entry is taken, the result is the same.
PixStatus PixRotateBounds_Sse2(PixRect roi, PixBounds* bounds, double angle, double xShift,
                               double yShift);
PIX_NAME(PixRotateBounds_Ssse3, PixRotateBounds_Sse2);
PIX_NAME(PixRotateBounds_Sse41, PixRotateBounds_Sse2);
PIX_NAME(PixRotateBounds_Avx, PixRotateBounds_Sse2);
inline constexpr auto RotateBoundsDispatchTable = MakeDispatchTable(
    PixRotateBounds_Sse2, PixRotateBounds_Ssse3, PixRotateBounds_Sse41, PixRotateBounds_Avx);

}  // namespace pix
