/*
 * Checks the pixel work on 32-bit images: allocating, copying, clearing, turning, blending and
 * fading. Small pictures with distinct pixels show where each pixel went, and the arithmetic is
 * compared with a plain formula or worked values. The image functions change their target in
 * place, so expected values are worked out before the call or apart from it.
 */
#include <gmock/gmock.h>

#include <climits>
#include <cstdint>

#include "media/blend.h"
#include "media/image.h"
#include "media/turn.h"
#include "support/pictures.h"

namespace morvane {
namespace {

using namespace test;
using testing::Each;
using testing::ElementsAre;

// The product -2 * -2 is positive and 65536 * 65536 wraps to zero in 32 bits, so a check on the
// product alone would miss both. A refused size also drops the picture held before.
TEST(Image, RefusesSizesThatAreEmptyOrOverflow) {
  for (const Size size : {Size{0, 4}, Size{-2, -2}, Size{65536, 65536}, Size{INT_MAX, INT_MAX}}) {
    Image image = FilledImage({2, 2}, kRed);
    EXPECT_FALSE(image.Allocate(size));
    EXPECT_FALSE(image);
  }
}

TEST(Image, CopiesIntoAWholeImageAndIntoAPart) {
  const Image source = MakeImage({2, 2}, {kRed, kGreen, kBlue, kYellow});
  Image whole = FilledImage({2, 2}, 0);
  CopyImage(source.view(), whole.view());
  EXPECT_EQ(PixelsOf(whole.view()), PixelsOf(source.view()));

  // A part's rows are further apart than its width.
  Image target = FilledImage({4, 3}, kWhite);
  CopyImage(source.view(), target.view().Part({1, 1, 2, 2}));
  EXPECT_THAT(PixelsOf(target.view()), ElementsAre(kWhite, kWhite, kWhite, kWhite, kWhite, kRed,
                                                   kGreen, kWhite, kWhite, kBlue, kYellow, kWhite));
}

// The boxes touch none, some or all of the edges, so each of the four surrounding strips is empty
// in some case. An empty box clears the whole image.
TEST(Image, ClearsAroundTheKeptBoxOnly) {
  const Size size = {5, 4};
  for (const Box kept : {Box{1, 1, 3, 2}, Box{0, 0, 5, 4}, Box{0, 1, 5, 2}, Box{2, 0, 1, 4},
                         Box{4, 3, 1, 1}, Box{0, 0, 0, 0}}) {
    Image image = FilledImage(size, kRed);
    ClearAround(image.view(), kept);
    std::vector<Pixel> expected;
    for (int y = 0; y < size.height; ++y) {
      for (int x = 0; x < size.width; ++x) {
        const bool inside =
            x >= kept.x && x < kept.x + kept.width && y >= kept.y && y < kept.y + kept.height;
        expected.push_back(inside ? kRed : 0);
      }
    }
    EXPECT_EQ(PixelsOf(image.view()), expected) << kept.x << "," << kept.y;
  }
}

// The rows 1 2 3 and 4 5 6 become 3 6, 2 5 and 1 4 after a quarter turn; a horizontal flip then
// swaps each pair. An angle of 45 changes nothing.
TEST(Turn, TurnsCounterClockwiseAndThenFlips) {
  const struct {
    Orientation orientation;
    Size size;
    std::vector<Pixel> pixels;
  } cases[] = {
      {{90}, {2, 3}, {3, 6, 2, 5, 1, 4}},
      {{180}, {3, 2}, {6, 5, 4, 3, 2, 1}},
      {{270}, {2, 3}, {4, 1, 5, 2, 6, 3}},
      {{45}, {3, 2}, {1, 2, 3, 4, 5, 6}},
      {{90, true, false}, {2, 3}, {6, 3, 5, 2, 4, 1}},
      {{0, false, true}, {3, 2}, {4, 5, 6, 1, 2, 3}},
  };
  for (const auto& c : cases) {
    Image image = MakeImage({3, 2}, {1, 2, 3, 4, 5, 6});
    EXPECT_TRUE(TurnAndFlip(image, c.orientation));
    EXPECT_EQ(image.size(), c.size);
    EXPECT_EQ(PixelsOf(image.view()), c.pixels);
  }
}

// The picture is made first, while memory can still be had.
TEST(Turn, KeepsThePictureAndItsSizeWhenMemoryIsShort) {
  Image image = MakeImage({2, 1}, {1, 2});
  const OutOfMemory outOfMemory;
  EXPECT_FALSE(TurnImage(image, 90));
  EXPECT_EQ(image.size(), (Size{2, 1}));
  EXPECT_THAT(PixelsOf(image.view()), ElementsAre(1, 2));
}

// An opaque pixel needs its own case: 255 * 255 >> 8 is 254, so the formula would never quite
// reach the source. Otherwise the target keeps its own alpha byte.
Pixel BlendedByFormula(Pixel above, Pixel below) {
  const int alpha = above >> 24;
  if (alpha == 255) return above;
  Pixel result = below & 0xFF000000;
  for (const int shift : {0, 8, 16}) {
    const int source = above >> shift & 0xFF;
    const int target = below >> shift & 0xFF;
    result |= Pixel(target + ((source - target) * alpha >> 8)) << shift;
  }
  return result;
}

TEST(Blend, MatchesTheFormulaAtEveryAlpha) {
  // The odd width leaves a tail after any run of whole vectors.
  const Size size = {259, 16};
  Image above = FilledImage(size, 0), below = FilledImage(size, 0);
  std::vector<Pixel> expected;
  // The alpha is the low byte of i, so 259 * 16 = 4144 pixels go through all 256 values sixteen
  // times. The shift by 8 keeps the mixed colour bits out of the alpha byte. The expected value is
  // taken now, because the blend overwrites its target.
  for (Pixel i = 0; i < Pixel(size.width * size.height); ++i) {
    above.view().pixels[i] = i << 24 | (i * 2654435761u) >> 8;
    below.view().pixels[i] = i * 40503u * 40503u;
    expected.push_back(BlendedByFormula(above.view().pixels[i], below.view().pixels[i]));
  }
  AlphaBlend(above.view(), below.view(), {0, 0});
  EXPECT_EQ(PixelsOf(below.view()), expected);
}

// At (-1, 1) only the overlay's top right pixel lands, at the bottom left; at (1, -1) only its
// bottom left one, at the top right. The extreme places would overflow if the overlay's size were
// simply added.
TEST(Blend, ClipsToTheTarget) {
  const Image overlay = MakeImage({2, 2}, {kRed, kGreen, kBlue, kWhite});
  Image target = FilledImage({2, 2}, 0);
  for (const Point place : {Point{-1, 1}, {1, -1}, {2, 0}, {INT_MAX, INT_MAX}, {INT_MIN, 0}}) {
    AlphaBlend(overlay.view(), target.view(), place);
  }
  EXPECT_THAT(PixelsOf(target.view()), ElementsAre(0, kBlue, kGreen, 0));
}

// Opacity is held to 0..255 and multiplied in as 255 * 255 >> 8 = 254, so even the highest value
// takes one off an opaque alpha.
TEST(Blend, OpacityScalesOnlyAlpha) {
  const std::pair<int, Pixel> cases[] = {{128, 0x7F}, {255, 0xFE}, {999, 0xFE}, {-1, 0}};
  for (const auto& [opacity, alpha] : cases) {
    Image image = FilledImage({1, 1}, 0xFF123456);
    ApplyOpacity(image.view(), opacity);
    EXPECT_EQ(*image.view().pixels, alpha << 24 | 0x123456);
  }
}

// A quarter of the way in, the factor is 255 * 500 / 2000 = 63, and 0xFF becomes 255 * 63 >> 8 =
// 0x3E. The fade in wins where both apply. The last case would overflow 64 bits if elapsed were
// multiplied by 255 directly.
TEST(Fade, ScalesEveryByteByThePlaceInTheFade) {
  const std::pair<VideoFade, Pixel> cases[] = {
      {{.elapsed = 500, .remaining = 9000, .fadeIn = 2000}, 0x3E1F0F00},  // 63 / 256
      {{.elapsed = 2000, .remaining = 9000, .fadeIn = 2000}, 0xFF804001},
      {{.elapsed = 9000, .remaining = 1000, .fadeOut = 2000}, 0x7E3F1F00},  // 127 / 256
      {{.elapsed = 500, .remaining = 0, .fadeIn = 2000, .fadeOut = 2000}, 0x3E1F0F00},
      {{.elapsed = 9000, .remaining = -100, .fadeOut = 2000}, 0},
      {{.elapsed = INT64_MAX / 2, .fadeIn = INT64_MAX}, 0x7E3F1F00},
  };
  for (const auto& [fade, expected] : cases) {
    Image image = FilledImage({11, 3}, 0xFF804001);
    ApplyVideoFade(image.view(), fade);
    EXPECT_THAT(PixelsOf(image.view()), Each(expected));
  }
}

}  // namespace
}  // namespace morvane
