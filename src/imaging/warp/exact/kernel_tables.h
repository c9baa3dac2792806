// The tables of the kernels that turn an image by 90, 180 or 270 degrees by copying its pixels.
#pragma once

#include <array>

#include "imaging/core/builds.h"
#include "imaging/warp/pixel_format.h"

namespace pix {

// Fills `height` rows of `width` destination pixels. `src` is the pixel that goes to the first.
//
// A half turn reads the source backward and upward, and ignores `srcColDir`. A quarter turn makes
// each row from a source column, read by `srcStep`; the next column lies `srcColDir` pixels on.
using RotateExactKernel = void(const void* src, void* dst, int height, int width, int srcStep,
                               int dstStep, int srcColDir);

// Indexed by TableRowOf(format).
using RotateExactTable = std::array<RotateExactKernel*, 4 * kLayoutCount>;

extern const RotateExactTable RotateExact180Table;
extern const RotateExactTable RotateExact90Table;
PIX_TWINS(RotateExact180Table);
PIX_TWINS(RotateExact90Table);

}  // namespace pix
