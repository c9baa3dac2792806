// Rotating a frame by any angle.
#pragma once

#include "media/image.h"

namespace morvane {

// Makes `rotated` the picture of `source` turned counter-clockwise, with black corners. It spans
// the centres of the corner pixels, so each side is one pixel short of the full extent. The block
// of `rotated` is kept while its length stays the same. False when the frame could not be rotated.
bool RotateFreeAngle(Image& rotated, ConstImageView source, double angle);

}  // namespace morvane
