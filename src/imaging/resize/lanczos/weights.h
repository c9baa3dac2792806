// The weight generator of the Lanczos-3 mode, and the table of the filter that it reads.
#pragma once

#include <array>

#include "imaging/core/builds.h"
#include "imaging/resize/kernel_table.h"

namespace pix {

// sinc(x) * sinc(x / 3) at x = 0, 0.01, ... 3, then zeros.
using LanczosTable = std::array<float, 304>;
extern const LanczosTable ResizeLanczosTable;

// Turns each fraction into the weights of the taps -2 to +3, scaled so that they add up to 1.
void ResizeLanczosWeights(const float* fractions, int count, ResizeLanczosTaps* weights,
                          const LanczosTable& table);
PIX_TWINS(ResizeLanczosWeights);

}  // namespace pix
