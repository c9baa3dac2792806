// Linear resizing: the border zones straight from the source, the interior in two passes.
#pragma once

#include "imaging/core/builds.h"
#include "imaging/imaging.h"
#include "imaging/resize/request.h"

namespace pix {

PixStatus ResizeLinear(const ResizeRequest& request, PixBuild build);

}  // namespace pix
