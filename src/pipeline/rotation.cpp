#include "pipeline/rotation.h"

#include <cmath>

#include "imaging/imaging.h"
#include "media/resample.h"
#include "platform/log.h"

namespace morvane {

bool RotateFreeAngle(Image& rotated, ConstImageView source, double angle) {
  const PixRect whole = ToPixRect(Box::Covering(source.size));
  PixBounds bounds{};
  PixRotateBounds(whole, &bounds, angle, 0.0, 0.0);
  const Size size = {static_cast<int>(bounds.maxX - bounds.minX),
                     static_cast<int>(bounds.maxY - bounds.minY)};
  if (!rotated.Allocate(size)) {
    LogWrite(LogError, "Failed to malloc.");
    return false;
  }

  // A quarter turn covers every pixel. Any other angle leaves the corners alone and blends its
  // edges with what is there, which must not be the previous frame.
  const ImageView target = rotated.view();
  const double reduced = std::fmod(angle, 360);
  if (reduced != 90 && reduced != 180 && reduced != 270) ClearImage(target);

  return PixRotate8uAC4(source.bytes(), {whole.width, whole.height}, source.step(), whole,
                        target.bytes(), target.step(), ToPixRect(Box::Covering(size)), angle,
                        std::trunc(-bounds.minX), std::trunc(-bounds.minY),
                        InterpLinear | InterpFlagEdgeBlend) == PixStatusOk;
}

}  // namespace morvane
