/*
 * Checks how the x87 resize passes round, saturate and order their sums, with inputs where
 * extended precision or another grouping gives a different number. Some tests hand a window
 * straight to a pass; LagrangeDownRows and the nearest test go through ResizeKernelTable_X87 and
 * run the kernels held there. The floating-point exception flags are shared state, which the last
 * test clears before it reads them.
 */
#include <gtest/gtest.h>

#include <array>
#include <cfenv>
#include <cstdint>
#include <cstring>
#include <limits>

#include "imaging/resize/unselected/lagrange.h"
#include "imaging/resize/x87/clamped.h"
#include "imaging/resize/x87/cubic.h"
#include "imaging/resize/x87/kernel_table.h"
#include "imaging/resize/x87/lagrange.h"
#include "imaging/resize/x87/linear.h"
#include "imaging/resize/x87/six_tap.h"
#include "support/pass_values.h"
#include "support/test_image.h"

namespace {

using namespace pix;
using test::Filtered;
using test::Stored;

constexpr ResizeCubicTaps kFourOnes = {1, 1, 1, 1};
constexpr ResizeLanczosTaps kSixOnes = {1, 1, 1, 1, 1, 1};

// NaN gives 0 in the unsigned types and the lowest value in the signed one. The cutoff lies
// slightly under a half: 0.49999994 goes up to 1, 0.4999998 down to 0.
TEST(X87Passes, IntegerColumnsRoundHalvesAwayFromZeroAndSaturate) {
  const struct {
    float sum;
    int as8u;
    int as16u;
    int as16s;
  } kCases[] = {
      {0.4999998f, 0, 0, 0},
      {0.49999994f, 1, 1, 1},
      {2.4999998f, 2, 2, 2},
      {2.5f, 3, 3, 3},
      {254.49998f, 254, 254, 254},
      {255.7f, 255, 256, 256},
      {65535.5f, 255, 65535, 32767},
      {1e20f, 255, 65535, 32767},
      {-0.4999998f, 0, 0, 0},
      {-0.49999994f, 0, 0, -1},
      {-2.5f, 0, 0, -3},
      {-131072, 0, 0, -32768},
      {std::numeric_limits<float>::quiet_NaN(), 0, 0, -32768},
  };
  for (const auto& [sum, as8u, as16u, as16s] : kCases) {
    SCOPED_TRACE(sum);
    // A linear weight of 0 leaves the first row alone, and weights of one turn the other passes
    // into plain sums, so each rounds the same value.
    EXPECT_EQ(Stored(ResizeLinearColumnPass_16u_X87, 0, {sum, 0}), as16u);
    EXPECT_EQ(Stored(ResizeLinearColumnPass_16s_AC4_X87, 0, {sum, 0}), as16s);
    EXPECT_EQ(Stored(ResizeCubicColumnPass_8u_X87, &kFourOnes, {0, sum}), as8u);
    EXPECT_EQ(Stored(ResizeCubicColumnPass_16u_AC4_X87, &kFourOnes, {0, sum}), as16u);
    EXPECT_EQ(Stored(ResizeCubicColumnPass_16s_X87, &kFourOnes, {0, sum}), as16s);
    EXPECT_EQ(Stored(ResizeSixTapColumnPass_8u_AC4_X87, &kSixOnes, {0, sum}), as8u);
    EXPECT_EQ(Stored(ResizeSixTapColumnPass_16u_X87, &kSixOnes, {0, sum}), as16u);
    EXPECT_EQ(Stored(ResizeSixTapColumnPass_16s_X87, &kSixOnes, {0, sum}), as16s);
  }
}

TEST(X87Passes, OnlySignedColumnsAddTheirFirstTapLast) {
  // The 1e30 swallows what was added before it. Signed columns still reach 6, as 1e30 - 1e30 + 1 +
  // 5; with the 5 added first it is lost and 1 remains.
  EXPECT_EQ(Stored(ResizeCubicColumnPass_16s_X87, &kFourOnes, {5, 1e30f, -1e30f, 1}), 6);
  EXPECT_EQ(Stored(ResizeCubicColumnPass_16u_X87, &kFourOnes, {5, 1e30f, -1e30f, 1}), 1);
  EXPECT_EQ(Stored(ResizeSixTapColumnPass_16s_AC4_X87, &kSixOnes, {5, 2, 1e30f, 0, -1e30f, 1}), 6);
  EXPECT_EQ(Stored(ResizeSixTapColumnPass_16u_X87, &kSixOnes, {5, 2, 1e30f, 0, -1e30f, 1}), 1);
  // A 16-bit sample cannot hold 1e30, so here the weights carry it. Signed rows lose the 5, unlike
  // signed columns.
  EXPECT_EQ(Filtered(ResizeCubicRowPass_16s_C1_X87, 1, {1, 1e30f, 1e30f, 1}, {5, 1, -1, 1}), 1);
  EXPECT_EQ(Filtered(ResizeCubicRowPass_16s_C4_X87, 1, {1, 1e30f, 1e30f, 1}, {5, 1, -1, 1}, 4), 1);
}

TEST(X87Passes, IntermediatesDoNotOverflow) {
  EXPECT_EQ(Stored(ResizeLinearColumnPass_32f_X87, 0.5f, {-3e38f, 3e38f}), 0);
  EXPECT_EQ(Stored(ResizeLinearColumnPass_64f_X87, 0.5, {-1e308, 1e308}), 0);
  // 3e38 + 3e38 is past the largest float yet fits an x87 register, so taking 3e38 off again
  // leaves a finite answer.
  EXPECT_EQ(Stored(ResizeCubicColumnPass_32f_X87, &kFourOnes, {3e38f, 3e38f, -3e38f}), 3e38f);
}

TEST(X87Passes, IntermediatesKeepMoreThanAFloat) {
  EXPECT_EQ(Stored(ResizeLagrangeColumnPass_8u_X87, 0.83197552f, {239, 212, 186, 250}), 186);
  EXPECT_EQ(Stored(ResizeLagrangeColumnPass_8u, 0.83197552f, {239, 212, 186, 250}), 187);
  EXPECT_EQ(Stored(ResizeLinearColumnPassAlt_32f_X87, 0.23086654f, {1000, 1000}), 1000);

  // At the left edge, in the middle and at the right edge.
  const std::uint8_t row[] = {1, 1, 1, 1, 1, 1, 1};
  const std::int32_t offsets[] = {0, 3, 6};
  // Each 2^-24 is half the step from 1 to the next float, so a running float sum would drop both
  // and stay at 1; kept in a register they add up to 2^-23.
  const ResizeLanczosTaps taps = {1, 0x1p-24f, 0x1p-24f, 0, 0, 0};
  const ResizeLanczosTaps weights[] = {taps, taps, taps};
  float out[3];
  ResizeSixTapClampedRowPass_8u_C1_X87(row, offsets, weights, out, 3, 0, 7);
  for (float value : out) EXPECT_EQ(value, 1 + 0x1p-23f);
}

// Resizes four plain rows to one pixel, as C4 or AC4. This runs the library's optimised column
// passes, from which a vectoriser once dropped a rounding. Naming those passes in this file would
// link its own copies in their place.
float LagrangeDownRows(float fraction, const std::array<float, 4>& values, int channels) {
  // Each row holds one value throughout, so filtering across gives that value back and dst shows
  // the pass down the rows. Both offsets name the second of four taps, one row down and one pixel
  // of four elements in. The last argument of the kernel picks the column pass: 4 for C4, 3 for
  // AC4.
  test::Image<float> src({4, 4}, 4);
  src.Paint(src.Whole(), 4, [&](int, int y, int) { return values[y]; });
  const std::int32_t rowOffset = src.Step(), columnOffset = 4;
  float dst[4], rows[4][4];
  ResizeKernelTable_X87.lagrangeC3C4.for32f(src.Origin(), dst, src.Step(), 4, 1, 1, &rowOffset,
                                            &columnOffset, &fraction, &fraction, rows[0], rows[1],
                                            rows[2], rows[3], 4, channels);
  return dst[0];
}

// The outer samples cancel, and swallow the low bits of whatever is added between them.
TEST(X87Lagrange, RowsColumnsAndAC4ColumnsEachKeepTheirOwnGrouping) {
  // The weights at 0.5 are -1/16, 9/16, 9/16 and -1/16, which makes the exact answer 4.5. Each
  // pass loses different low bits next to the huge samples and so ends on its own number.
  constexpr std::array<float, 4> kWindow = {0x1p54f, 3, 5, -0x1p54f};
  EXPECT_EQ(Filtered(ResizeLagrangeRowPass_32f_C4_X87, 1, 0.5f, kWindow, 4), 7.5f);
  EXPECT_EQ(LagrangeDownRows(0.5f, kWindow, 4), 7);
  EXPECT_EQ(LagrangeDownRows(0.5f, kWindow, 3), 8.5f);
}

TEST(X87Lagrange, OnlyOneChannelRowsRoundTheMiddleDifferenceToFloat) {
  // In exact arithmetic the 1 and the 9 cancel and 9/16 of 2^-30 is left, as C4 gives. As a float,
  // 2^-30 - 1 is just -1, so C1 comes out short.
  constexpr std::array<float, 4> kWindow = {0, 1, 0x1p-30f, 9};
  EXPECT_EQ(Filtered(ResizeLagrangeRowPass_32f_C1_X87, 1, 0.5f, kWindow), 0x8p-34f);
  EXPECT_EQ(Filtered(ResizeLagrangeRowPass_32f_C4_X87, 1, 0.5f, kWindow, 4), 0x9p-34f);
}

TEST(X87Lagrange, OnlyPackedFloatColumnsKeepTheirWeightsInDouble) {
  constexpr float kFraction = 0x1p-30f;  // lost in 1 + t as a float
  // The samples form a ramp through 0, so the exact answer is the fraction itself.
  EXPECT_EQ(LagrangeDownRows(kFraction, {-1, 0, 1, 2}, 4), kFraction);
  EXPECT_EQ(LagrangeDownRows(kFraction, {-1, 0, 1, 2}, 3), 0);
}

// Copies one element by its bits, so that the test itself passes it through no register.
template <class T, class Bits>
Bits CopiedBy(NearestKernel<T>* kernel, Bits bits) {
  T src, dst;
  const std::int32_t offset = 0;
  // The size comes from the literal that was passed, so Bits must be as wide as T: 32 bits for a
  // float, 64 for a double.
  std::memcpy(&src, &bits, sizeof bits);
  kernel(&src, &dst, 1, 1, 1, &offset, &offset, 1);
  std::memcpy(&bits, &dst, sizeof bits);
  return bits;
}

TEST(X87Nearest, QuietsSignallingDoublesAndChangesNothingElse) {
  const KernelTable& table = ResizeKernelTable_X87;
  std::feclearexcept(FE_INVALID);
  EXPECT_EQ(CopiedBy(table.nearestC1.for32f, 0xFF800123), 0xFF800123);
  EXPECT_EQ(CopiedBy(table.nearest64fC1, 0xFFF0000000000000), 0xFFF0000000000000);
  EXPECT_EQ(CopiedBy(table.nearest64fC1, 0x8000000000000001), 0x8000000000000001);
  // The flag has to be read before the next copy raises it. It is still clear here, although
  // 0xFF800123 is a signalling NaN as a float.
  EXPECT_FALSE(std::fetestexcept(FE_INVALID));
  // Loading a signalling double into an x87 register sets its quiet bit, which turns FFF0 into
  // FFF8, and raises FE_INVALID.
  EXPECT_EQ(CopiedBy(table.nearest64fC1, 0xFFF0000000000123), 0xFFF8000000000123);
  EXPECT_TRUE(std::fetestexcept(FE_INVALID));
}

}  // namespace
