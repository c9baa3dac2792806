/*
 * Pins down how the linear and Lagrange passes round, using inputs on which another rounding or
 * order of additions would give another number. Stored and Filtered hand one window of values to a
 * pass and look at a single result, while StoredRow looks at a whole row, which shows where the
 * groups stop and the tail starts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "imaging/resize/unselected/alt_linear.h"
#include "imaging/resize/unselected/lagrange.h"
#include "support/pass_values.h"

namespace {

using namespace pix;
using test::Filtered;
using test::Stored;
using test::StoredRow;
using testing::Each;
using testing::ElementsAre;

TEST(AltLinearPasses, FixedPointTiesGoUpAlsoBelowZero) {
  // Weight 8192 is half of 16384, so -3 and -2 give -2.5, and the tie goes up to -2. Weight 16384
  // takes the second row alone.
  EXPECT_EQ(Stored(ResizeLinearColumnPassAlt_16s, 8192, {-3, -2}), -2);
  EXPECT_EQ(Stored(ResizeLinearColumnPassAlt_16s_AC4, 8192, {3, 2}), 3);
  EXPECT_EQ(Stored(ResizeLinearColumnPassQ14_16u, 8192, {0, 65535}), 32768);
  EXPECT_EQ(Stored(ResizeLinearColumnPassQ14_16u, 16384, {1, 65535}), 65535);
  EXPECT_EQ(Stored(ResizeLinearColumnPassAlt_8u, 0, {800, 800}), 13);
}

TEST(AltLinearPasses, TheSixteenBitThreeChannelRowPassTakesAnyStride) {
  const std::uint16_t row[] = {1, 10, 100, 9999, 9999, 2, 20, 200};
  const std::int32_t offset = 0;
  const Q14Pair halves = {8192, 8192};
  std::uint16_t out[3];
  // With a stride of 5 the neighbour sits at elements 5 to 7, so 1 and 2 give 1.5, stored as 2.
  // The 9999s would show if the pass stepped by three.
  ResizeLinearRowPassAlt_16u_C3(row, 1, 5, &offset, &halves, out);
  EXPECT_THAT(out, ElementsAre(2, 15, 150));
}

TEST(AltLinearPasses, FloatRowsAreBlendedWithTwoWeights) {
  // Both weights, 1 - f and f, are rounded, so equal rows come out just below 1000; a + (b - a) *
  // f would return 1000 exactly.
  EXPECT_EQ(Stored(ResizeLinearColumnPassAlt_32f, 0.23086654f, {1000, 1000}), 999.99994f);
  EXPECT_EQ(Stored(ResizeLinearColumnPassAlt_32f_AC4, 0.23086654f, {1000, 1000}), 999.99994f);
}

TEST(LagrangePasses, TheTailOfARowDividesByThreeWhereGroupsMultiply) {
  const std::uint16_t row[] = {0, 0, 0, 65535};
  const std::vector<std::int32_t> offsets(5, 1);
  const std::vector<float> fractions(5, 0.5f);
  std::vector<float> out(5);
  ResizeLagrangeRowPass_16u_C1(row, 5, offsets.data(), fractions.data(), out.data());
  // The last tap weighs -1/16 at 0.5, so the exact answer is -4095.9375. The tail reaches it; the
  // group of four multiplies by a rounded third and lands one float away.
  constexpr float kGrouped = -4095.937255859375f;
  EXPECT_THAT(out, ElementsAre(kGrouped, kGrouped, kGrouped, kGrouped, -4095.9375f));
}

TEST(LagrangePasses, TheTailOfAColumnPassCanDifferByOneLevel) {
  constexpr float kFraction = 0.40227714f;
  EXPECT_THAT(StoredRow(ResizeLagrangeColumnPass_8u, 6, kFraction, {59, 149, 99, 162}),
              ElementsAre(132, 132, 132, 132, 131, 131));

  // A sum just short of a half: only in float does the bias carry it over.
  constexpr float kSum = 2.4999998f;
  EXPECT_THAT(StoredRow(ResizeLagrangeColumnPass_8u, 5, 0, {kSum, kSum, kSum, kSum}),
              ElementsAre(3, 3, 3, 3, 2));

  // Six values: the group of four ends in the second pixel.
  const std::vector<float> row0(6, 59), row1(6, 149), row2(6, 99), row3(6, 162);
  // The sevens mark the fourth element of each pixel, which an AC4 pass must leave as it was.
  std::vector<std::uint16_t> dst(8, 7);
  ResizeLagrangeColumnPass_16u_AC4_Avx(dst.data(), 2, kFraction, row0.data(), row1.data(),
                                       row2.data(), row3.data());
  EXPECT_THAT(dst, ElementsAre(132, 132, 132, 7, 132, 131, 131, 7));
}

// Each window is one for which any other form of c3, d2, d3 or the sum gives another float.
TEST(LagrangePasses, EachFormKeepsItsOwnGrouping) {
  EXPECT_EQ(Filtered(ResizeLagrangeRowPass_32f_C4, 1, 0.43f, {1.4f, 91.3f, -46.6f, -99.8f}, 4),
            41.6650543f);
  EXPECT_EQ(Filtered(ResizeLagrangeRowPass_32f_C1, 4, 0.47f, {-74.7f, -19.3f, 67.4f, 14.5f}),
            27.9805241f);
  EXPECT_EQ(Filtered(ResizeLagrangeRowPass_32f_C1, 1, 0.94f, {-29.4f, -8.8f, -1.3f, -61}),
            -0.39401418f);
  EXPECT_EQ(StoredRow(ResizeLagrangeColumnPass_32f, 4, 0.48f, {72.3f, -65.9f, -9.7f, -0.4f})[0],
            -48.3287888f);
  EXPECT_EQ(Stored(ResizeLagrangeColumnPass_32f, 0.24f, {54.3f, 34.7f, -91.5f, 74.2f}),
            -0.887936592f);
  EXPECT_THAT(StoredRow(ResizeLagrangeColumnPass_32f_AC4, 2, 0.62f, {30.3f, 88.9f, 6.3f, -92.1f}),
              Each(46.3444138f));
}

TEST(LagrangePasses, OvershootSaturatesIntegersButNotFloats) {
  // The weights at 0.5 are -1/16, 9/16, 9/16 and -1/16, so 0, 255, 255, 0 add up to 286.875: 255
  // in 8 bits, 287 in 16, unchanged in float.
  EXPECT_EQ(Stored(ResizeLagrangeColumnPass_8u, 0.5f, {0, 0, 255, 255}), 128);
  EXPECT_EQ(Stored(ResizeLagrangeColumnPass_8u, 0.5f, {255, 0, 0, 0}), 0);
  EXPECT_EQ(Stored(ResizeLagrangeColumnPass_8u, 0.5f, {0, 255, 255, 0}), 255);
  EXPECT_EQ(Stored(ResizeLagrangeColumnPass_16u, 0.5f, {0, 255, 255, 0}), 287);
  EXPECT_EQ(Stored(ResizeLagrangeColumnPass_32f_AC4, 0.5f, {0, 255, 255, 0}), 286.875f);
}

}  // namespace
