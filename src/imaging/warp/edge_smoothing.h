// Fades the slanted edges of a warped image into what the destination held before.
#pragma once

#include "imaging/core/builds.h"
#include "imaging/warp/clipping.h"
#include "imaging/warp/pixel_format.h"

namespace pix {

// Mixes pixel (xIn, yIn) into pixel (xOut, yOut). The fourth element of AC4 is mixed as well.
void BlendEdgePixel(void* dst, int dstStep, PixFormatCode format, int xOut, int yOut, int xIn,
                    int yIn, double weightOut, double weightIn);
PIX_TWINS(BlendEdgePixel);

// Wherever a slanted edge passes between two pixels of the box, mixes the inner one into the outer
// one: the more, the nearer the edge comes to the outer one's centre.
void WarpEdgeSmoothPass(void* dst, int dstStep, PixFormatCode format, const QuadCorners& corners,
                        WarpClipBox box, int orientation);
PIX_TWINS(WarpEdgeSmoothPass);

}  // namespace pix
