// The four cubic resize modes.
#pragma once

#include "imaging/core/builds.h"
#include "imaging/imaging.h"
#include "imaging/resize/request.h"

namespace pix {

// The source is at least 4 pixels wide and high.
PixStatus ResizeCubic(const ResizeRequest& request, PixBuild build);

}  // namespace pix
