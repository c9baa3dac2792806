// Loading one picture of an image sequence.
#pragma once

#include <string>

#include "media/image.h"

namespace morvane {

// Draws the picture of that file, named in the system's ANSI code page, stretched over what `frame`
// holds. Returns 0, or -1 with the frame untouched when it cannot be loaded.
int LoadSequenceImage(const std::string& path, ImageView frame);

}  // namespace morvane
