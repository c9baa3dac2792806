// Rendering a watermark's picture or text with GDI+.
#pragma once

#include "media/image.h"
#include "morvane/records.h"

namespace morvane {

// Replaces `bitmap` with the watermark at its natural size and its opacity, on a transparent
// background. False, leaving no bitmap, when there is nothing to draw or the file cannot be loaded.
bool RenderWatermark(const WatermarkInfo& watermark, Image& bitmap);

}  // namespace morvane
