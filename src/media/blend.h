// Per-pixel arithmetic on BGRA pictures: alpha blending, opacity and the video fade.
#pragma once

#include <cstdint>

#include "media/box.h"
#include "media/image.h"

namespace morvane {

// Draws `overlay` onto `target` with its top-left pixel at `place`, clipped to the target.
void AlphaBlend(ConstImageView overlay, ImageView target, Point place);

// Scales every alpha byte by opacity / 256, the opacity being clamped to 0..255.
void ApplyOpacity(ImageView image, int opacity);

// Scales every byte, alpha included, by factor / 256, the factor being clamped to 0..255.
void ScaleBytes(ImageView image, int factor);

// Where a frame lies in its clip, and the clip's fades; all in microseconds.
struct VideoFade {
  std::int64_t elapsed = 0;
  std::int64_t remaining = 0;
  std::int64_t fadeIn = 0;
  std::int64_t fadeOut = 0;
};

// Darkens a frame that lies in a fade. Where the two fades overlap, the fade-in wins.
void ApplyVideoFade(ImageView image, const VideoFade& fade);

}  // namespace morvane
