// A small effects library: the three flips and a colour adjustment.
#include "opalith/opalith.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <span>

// The effect is fixed when the instance is made. The colour settings start as zeros, which leave
// every level as it was, so a colour instance that never gets arguments changes nothing.
struct OpalithInstance {
  int effectId;
  OpalithColorAdjustArgs colour;
};

namespace {

using Pixel = std::uint32_t;  // 0xAARRGGBB

void FlipHorizontal(std::span<Pixel> picture, std::size_t width) {
  // The size must be a multiple of `width`, or the last subspan would run past the end;
  // Opalith_Proc builds it as width times height.
  for (std::size_t row = 0; row < picture.size(); row += width) {
    std::ranges::reverse(picture.subspan(row, width));
  }
}

void FlipVertical(std::span<Pixel> picture, std::size_t width) {
  // The two rows move inward until they meet, so the middle row of an odd height stays put. An
  // empty picture would make the unsigned subtraction wrap round, which is why Opalith_Proc
  // refuses one first.
  for (std::size_t top = 0, bottom = picture.size() - width; top < bottom;
       top += width, bottom -= width) {
    std::ranges::swap_ranges(picture.subspan(top, width), picture.subspan(bottom, width));
  }
}

// Factors are in 256ths.
constexpr int kUnity = 256;

// Maps a setting of -100..100 onto -range..range.
int FromPercent(int setting, int range) { return std::clamp(setting, -100, 100) * range / 100; }

// Moves `level` towards `centre` or away from it.
int Spread(int level, int centre, int factor) {
  // Half a unit is added so that the shift rounds to the nearest level. With level 200, centre 128
  // and factor 384, 72 becomes 108 and the result is 236; factor 0 puts every level on the centre.
  return centre + (((level - centre) * factor + kUnity / 2) >> 8);
}

// Saturation spreads the colours around their grey and contrast around mid-grey; brightness is
// added last.
void AdjustColour(std::span<Pixel> picture, const OpalithColorAdjustArgs& settings) {
  constexpr int kMidGrey = 128;
  const int saturation = kUnity + FromPercent(settings.saturation, kUnity);
  const int contrast = kUnity + FromPercent(settings.contrast, kUnity);
  const int brightness = FromPercent(settings.brightness, 255);

  for (Pixel& pixel : picture) {
    const int red = (pixel >> 16) & 0xFF;
    const int green = (pixel >> 8) & 0xFF;
    const int blue = pixel & 0xFF;
    // The weights add up to 256, so white stays 255 and a pixel that is already grey is its own
    // centre, untouched by saturation.
    const int grey = (77 * red + 150 * green + 29 * blue + kUnity / 2) >> 8;  // BT.601 luma
    const auto adjust = [&](int level) -> Pixel {
      const int spread = Spread(Spread(level, grey, saturation), kMidGrey, contrast);
      // Clamping waits until the end so that brightness can bring back what contrast pushed out of
      // range: at contrast 100, level 200 becomes 272, and a brightness of -20 takes off 51,
      // giving 221.
      return std::clamp(spread + brightness, 0, 255);
    };
    pixel = (pixel & 0xFF000000) | adjust(red) << 16 | adjust(green) << 8 | adjust(blue);
  }
}

}  // namespace

OpalithInstance* OPALITH_CALL Opalith_NewInstance(int effectId) {
  return new (std::nothrow) OpalithInstance{effectId, {}};
}

int OPALITH_CALL Opalith_SetEffectArgs(OpalithInstance* instance, const void* arguments) {
  if (!instance || !arguments) return -1;
  // Other effects take no arguments, so what the pointer leads to is not read for them.
  if (instance->effectId == EffectColorAdjust) {
    std::memcpy(&instance->colour, arguments, sizeof instance->colour);
  }
  return 0;
}

int OPALITH_CALL Opalith_Proc(OpalithInstance* instance, unsigned char* pixels, int width,
                              int height) {
  if (!instance || !pixels || width <= 0 || height <= 0) return -1;
  const std::span picture(reinterpret_cast<Pixel*>(pixels),
                          static_cast<std::size_t>(width) * height);
  switch (instance->effectId) {
    case EffectFlipHorizontal:
      FlipHorizontal(picture, width);
      break;
    case EffectFlipVertical:
      FlipVertical(picture, width);
      break;
    case EffectFlipBoth:
      // Reversing the whole run of pixels turns rows and columns at once: a b / c d becomes d c /
      // b a.
      std::ranges::reverse(picture);
      break;
    case EffectColorAdjust:
      AdjustColour(picture, instance->colour);
      break;
    default:
      break;
  }
  return 0;
}

int OPALITH_CALL Opalith_Destory(OpalithInstance* instance) {
  delete instance;
  return 0;
}
