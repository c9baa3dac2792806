// What the cubic row kernels do for one pixel, as functions with plain arguments.
#pragma once

#include <cstdint>

#include "imaging/core/builds.h"
#include "imaging/warp/rows/catmull_rom.h"
#include "imaging/warp/rows/lagrange.h"

namespace pix {

// The clamped taps of a border pixel, as distances. Columns: the first column itself, then how far
// each other one lies from it. Rows: from the first row to the last, then from each to the next.
using WarpCatmullRomColumnTaps = CubicTaps;
using WarpCatmullRomRowTaps = CubicTaps;

// Turns the two tap lists into offsets from the window's first tap. Columns are already distances
// from the first column and pass through, but rows are steps from one to the next and have to be
// summed. Rows {5, 0, 1, 1}, where the first row is repeated, become 0, 0, 1, 2.
inline CubicWindow WindowOf(const WarpCatmullRomColumnTaps& columns,
                            const WarpCatmullRomRowTaps& rows) {
  // Element 0 of both lists is ignored and replaced by 0, because the source pointer already
  // stands on the first tap. Using it as well would count that offset twice.
  return {{0, columns[1], columns[2], columns[3]},
          {0, rows[1], rows[1] + rows[2], rows[1] + rows[2] + rows[3]}};
}

// In all four forms the source points at the window's first tap: directly, or `srcOffset` bytes
// into each plane. A planar result goes to element `dstIndex` of each plane.

template <class T, class Real, class Arithmetic>
void InterleavedBorderPixel(const void* src, int srcStep, int pixelElements, void* dst,
                            int channels, Real fx, Real fy, const WarpCatmullRomColumnTaps& columns,
                            const WarpCatmullRomRowTaps& rows) {
  // One layout describes both images, so source and destination pixels are the same number of
  // elements apart.
  const ChannelLayout layout = Interleaved(pixelElements, channels);
  // `fx` and `fy` are handed on unchanged. LagrangePixel subtracts kOrigin before this call, but
  // nothing does so here, so the caller must already count them from the tap that Arithmetic
  // expects. With LagrangeNested, 0.25 means a quarter of the way from the second tap to the
  // third. The destination has step 0 and index 0 because `dst` is the pixel itself.
  ConvolvePixel<Arithmetic, T>({src, srcStep, layout}, WindowOf(columns, rows), fx, fy,
                               {dst, 0, layout}, 0);
}

// The source is placed by a byte offset but the destination by an element index. For 16-bit
// elements, a `srcOffset` of 10 and a `dstIndex` of 5 both name the sixth element of a plane.
template <class T, class Real, class Arithmetic>
void PlanarBorderPixel(const void* srcPlanes, int srcStep, int srcOffset, void* dstPlanes,
                       int dstIndex, int planes, Real fx, Real fy,
                       const WarpCatmullRomColumnTaps& columns, const WarpCatmullRomRowTaps& rows) {
  const ImageView<const T> src(srcPlanes, srcStep, Planar(planes));
  ConvolvePixel<Arithmetic, T>(src.FromByte(srcOffset), WindowOf(columns, rows), fx, fy,
                               {dstPlanes, 0, Planar(planes)}, dstIndex);
}

// The same unclamped 4 x 4 window is written in two conventions, distances here and steps below,
// so the two are not interchangeable. Read as rows, {0, 1, 2, 3} would give the offsets 0, 1, 3,
// 6.
inline constexpr WarpCatmullRomColumnTaps kAdjacentColumns{0, 1, 2, 3};
// WindowOf sums the last three to 0, 1, 2, 3. It never reads the leading 3.
inline constexpr WarpCatmullRomRowTaps kAdjacentRows{3, 1, 1, 1};

// Goes through the border form with fixed taps, so both run the same arithmetic on the same window
// shape. Nothing is clamped here: all sixteen taps from `src` onwards must lie inside the source.
template <class T, class Real, class Arithmetic>
void InterleavedPixel(const void* src, int srcStep, int pixelElements, void* dst, int channels,
                      Real fx, Real fy) {
  InterleavedBorderPixel<T, Real, Arithmetic>(src, srcStep, pixelElements, dst, channels, fx, fy,
                                              kAdjacentColumns, kAdjacentRows);
}

// The planar counterpart, with the same demand on the window in each plane.
template <class T, class Real, class Arithmetic>
void PlanarPixel(const void* srcPlanes, int srcStep, int srcOffset, void* dstPlanes, int dstIndex,
                 int planes, Real fx, Real fy) {
  PlanarBorderPixel<T, Real, Arithmetic>(srcPlanes, srcStep, srcOffset, dstPlanes, dstIndex, planes,
                                         fx, fy, kAdjacentColumns, kAdjacentRows);
}

// The 64-bit Lagrange pixels use LagrangeNested, whose kOrigin is 1, so their position counts from
// the window's second column and row.
PIX_NAME(WarpCubicPixel_64f_Cn, InterleavedPixel<double, double, LagrangeNested>);
PIX_NAME(WarpCubicPixel_64f_Pn, PlanarPixel<double, double, LagrangeNested>);

// Positions are float for elements below 64 bits and double for 64-bit ones, and that choice is
// part of each function's signature. A caller holding doubles loses precision on the way into the
// float forms.
PIX_NAME(WarpCatmullRomInteriorPixel_8u_Cn,
         InterleavedPixel<std::uint8_t, float, CatmullRomNested>);
PIX_NAME(WarpCatmullRomInteriorPixel_8u_Pn, PlanarPixel<std::uint8_t, float, CatmullRomNested>);
PIX_NAME(WarpCatmullRomInteriorPixel_32f_Cn, InterleavedPixel<float, float, CatmullRomNested>);
PIX_NAME(WarpCatmullRomInteriorPixel_32f_Pn, PlanarPixel<float, float, CatmullRomNested>);
PIX_NAME(WarpCatmullRomInteriorPixel_16u_Cn,
         InterleavedPixel<std::uint16_t, float, CatmullRomNested>);
PIX_NAME(WarpCatmullRomInteriorPixel_16u_Pn, PlanarPixel<std::uint16_t, float, CatmullRomNested>);
PIX_NAME(WarpCatmullRomInteriorPixel_64f_Cn, InterleavedPixel<double, double, CatmullRomNested>);
PIX_NAME(WarpCatmullRomInteriorPixel_64f_Pn, PlanarPixel<double, double, CatmullRomNested>);

// These mirror the interior names type for type and add the two tap lists. The pair for one
// element type should keep the same Real and Arithmetic, or pixels at the border would round
// differently from their neighbours inside.
PIX_KERNEL(WarpCatmullRomBorderPixel_8u_Cn, InterleavedBorderPixel, std::uint8_t, float,
           CatmullRomNested);
PIX_KERNEL(WarpCatmullRomBorderPixel_8u_Pn, PlanarBorderPixel, std::uint8_t, float,
           CatmullRomNested);
PIX_KERNEL(WarpCatmullRomBorderPixel_32f_Cn, InterleavedBorderPixel, float, float,
           CatmullRomNested);
PIX_KERNEL(WarpCatmullRomBorderPixel_32f_Pn, PlanarBorderPixel, float, float, CatmullRomNested);
PIX_KERNEL(WarpCatmullRomBorderPixel_16u_Cn, InterleavedBorderPixel, std::uint16_t, float,
           CatmullRomNested);
PIX_KERNEL(WarpCatmullRomBorderPixel_16u_Pn, PlanarBorderPixel, std::uint16_t, float,
           CatmullRomNested);
PIX_KERNEL(WarpCatmullRomBorderPixel_64f_Cn, InterleavedBorderPixel, double, double,
           CatmullRomNested);
PIX_KERNEL(WarpCatmullRomBorderPixel_64f_Pn, PlanarBorderPixel, double, double, CatmullRomNested);

}  // namespace pix
