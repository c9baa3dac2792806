// The turns of video frames (8-bit AC4), four pixels at a time.
#pragma once

#include "imaging/warp/exact/kernel_tables.h"

namespace pix {

RotateExactKernel HalfTurnFrameSse2;
RotateExactKernel QuarterTurnFrameStripSse2;

}  // namespace pix
