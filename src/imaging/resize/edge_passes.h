// Fills the partly covered pixels around a resized rectangle of four-byte pixels.
#pragma once

#include <cstdint>

#include "imaging/core/builds.h"

namespace pix {

// `first` is the rectangle's first pixel; x0 to y1 are the edges from which it was rounded inwards.
// Each pixel outside becomes a mix, by coverage, of its neighbour inside and of its own value...
void ResizeEdgePassBlend(std::uint8_t* first, int step, int width, int height, double x0, double x1,
                         double y0, double y1);
PIX_TWINS(ResizeEdgePassBlend);

// ...or of its neighbour and zero.
void ResizeEdgePassZero(std::uint8_t* first, int step, int width, int height, double x0, double x1,
                        double y0, double y1);
PIX_TWINS(ResizeEdgePassZero);

}  // namespace pix
