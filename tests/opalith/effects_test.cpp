/*
 * Runs effects through the library's C interface on small pictures. An instance is made for an
 * effect id, given its arguments, applied to the pixels in place and destroyed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "opalith/opalith.h"

namespace {

using Pixels = std::vector<std::uint32_t>;

Pixels Processed(int effectId, Pixels pixels, int width, OpalithColorAdjustArgs arguments = {}) {
  OpalithInstance* instance = Opalith_NewInstance(effectId);
  Opalith_SetEffectArgs(instance, &arguments);
  Opalith_Proc(instance, reinterpret_cast<unsigned char*>(pixels.data()), width,
               static_cast<int>(pixels.size()) / width);
  Opalith_Destory(instance);
  return pixels;
}

// An unknown id leaves the pixels alone, even with arguments set.
TEST(Opalith, FlipsAndIgnoresOtherIds) {
  const Pixels picture = {1, 2, 3, 4, 5, 6};
  EXPECT_EQ(Processed(EffectFlipHorizontal, picture, 2), (Pixels{2, 1, 4, 3, 6, 5}));
  EXPECT_EQ(Processed(EffectFlipVertical, picture, 2), (Pixels{5, 6, 3, 4, 1, 2}));
  EXPECT_EQ(Processed(EffectFlipBoth, picture, 2), (Pixels{6, 5, 4, 3, 2, 1}));
  EXPECT_EQ(Processed(7, picture, 2, {50, 50, 50}), picture);
}

// The arguments are contrast, saturation and brightness. Brightness 20 adds 51 to each colour
// byte, contrast 100 doubles the distance from 128 (0xA0 to 0xC0), and saturation -100 leaves the
// weighted grey 0x6C.
TEST(Opalith, AdjustsColoursAndKeepsAlpha) {
  const std::pair<OpalithColorAdjustArgs, std::uint32_t> cases[] = {
      {{0, 0, 0}, 0x80A06020},    {{0, 0, 20}, 0x80D39353},  {{0, 0, -999}, 0x80000000},
      {{-100, 0, 0}, 0x80808080}, {{100, 0, 0}, 0x80C04000}, {{0, -100, 0}, 0x806C6C6C},
  };
  for (const auto& [arguments, expected] : cases) {
    EXPECT_EQ(Processed(EffectColorAdjust, {0x80A06020}, 1, arguments), Pixels{expected});
  }
}

}  // namespace
