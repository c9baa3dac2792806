// Quarter turns and flips of a picture, in place. They serve watermarks and captures, not the
// frame stream.
#pragma once

#include "media/box.h"
#include "media/image.h"

namespace morvane {

void MirrorRows(ImageView image);
void FlipRows(ImageView image);
void Rotate180(ImageView image);

// Turns counter-clockwise by 90, 180 or 270 degrees; any other angle changes nothing. When memory
// is short the image keeps its pixels and its size, and the result is false.
bool TurnImage(Image& image, int angle);

// Turns, then flips. False when the turn had to be left out.
bool TurnAndFlip(Image& image, const Orientation& orientation);

}  // namespace morvane
