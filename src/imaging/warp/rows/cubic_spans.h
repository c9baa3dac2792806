// What the Lagrange row kernels do for one span, as functions with plain arguments.
#pragma once

#include <cstdint>

#include "imaging/core/builds.h"
#include "imaging/core/layouts.h"
#include "imaging/warp/rows/lagrange.h"

namespace pix {

// Point i of `xs` and `ys` goes to pixel i of `dst`. A point outside the bounds is skipped. The
// source, whose last column and row are `lastX` and `lastY`, is at least 4 x 4.
template <class T, class Layout, class Arithmetic>
void CubicSpan(const void* src, int srcStep, void* dst, const float* xs, const float* ys, int count,
               int lowX, int lowY, int highX, int highY, int lastX, int lastY) {
  // The bounds and the last column and row do separate jobs. The bounds decide which points are
  // sampled, while `lastX` and `lastY` decide where the window is shifted inward. With `lastX` 9,
  // x = 8.6 truncates to 8, is clamped to 7 and gives the window 6 to 9. The position is then 2.6
  // from the first tap, or 1.6 for arithmetic that counts from the second.
  Lagrange<Arithmetic>::Fill(MakeRun<T>(src, srcStep, dst, kChannelLayout<Layout>, xs, ys, count),
                             {lowX, lowY, highX, highY}, lastX, lastY);
}

// The layout is built from run-time arguments, so one instantiation per element type serves
// different interleaved layouts. The arithmetic is not a parameter: it is the power form in single
// precision.
template <class T>
void InterleavedCubicSpan(const void* src, int srcStep, void* dst, const float* xs, const float* ys,
                          int count, int lowX, int lowY, int highX, int highY, int lastX, int lastY,
                          int pixelElements, int channels) {
  Lagrange<LagrangePowerForm>::Fill(
      MakeRun<T>(src, srcStep, dst, Interleaved(pixelElements, channels), xs, ys, count),
      {lowX, lowY, highX, highY}, lastX, lastY);
}

// Takes a plane count in place of the two interleaved arguments, so its signature differs from
// that of the interleaved form.
template <class T>
void PlanarCubicSpan(const void* src, int srcStep, void* dst, const float* xs, const float* ys,
                     int count, int lowX, int lowY, int highX, int highY, int lastX, int lastY,
                     int planes) {
  Lagrange<LagrangePowerForm>::Fill(MakeRun<T>(src, srcStep, dst, Planar(planes), xs, ys, count),
                                    {lowX, lowY, highX, highY}, lastX, lastY);
}

// 8-bit elements use integer Q14 weights, which may add up to 16383 instead of 16384. The final
// rounding absorbs this: for a flat area of 200, the first pass gives 200 * 16383 >> 8 = 12799,
// and the second gives (12799 * 16383 + 524288) >> 20 = 200.
PIX_KERNEL(WarpCubicSpan_8u_C1, CubicSpan, std::uint8_t, C1, LagrangeFixedPoint);
PIX_KERNEL(WarpCubicSpan_8u_C3, CubicSpan, std::uint8_t, C3, LagrangeFixedPoint);
PIX_KERNEL(WarpCubicSpan_8u_AC4, CubicSpan, std::uint8_t, AC4, LagrangeFixedPoint);
PIX_KERNEL(WarpCubicSpan_8u_P3, CubicSpan, std::uint8_t, P3, LagrangeFixedPoint);
PIX_KERNEL(WarpCubicSpan_8u_C4, CubicSpan, std::uint8_t, C4, LagrangeFixedPoint);
PIX_KERNEL(WarpCubicSpan_8u_P4, CubicSpan, std::uint8_t, P4, LagrangeFixedPoint);

// The power form adds row terms and column terms in different orders. Float addition depends on
// order, so reordering either sum can change the last bits of the result.
PIX_KERNEL(WarpCubicSpan_32f_Cn, InterleavedCubicSpan, float);
PIX_KERNEL(WarpCubicSpan_32f_Pn, PlanarCubicSpan, float);

// The SSE2 build treats 16-bit elements as it does floats. The others have one form per layout.
PIX_NAME(WarpCubicSpan_16u_Cn, InterleavedCubicSpan<std::uint16_t>);
PIX_NAME(WarpCubicSpan_16u_Pn, PlanarCubicSpan<std::uint16_t>);
// These take the layout as a template argument and have no trailing channel arguments, so they
// cannot be called through the same function type as the Cn and Pn names. They also use the
// factored weights, which round differently from the power form.
PIX_NAME(WarpCubicSpan_16u_C1_Ssse3, CubicSpan<std::uint16_t, C1, LagrangeFactored>);
// The SSE4.1 and AVX names stand for the SSSE3 function itself, here and for the other five
// layouts. A change to that function therefore reaches all three builds.
PIX_NAME(WarpCubicSpan_16u_C1_Sse41, WarpCubicSpan_16u_C1_Ssse3);
PIX_NAME(WarpCubicSpan_16u_C1_Avx, WarpCubicSpan_16u_C1_Ssse3);
PIX_NAME(WarpCubicSpan_16u_C3_Ssse3, CubicSpan<std::uint16_t, C3, LagrangeFactored>);
PIX_NAME(WarpCubicSpan_16u_C3_Sse41, WarpCubicSpan_16u_C3_Ssse3);
PIX_NAME(WarpCubicSpan_16u_C3_Avx, WarpCubicSpan_16u_C3_Ssse3);
PIX_NAME(WarpCubicSpan_16u_AC4_Ssse3, CubicSpan<std::uint16_t, AC4, LagrangeFactored>);
PIX_NAME(WarpCubicSpan_16u_AC4_Sse41, WarpCubicSpan_16u_AC4_Ssse3);
PIX_NAME(WarpCubicSpan_16u_AC4_Avx, WarpCubicSpan_16u_AC4_Ssse3);
// The plane count is part of P3, so the planar forms share the argument list of the interleaved
// ones.
PIX_NAME(WarpCubicSpan_16u_P3_Ssse3, CubicSpan<std::uint16_t, P3, LagrangeFactored>);
PIX_NAME(WarpCubicSpan_16u_P3_Sse41, WarpCubicSpan_16u_P3_Ssse3);
PIX_NAME(WarpCubicSpan_16u_P3_Avx, WarpCubicSpan_16u_P3_Ssse3);
PIX_NAME(WarpCubicSpan_16u_C4_Ssse3, CubicSpan<std::uint16_t, C4, LagrangeFactored>);
PIX_NAME(WarpCubicSpan_16u_C4_Sse41, WarpCubicSpan_16u_C4_Ssse3);
PIX_NAME(WarpCubicSpan_16u_C4_Avx, WarpCubicSpan_16u_C4_Ssse3);
PIX_NAME(WarpCubicSpan_16u_P4_Ssse3, CubicSpan<std::uint16_t, P4, LagrangeFactored>);
PIX_NAME(WarpCubicSpan_16u_P4_Sse41, WarpCubicSpan_16u_P4_Ssse3);
PIX_NAME(WarpCubicSpan_16u_P4_Avx, WarpCubicSpan_16u_P4_Ssse3);

}  // namespace pix
