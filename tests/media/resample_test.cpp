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

}  // namespace
}  // namespace morvane
