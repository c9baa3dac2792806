/*
 * Compares the filter table, sampled at steps of 1/100, and the six weights generated from it with
 * the filter computed in double precision. Further tests then fix the exact float results, because
 * the way of interpolating and the order of the divisor's additions show up in the last bit.
 * WeightsAt generates the weights of a single fraction for most of them.
 */
#include "imaging/resize/lanczos/weights.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace pix {
namespace {

// The centre needs its own case because the quotient there is 0 / 0, and the filter is cut to 0
// from a distance of 3 on.
double Lanczos(double x) {
  const double angle = std::numbers::pi * x;
  if (std::abs(x) >= 3) return 0;
  return x == 0 ? 1 : 3 * std::sin(angle) * std::sin(angle / 3) / (angle * angle);
}

ResizeLanczosTaps WeightsAt(float fraction) {
  ResizeLanczosTaps weights;
  ResizeLanczosWeights(&fraction, 1, &weights, ResizeLanczosTable);
  return weights;
}

TEST(LanczosTable, SamplesTheFilterWithExactZeroCrossings) {
  for (int i = 0; i < 304; ++i) ASSERT_NEAR(ResizeLanczosTable[i], Lanczos(i / 100.0), 1e-7) << i;
  for (const int i : {100, 200, 300, 301}) {
    EXPECT_EQ(ResizeLanczosTable[i], 0);
    // -0 equals 0 in the comparison above, so the sign of each crossing is checked separately.
    EXPECT_EQ(std::signbit(ResizeLanczosTable[i]), i == 100);
  }
}

TEST(LanczosWeights, MatchTheNormalisedFilter) {
  for (int step = 0; step <= 997; ++step) {
    const float fraction = static_cast<float>(step) / 997;
    double sum = 0;
    // Tap 2 is the pixel at the origin: at a fraction of 0.25 it lies 0.25 from the sample point
    // and tap 3 lies 0.75 away.
    for (int tap = 0; tap < 6; ++tap) sum += Lanczos(tap - 2.0 - fraction);
    const ResizeLanczosTaps weights = WeightsAt(fraction);
    for (int tap = 0; tap < 6; ++tap) {
      ASSERT_NEAR(weights[tap], Lanczos(tap - 2.0 - fraction) / sum, 1e-4) << fraction;
    }
  }
}

TEST(LanczosWeights, AreExactOnAPixelAndMirroredBetweenTwo) {
  EXPECT_EQ(WeightsAt(0), (ResizeLanczosTaps{0, 0, 1, 0, 0, 0}));
  EXPECT_EQ(WeightsAt(0x1p-23), WeightsAt(0));
  EXPECT_EQ(WeightsAt(1), (ResizeLanczosTaps{0, 0, 0, 1, 0, 0}));
  ResizeLanczosTaps mirrored = WeightsAt(0.75);
  std::ranges::reverse(mirrored);
  EXPECT_EQ(WeightsAt(0.25), mirrored);
}

// At these fractions T[n] + f (T[n + 1] - T[n]) rounds apart from (1 - f) T[n] + f T[n + 1] and
// from T[n] + f T[n + 1] - f T[n], and six divisions by the sum apart from one reciprocal.
TEST(LanczosWeights, InterpolateByTheDifferenceAndDivideEachWeightByTheSum) {
  const std::pair<float, ResizeLanczosTaps> kCases[] = {
      {0.1f,
       {0x1.1a8018p-6, -0x1.22a8ecp-4, 0x1.f70514p-1, 0x1.8083b6p-4, -0x1.85b17p-6,
        0x1.323cecp-10}},
      {0.4f,
       {0x1.e5dc24p-6, -0x1.2dfbc6p-3, 0x1.7a3b62p-1, 0x1.e5dc32p-2, -0x1.ce6994p-4,
        0x1.1e78bap-6}},
  };
  for (const auto& [fraction, expected] : kCases) EXPECT_EQ(WeightsAt(fraction), expected);
}

// Added to 1 one at a time, the two neighbours would be lost.
TEST(LanczosWeights, TheDivisorAddsBothNeighboursBeforeTheOrigin) {
  LanczosTable table{1};
  // Entry 100 is the weight at distance 1, which both neighbours take at a fraction of 0. Together
  // they make 2^-23, which 1 can absorb exactly; 1 + 2^-24 alone would round back to 1.
  table[100] = 0x1p-24;
  const float fraction = 0;
  ResizeLanczosTaps weights;
  ResizeLanczosWeights(&fraction, 1, &weights, table);
  EXPECT_EQ(weights[2], 1 / (1 + 0x1p-23f));
}

TEST(LanczosWeights, ACountOfZeroTouchesNothing) {
  const float fraction = 0.5;
  ResizeLanczosTaps weights{};
  for (auto* const generate : {PIX_ALL_TWINS(ResizeLanczosWeights)}) {
    generate(&fraction, 0, &weights, ResizeLanczosTable);
  }
  EXPECT_EQ(weights, ResizeLanczosTaps{});
}

}  // namespace
}  // namespace pix
