#include "media/resample.h"

#include <gtest/gtest.h>

#include "support/pictures.h"

namespace morvane {
namespace {

using namespace test;

// The pipeline does not clear what it resizes into, so no rounding of a factor may leave a gap.
TEST(Resample, FillsExactlyItsTargetAtEverySize) {
  const AlignedBytes work = CreateResizeBuffer({64, 64}, {0, 0, 1, 1});
  for (int from = 1; from <= 64; ++from) {
    const Image source = FilledImage({from, 65 - from}, kRed);
    for (int to = 1; to <= 64; ++to) {
      Image target = FilledImage({to + 2, 67 - to}, 0);
      const Box inner = {1, 1, to, 65 - to};
      ASSERT_EQ(ResizeInto(target.view().Part(inner), source.view(), work), PixStatusOk);
      ASSERT_EQ(BoundsOf(target.view(), kRed), inner) << from;
    }
  }
}

TEST(Resample, AResizedCopyHasItsOwnSizeOrNoPictureAtAll) {
  const Image source = Quadrants({4, 4});
  Image copy;
  AlignedBytes work;
  ASSERT_TRUE(MakeResizedCopy(copy, work, source.view(), {8, 2}));
  EXPECT_EQ(copy.size(), (Size{8, 2}));
  EXPECT_EQ(copy.view().Row(0).front(), kRed);
  EXPECT_EQ(copy.view().Row(1).back(), kYellow);

  // Neither an empty size nor a refused resize leaves a picture behind, not even a black one.
  EXPECT_FALSE(MakeResizedCopy(copy, work, source.view(), {0, 3}));
  EXPECT_FALSE(copy);
  EXPECT_FALSE(MakeResizedCopy(copy, work, ConstImageView{}, {3, 3}));
  EXPECT_FALSE(copy);
}

}  // namespace
}  // namespace morvane
