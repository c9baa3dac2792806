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

TEST(PictureSequence, ExtremePacesGiveAnIndex) {
  EXPECT_EQ((PictureSequence{{1, 0}, 7}.IndexAt(5'000, kPal)), 7);
  EXPECT_EQ((PictureSequence{{1, INT_MAX}, 7}.IndexAt(INT_MAX, {INT_MAX, 1})), INT_MAX);
}

}  // namespace
}  // namespace morvane
