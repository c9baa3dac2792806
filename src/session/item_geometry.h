// A clip's sizes, rectangles and turns, read out of its record.
#pragma once

#include "media/box.h"
#include "morvane/records.h"

namespace morvane {

static_assert(kAspectKeep == MorvaneAspectKeep && kAspect16By9 == MorvaneAspect16x9 &&
              kAspect4By3 == MorvaneAspect4x3);

inline Size SourceSize(const MediaItem& item) {
  return {item.media_info.width, item.media_info.height};
}

// As the host gave it; EffectiveCrop says what it selects.
inline Box CropRect(const MediaItem& item) {
  return {item.crop_x, item.crop_y, item.crop_width, item.crop_height};
}

inline Box WatermarkRect(const WatermarkInfo& watermark) {
  return {watermark.x, watermark.y, watermark.width, watermark.height};
}

// Only the value 1 flips a clip.
inline Orientation OrientationOf(const MediaItem& item) {
  return {item.rotate_angle, item.flip_horizontal == 1, item.flip_vertical == 1};
}

// Any value but 0 flips a watermark.
inline Orientation OrientationOf(const WatermarkInfo& watermark) {
  return {watermark.rotate_angle, watermark.flip_horizontal != 0, watermark.flip_vertical != 0};
}

inline bool HasWatermark(const WatermarkInfo& watermark) {
  return (watermark.mode == MorvaneWatermarkImage && watermark.image_path[0] != 0) ||
         (watermark.mode == MorvaneWatermarkText && watermark.text[0] != 0);
}

}  // namespace morvane
