// The Lanczos-3 resize mode.
#pragma once

#include "imaging/core/builds.h"
#include "imaging/imaging.h"
#include "imaging/resize/request.h"

namespace pix {

// The source is at least 6 pixels wide and high.
PixStatus ResizeLanczos(const ResizeRequest& request, PixBuild build);

}  // namespace pix
