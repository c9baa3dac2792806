// The names of the Lagrange cubic and Catmull-Rom row kernels, and the arithmetic of each build.
#pragma once

#include <cstdint>
#include <type_traits>

#include "imaging/core/builds.h"
#include "imaging/core/layouts.h"
#include "imaging/warp/rows/catmull_rom.h"
#include "imaging/warp/rows/lagrange.h"

namespace pix {

// Sse2 alone takes the power form, and the other three builds share the factored one. The choice
// depends on the build, so the 16-bit kernels go through PIX_KERNEL_BY, which is handed this
// template without its argument.
template <PixBuild Build>
using Lagrange16u =
    Lagrange<std::conditional_t<Build == PixBuildSse2, LagrangePowerForm, LagrangeFactored>>;

// Unlike Lagrange16u, this picks a whole sampler, not an arithmetic to put inside Lagrange.
template <PixBuild Build>
using Lagrange64f = std::conditional_t<Build == PixBuildSse2, LagrangeBiased, LagrangeBounded>;

// The sampler names no build, so 8-bit elements get the same fixed-point arithmetic in all four.
PIX_KERNEL(WarpCubicRow_8u_C1, WarpRows, std::uint8_t, C1, Lagrange<LagrangeFixedPoint>);
PIX_KERNEL(WarpCubicRow_8u_C3, WarpRows, std::uint8_t, C3, Lagrange<LagrangeFixedPoint>);
PIX_KERNEL(WarpCubicRow_8u_AC4, WarpRows, std::uint8_t, AC4, Lagrange<LagrangeFixedPoint>);
PIX_KERNEL(WarpCubicRow_8u_P3, WarpRows, std::uint8_t, P3, Lagrange<LagrangeFixedPoint>);
PIX_KERNEL(WarpCubicRow_8u_C4, WarpRows, std::uint8_t, C4, Lagrange<LagrangeFixedPoint>);
PIX_KERNEL(WarpCubicRow_8u_P4, WarpRows, std::uint8_t, P4, Lagrange<LagrangeFixedPoint>);

// Single precision keeps the power form in every build, where 16-bit elements have it in Sse2
// only.
PIX_KERNEL(WarpCubicRow_32f_C1, WarpRows, float, C1, Lagrange<LagrangePowerForm>);
PIX_KERNEL(WarpCubicRow_32f_C3, WarpRows, float, C3, Lagrange<LagrangePowerForm>);
PIX_KERNEL(WarpCubicRow_32f_AC4, WarpRows, float, AC4, Lagrange<LagrangePowerForm>);
PIX_KERNEL(WarpCubicRow_32f_P3, WarpRows, float, P3, Lagrange<LagrangePowerForm>);
PIX_KERNEL(WarpCubicRow_32f_C4, WarpRows, float, C4, Lagrange<LagrangePowerForm>);
PIX_KERNEL(WarpCubicRow_32f_P4, WarpRows, float, P4, Lagrange<LagrangePowerForm>);

PIX_KERNEL_BY(Lagrange16u, WarpCubicRow_16u_C1, WarpRows, std::uint16_t, C1);
PIX_KERNEL_BY(Lagrange16u, WarpCubicRow_16u_C3, WarpRows, std::uint16_t, C3);
PIX_KERNEL_BY(Lagrange16u, WarpCubicRow_16u_AC4, WarpRows, std::uint16_t, AC4);
PIX_KERNEL_BY(Lagrange16u, WarpCubicRow_16u_P3, WarpRows, std::uint16_t, P3);
PIX_KERNEL_BY(Lagrange16u, WarpCubicRow_16u_C4, WarpRows, std::uint16_t, C4);
PIX_KERNEL_BY(Lagrange16u, WarpCubicRow_16u_P4, WarpRows, std::uint16_t, P4);

PIX_KERNEL_BY(Lagrange64f, WarpCubicRow_64f_C1, WarpRows, double, C1);
PIX_KERNEL_BY(Lagrange64f, WarpCubicRow_64f_C3, WarpRows, double, C3);
PIX_KERNEL_BY(Lagrange64f, WarpCubicRow_64f_AC4, WarpRows, double, AC4);
PIX_KERNEL_BY(Lagrange64f, WarpCubicRow_64f_P3, WarpRows, double, P3);
PIX_KERNEL_BY(Lagrange64f, WarpCubicRow_64f_C4, WarpRows, double, C4);
PIX_KERNEL_BY(Lagrange64f, WarpCubicRow_64f_P4, WarpRows, double, P4);

// On Sse2 the interior and the borders share the nested double arithmetic. The other builds use
// factored weights and float sums inside, but CatmullRom still takes the nested form at the
// borders, fed with the same biased fraction. That fraction coarsens as coordinates grow: near
// column 5000 floats lie 1/2048 apart, so it moves in steps of that size.
template <PixBuild Build>
using CatmullRomInteger =
    std::conditional_t<Build == PixBuildSse2, CatmullRom<CatmullRomNested, ExactFraction<float>>,
                       CatmullRom<CatmullRomFactored, BiasedFraction>>;

// Only Avx differs from CatmullRomInteger, so a change to that alias also reaches the float
// kernels of the other three builds. With kPairs the test made at an even pixel holds for the next
// one too: in a run of 5, pixels 0 and 1 share a verdict, as do 2 and 3, and pixel 4 is judged
// alone. An interior pixel with a border partner reads the same taps, but through the nested
// arithmetic.
template <PixBuild Build>
using CatmullRom32f =
    std::conditional_t<Build == PixBuildAvx,
                       CatmullRom<CatmullRomFactored, BiasedFraction, Stepping::kPairs>,
                       CatmullRomInteger<Build>>;

// The fraction stays exact and in double precision in every build, because BiasedFraction would
// cut it to a float. A double also selects the plain nested weights, without the square rounded to
// single precision. Avx steps singly here.
template <PixBuild Build>
using CatmullRom64f =
    CatmullRom<std::conditional_t<Build == PixBuildSse2, CatmullRomNested, CatmullRomFactored>,
               ExactFraction<double>>;

PIX_KERNEL_BY(CatmullRomInteger, WarpCatmullRomRow_8u_C1, WarpRows, std::uint8_t, C1);
PIX_KERNEL_BY(CatmullRomInteger, WarpCatmullRomRow_8u_C3, WarpRows, std::uint8_t, C3);
PIX_KERNEL_BY(CatmullRomInteger, WarpCatmullRomRow_8u_AC4, WarpRows, std::uint8_t, AC4);
PIX_KERNEL_BY(CatmullRomInteger, WarpCatmullRomRow_8u_P3, WarpRows, std::uint8_t, P3);
PIX_KERNEL_BY(CatmullRomInteger, WarpCatmullRomRow_8u_C4, WarpRows, std::uint8_t, C4);
PIX_KERNEL_BY(CatmullRomInteger, WarpCatmullRomRow_8u_P4, WarpRows, std::uint8_t, P4);

PIX_KERNEL_BY(CatmullRom32f, WarpCatmullRomRow_32f_C1, WarpRows, float, C1);
PIX_KERNEL_BY(CatmullRom32f, WarpCatmullRomRow_32f_C3, WarpRows, float, C3);
PIX_KERNEL_BY(CatmullRom32f, WarpCatmullRomRow_32f_AC4, WarpRows, float, AC4);
PIX_KERNEL_BY(CatmullRom32f, WarpCatmullRomRow_32f_P3, WarpRows, float, P3);
PIX_KERNEL_BY(CatmullRom32f, WarpCatmullRomRow_32f_C4, WarpRows, float, C4);
PIX_KERNEL_BY(CatmullRom32f, WarpCatmullRomRow_32f_P4, WarpRows, float, P4);

// These share their samplers with the 8-bit kernels, so the element type matters only when taps
// are loaded and the sum is stored.
PIX_KERNEL_BY(CatmullRomInteger, WarpCatmullRomRow_16u_C1, WarpRows, std::uint16_t, C1);
PIX_KERNEL_BY(CatmullRomInteger, WarpCatmullRomRow_16u_C3, WarpRows, std::uint16_t, C3);
PIX_KERNEL_BY(CatmullRomInteger, WarpCatmullRomRow_16u_AC4, WarpRows, std::uint16_t, AC4);
PIX_KERNEL_BY(CatmullRomInteger, WarpCatmullRomRow_16u_P3, WarpRows, std::uint16_t, P3);
PIX_KERNEL_BY(CatmullRomInteger, WarpCatmullRomRow_16u_C4, WarpRows, std::uint16_t, C4);
PIX_KERNEL_BY(CatmullRomInteger, WarpCatmullRomRow_16u_P4, WarpRows, std::uint16_t, P4);

PIX_KERNEL_BY(CatmullRom64f, WarpCatmullRomRow_64f_C1, WarpRows, double, C1);
PIX_KERNEL_BY(CatmullRom64f, WarpCatmullRomRow_64f_C3, WarpRows, double, C3);
PIX_KERNEL_BY(CatmullRom64f, WarpCatmullRomRow_64f_AC4, WarpRows, double, AC4);
PIX_KERNEL_BY(CatmullRom64f, WarpCatmullRomRow_64f_P3, WarpRows, double, P3);
PIX_KERNEL_BY(CatmullRom64f, WarpCatmullRomRow_64f_C4, WarpRows, double, C4);
PIX_KERNEL_BY(CatmullRom64f, WarpCatmullRomRow_64f_P4, WarpRows, double, P4);

}  // namespace pix
