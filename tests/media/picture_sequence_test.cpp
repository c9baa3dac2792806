#include "media/picture_sequence.h"

#include <gtest/gtest.h>

#include <climits>

namespace morvane {
namespace {

constexpr Seconds kPal{1, 25};

TEST(PicturePattern, FormatsOneIntegerAndKeepsEscapedPercentSigns) {
  const std::pair<const char*, const char*> cases[] = {
      {"C:\\p\\%d.png", "C:\\p\\42.png"}, {"%05i.bmp", "00042.bmp"},  {"%-4u|", "42  |"},
      {"100%%\\%#x%%d", "100%\\0x2a%d"},  {"still.jpg", "still.jpg"},
  };
  for (const auto& [pattern, name] : cases) {
    const auto parsed = PicturePattern::Parse(pattern);
    ASSERT_TRUE(parsed) << pattern;
    EXPECT_EQ(parsed->NameOf(42), name);
  }
  EXPECT_EQ(PicturePattern::Parse("%259d").value().NameOf(1).size(), 259u);
}

TEST(PicturePattern, RefusesEverythingElse) {
  for (const char* pattern : {"%s", "%n", "%d%d", "%d%", "%", "%0", "%5", "%*d", "%lld", "%1$d",
                              "%.3d", "%f", "%260d", "%99999999999999999999d", "%5%"}) {
    EXPECT_FALSE(PicturePattern::Parse(pattern)) << pattern;
  }
}

TEST(PictureSequence, EveryPictureIsShownEquallyLong) {
  // 49 * (1.0 / 49) is below 1 in floating point, which would hold a picture one frame too long.
  const PictureSequence sequence{.perPicture = {49, 25}, .firstIndex = 1, .count = 10};
  for (int frame = 0; frame < 1'000; ++frame) {
    ASSERT_EQ(sequence.IndexAt(frame, kPal), 1 + frame / 49) << "frame " << frame;
  }
}

TEST(PictureSequence, LoopingWrapsToTheFirstPicture) {
  const PictureSequence sequence{{1, 25}, 100, 10, true};
  EXPECT_EQ(sequence.IndexAt(9, kPal), 109);
  EXPECT_EQ(sequence.IndexAt(10, kPal), 100);
  EXPECT_EQ(sequence.IndexAt(25, kPal), 105);
}

TEST(PictureSequence, ALoopFarIntoALongOutputShowsTheExactPicture) {
  // Each frame x num x den' passes 2^63. The pictures were worked out once with integers of any
  // size: first + (frame x num x den' / (den x num') mod count).
  const struct {
    int frame;
    Seconds frameDuration;
    PictureSequence sequence;
    int picture;
  } cases[] = {
      // (2^31 - 1)^2 mod 1000 = 647^2 mod 1000
      {INT_MAX, {INT_MAX, 1}, {{INT_MAX, INT_MAX}, 0, 1'000, true}, 609},
      {1'999'999'999, {1'000'000'007, 3}, {{999'999'937, 2'147'483'629}, 5, 977, true}, 638},
      // (2^31 - 1)^3 is a whole number of loops
      {INT_MAX, {INT_MAX, 1}, {{1, INT_MAX}, 1, INT_MAX, true}, 1},
  };
  for (const auto& [frame, frameDuration, sequence, picture] : cases) {
    EXPECT_EQ(sequence.IndexAt(frame, frameDuration), picture) << "frame " << frame;
  }
}

TEST(PictureSequence, ExtremePacesGiveAnIndex) {
  EXPECT_EQ((PictureSequence{{1, 0}, 7}.IndexAt(5'000, kPal)), 7);
  EXPECT_EQ((PictureSequence{{1, INT_MAX}, 7}.IndexAt(INT_MAX, {INT_MAX, 1})), INT_MAX);
}

}  // namespace
}  // namespace morvane
