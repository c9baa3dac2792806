// A clip's flips, effects and colour adjustment, which the effects library carries out.
#pragma once

#include "media/image.h"
#include "session/converter.h"

namespace morvane {

// Applies those of the converter's current item, in that order, to a picture with packed rows.
// Returns 0, or -1 with nothing done when the item has no video.
int ApplyEffects(const TimeLineConverter& converter, ImageView picture);

}  // namespace morvane
