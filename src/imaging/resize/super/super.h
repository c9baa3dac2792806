// Resizing by super-sampling: each destination pixel is the mean of the source area under it.
#pragma once

#include "imaging/core/builds.h"
#include "imaging/imaging.h"
#include "imaging/resize/request.h"

namespace pix {

// Whether the request's source window can be worked on in the buffer that PixResizeGetBufferSize
// reports for a source region of this width. That size allows for two rows of the region, and a
// window that reaches far beyond a narrow region needs more.
bool SuperWindowFits(const ResizeRequest& request, int srcRoiWidth);

// The window must fit, and neither reciprocal factor may be below 1.
PixStatus ResizeSuper(const ResizeRequest& request, PixBuild build);

}  // namespace pix
