/*
 * Hands a resize request to the code for its mode and returns the status that code reports.
 */
#include "imaging/resize/driver.h"

#include "imaging/resize/cubic/cubic.h"
#include "imaging/resize/lanczos/lanczos.h"
#include "imaging/resize/linear/linear.h"
#include "imaging/resize/nearest/nearest.h"
#include "imaging/resize/super/super.h"

namespace pix {

PixStatus ResizeInMode(const ResizeRequest& request, PixBuild build) {
  switch (request.mode) {
    case InterpNearest:
      return ResizeNearest(request, build);
    case InterpLinear:
      return ResizeLinear(request, build);
    case InterpSuper:
      return ResizeSuper(request, build);
    // The four cubic modes share one path; ResizeCubic looks at the mode again to choose the
    // weights.
    case InterpCubicLagrange:
    case InterpCubicBSpline:
    case InterpCatmullRom:
    case InterpCubicB05C03:
      return ResizeCubic(request, build);
    case InterpLanczos3:
      return ResizeLanczos(request, build);
    // An unknown mode is reported before any pixel is touched.
    default:
      return PixStatusBadInterpolation;
  }
}

}  // namespace pix
