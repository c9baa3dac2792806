// One Lagrange cubic pixel of a coordinate map, from a window that the caller has chosen.
#pragma once

#include <cstdint>

#include "imaging/core/builds.h"
#include "imaging/warp/rows/cubic_pixels.h"

namespace pix {

// The position counts from the window's first column and row, and lies between 0 and 3.
PIX_KERNEL(WarpCubicPixel_8u_Cn, InterleavedPixel, std::uint8_t, double, LagrangeFixedPoint);
PIX_KERNEL(WarpCubicPixel_8u_Pn, PlanarPixel, std::uint8_t, double, LagrangeFixedPoint);

// The position counts from the window's second column and row.
PIX_KERNEL(WarpCubicPixel_32f_Cn, InterleavedPixel, float, float, LagrangePowerForm);
PIX_KERNEL(WarpCubicPixel_32f_Pn, PlanarPixel, float, float, LagrangePowerForm);

}  // namespace pix
