/*
 * Compares the mirror functions with a plain index model, then probes their argument checks and
 * row helpers at the edges. Each destination starts as a copy of a prefilled image, so a byte that
 * should have been left alone can be told from one that was written. Padding and row direction
 * vary with the width, which takes the same loop through different memory layouts.
 */
#include "imaging/warp/unreached/mirror.h"

#include <gtest/gtest.h>

#include "support/test_image.h"

namespace pix {
namespace {

using Image = test::Image<std::uint8_t>;

TEST(Mirror, ReversesRowsColumnsOrBothAndKeepsTheFourthByte) {
  for (int width = 2; width <= 13; ++width) {
    const Image src({width, 3}, 4, {.padding = width % 3, .bottomUp = width % 2 == 0});
    const Image before({width, 3}, 4, {.padding = 1, .bottomUp = width % 4 < 2}, 2);
    for (int axis : {0, 1, 2}) {
      Image dst = before;
      // The remainder keeps the index inside the table, and neighbouring widths move on to the
      // next entry.
      auto* mirror = MirrorDispatchTable[width % MirrorDispatchTable.size()];
      ASSERT_EQ(mirror(src.Origin(), src.Step(), dst.Origin(), dst.Step(), width, 3, axis),
                PixStatusOk);
      EXPECT_TRUE(MatchesModel(dst, before, dst.Whole(), 3, 0,
                               [&](int x, int y, int c) {
                                 // Axis 0 reverses the rows, 1 the columns and 2 both: at width 5,
                                 // axis 2 takes pixel (0, 0) from (4, 2).
                                 return src.At(axis == 0 ? x : width - 1 - x, axis == 1 ? y : 2 - y,
                                               c);
                               }))
          << "width " << width << " axis " << axis;
    }
  }
}

TEST(Mirror, ChecksPointersThenSizeThenAxisThenLength) {
  // Rows with two faults fix the order of the checks. An axis needs two pixels in each direction
  // it reverses, so 1 by 2 passes for axis 0 and fails for 1 and 2.
  const struct {
    int width, height, axis;
    PixStatus status;
  } cases[] = {
      {0, 2, 3, PixStatusBadSize}, {2, 1, 5, PixStatusBadAxis}, {2, 2, -1, PixStatusBadAxis},
      {1, 2, 1, PixStatusBadSize}, {1, 2, 2, PixStatusBadSize}, {2, 1, 0, PixStatusBadSize},
      {2, 1, 2, PixStatusBadSize}, {1, 2, 0, PixStatusOk},      {2, 1, 1, PixStatusOk},
  };
  const Image src({2, 2}, 4);
  const Image before({2, 2}, 4, {}, 2);
  for (const auto& [width, height, axis, status] : cases) {
    Image dst = before;
    EXPECT_EQ(PixMirror8uAC4_Sse2(src.Origin(), 8, dst.Origin(), 8, width, height, axis), status);
    EXPECT_EQ(dst.Elements() == before.Elements(), status != PixStatusOk);
  }
  EXPECT_EQ(PixMirror8uAC4_Sse2(src.Origin(), 8, nullptr, 8, 0, 0, 3), PixStatusNullPointer);
}

TEST(Mirror, RowHelpersTouchOnlyTheirRange) {
  const test::Image<std::uint16_t> src({3, 1}, 4), before({4, 1}, 4, {}, 2);
  auto dst = before;
  MirrorCopyPixels_16u_AC4(src.Origin(), dst.Origin(), 3);
  // The destination's fourth pixel lies outside the compared area and must keep its old value.
  EXPECT_TRUE(MatchesModel(dst, before, src.Whole(), 3, 0,
                           [&](int x, int y, int c) { return src.At(x, y, c); }));

  std::array<std::uint8_t, 7> bytes{1, 2, 3, 4, 5, 6, 7};
  MirrorSwapBytes(&bytes[0], &bytes[3], 3);
  EXPECT_EQ(bytes, (std::array<std::uint8_t, 7>{4, 5, 6, 1, 2, 3, 7}));
}

}  // namespace
}  // namespace pix
