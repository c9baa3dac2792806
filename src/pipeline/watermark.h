// The watermark step of the pipeline: keeping the watermark ready for the output, and blending it.
#pragma once

#include "media/box.h"
#include "morvane/records.h"
#include "session/converter.h"

namespace morvane {

// Blends the watermark of `snapshot` onto the fitted frame, where it follows its spot of the
// picture through the crop, the turn and the flips. It is rendered, resized and turned only when
// the snapshot's change flags or its orientation say so. In a two-view playback this also keeps the
// editing view's box and its copy of the watermark up to date.
void ApplyWatermark(TimeLineConverter& converter, const MediaItem& snapshot, const Box& crop);

}  // namespace morvane
