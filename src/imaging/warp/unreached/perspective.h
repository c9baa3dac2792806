// The coordinate map of one run of a perspective warp.
#pragma once

#include "imaging/core/builds.h"

namespace pix {

// Writes x = (c + d i) / (a + b i) to coords[i] and y = (e + f i) / (a + b i) to
// coords[count + i], for each i below `count`.
void WarpPerspectiveSpanCoords(float* coords, int count, double a, double b, double c, double d,
                               double e, double f);
PIX_TWINS(WarpPerspectiveSpanCoords);

}  // namespace pix
