// Nearest-neighbour resizing: two offset tables and one kernel, with no border zones.
#pragma once

#include "imaging/core/builds.h"
#include "imaging/imaging.h"
#include "imaging/resize/request.h"

namespace pix {

PixStatus ResizeNearest(const ResizeRequest& request, PixBuild build);

}  // namespace pix
