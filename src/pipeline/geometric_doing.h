// The frame pipeline: from a decoded frame of a clip to an output frame.
#pragma once

#include "media/image.h"
#include "morvane/records.h"
#include "session/converter.h"

namespace morvane {

// Crops `frame`, rotates it, fits it into `outputSize` on black, and applies the flips, effects,
// watermark and fade of `item`, which must be the converter's current one. The item's change flags
// are consumed.
//
// The result belongs to the converter until the next call, clip or reset. It is null when the frame
// is empty or the output cannot be allocated. A steady stream of frames allocates nothing.
const Image* GeometricDoing(MediaItem& item, TimeLineConverter& converter, Size outputSize,
                            ConstImageView frame);

}  // namespace morvane
