#include "media/blend.h"

#include <algorithm>
#include <limits>

namespace morvane {
namespace {

constexpr int kFull = 255;
constexpr int kAlphaShift = 24;
constexpr Pixel kAlphaMask = 0xFF000000;
// Every other byte of a pixel. A byte times a factor of up to 256 fits the gap above it, so one
// multiplication serves two channels.
constexpr Pixel kEvenBytes = 0x00FF00FF;

// Each colour becomes below + ((above - below) * alpha >> 8), rearranged to stay unsigned.
Pixel BlendPixel(Pixel above, Pixel below) {
  const Pixel alpha = above >> kAlphaShift;
  if (alpha == kFull) return above;
  const auto mix = [&](Pixel mask) {
    return (((above & mask) * alpha + (below & mask) * (256 - alpha)) >> 8) & mask;
  };
  constexpr Pixel kGreen = 0x0000FF00;
  return (below & kAlphaMask) | mix(kEvenBytes) | mix(kGreen);
}

// `part` of `whole`, in 255ths. `part` is less than `whole`, which is positive.
int FadeFactor(std::int64_t part, std::int64_t whole) {
  if (part <= 0) return 0;
  const bool productFits = part <= std::numeric_limits<std::int64_t>::max() / kFull;
  return static_cast<int>(productFits ? part * kFull / whole : part / (whole / kFull));
}

}  // namespace

void AlphaBlend(ConstImageView overlay, ImageView target, Point place) {
  const Box wanted = {place.x, place.y, overlay.size.width, overlay.size.height};
  const Box visible = Intersection(wanted, Box::Covering(target.size));
  if (visible.size().IsEmpty()) return;

  const ConstImageView above = overlay.Part(RelativeTo(place, visible));
  const ImageView below = target.Part(visible);
  for (int y = 0; y < visible.height; ++y) {
    std::ranges::transform(above.Row(y), below.Row(y), below.Row(y).begin(), BlendPixel);
  }
}

void ApplyOpacity(ImageView image, int opacity) {
  const Pixel factor = std::clamp(opacity, 0, kFull);
  for (int y = 0; y < image.size.height; ++y) {
    for (Pixel& pixel : image.Row(y)) {
      const Pixel alpha = ((pixel >> kAlphaShift) * factor) >> 8;
      pixel = (pixel & ~kAlphaMask) | (alpha << kAlphaShift);
    }
  }
}

void ScaleBytes(ImageView image, int factor) {
  const auto scale = static_cast<std::uint8_t>(std::clamp(factor, 0, kFull));
  for (int y = 0; y < image.size.height; ++y) {
    const auto row = image.Row(y);
    for (auto& byte : std::span(reinterpret_cast<std::uint8_t*>(row.data()), row.size_bytes())) {
      byte = static_cast<std::uint8_t>((byte * scale) >> 8);
    }
  }
}

void ApplyVideoFade(ImageView image, const VideoFade& fade) {
  if (fade.fadeIn > 0 && fade.elapsed < fade.fadeIn) {
    ScaleBytes(image, FadeFactor(fade.elapsed, fade.fadeIn));
  } else if (fade.fadeOut > 0 && fade.remaining < fade.fadeOut) {
    ScaleBytes(image, FadeFactor(fade.remaining, fade.fadeOut));
  }
}

}  // namespace morvane
