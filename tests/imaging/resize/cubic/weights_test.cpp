#include "imaging/resize/cubic/weights.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>

namespace pix {
namespace {

using Generator = decltype(&ResizeCubicWeightsLagrange);

ResizeCubicTaps WeightsAt(Generator generate, float fraction) {
  ResizeCubicTaps weights;
  generate(&fraction, 1, &weights);
  return weights;
}

double Lagrange(double x) {
  return x < 1 ? (x * x - 1) * (x - 2) / 2 : -(x - 1) * (x - 2) * (x - 3) / 6;
}

std::function<double(double)> TwoParameterCubic(double b, double c) {
  return [=](double x) {
    const double cube = x * x * x;
    if (x < 1) return ((12 - 9 * b - 6 * c) * cube + (12 * b + 6 * c - 18) * x * x + 6 - 2 * b) / 6;
    return (-(b + 6 * c) * cube + (6 * b + 30 * c) * x * x - (12 * b + 48 * c) * x + 8 * b +
            24 * c) /
           6;
  };
}

void CheckFilter(std::initializer_list<Generator> twins,
                 const std::function<double(double)>& filter) {
  for (const Generator generate : twins) {
    generate(nullptr, 0, nullptr);
    for (int step = 0; step <= 997; ++step) {
      const float fraction = static_cast<float>(step) / 997;
      const ResizeCubicTaps weights = WeightsAt(generate, fraction);
      for (int tap = 0; tap < 4; ++tap) {
        ASSERT_NEAR(weights[tap], filter(std::abs(tap - 1.0 - fraction)), 5e-7) << fraction;
      }
    }
  }
}

TEST(CubicWeights, MatchTheClosedFormOfEachFilter) {
  CheckFilter({PIX_ALL_TWINS(ResizeCubicWeightsLagrange)}, Lagrange);
  CheckFilter({PIX_ALL_TWINS(ResizeCubicWeightsBSpline)}, TwoParameterCubic(1, 0));
  CheckFilter({PIX_ALL_TWINS(ResizeCubicWeightsCatmullRom)}, TwoParameterCubic(0, 0.5));
  CheckFilter({PIX_ALL_TWINS(ResizeCubicWeightsB05C03)}, TwoParameterCubic(0.5, 0.3));
}

TEST(CubicWeights, KeepTheRoundingErrorsOfTheirBuild) {
  using Taps = ResizeCubicTaps;
  EXPECT_EQ(WeightsAt(ResizeCubicWeightsLagrange, 0), (Taps{0x1p-53, 1, 0x1p-53, 0}));
  EXPECT_EQ(WeightsAt(ResizeCubicWeightsLagrange_Sse41, 1), (Taps{0, 0x1p-53, 1, 0x1p-53}));
  EXPECT_EQ(WeightsAt(ResizeCubicWeightsLagrange_Avx, 0), (Taps{0x1p-52, 1, 0x1p-52, 0}));
  EXPECT_NE(WeightsAt(ResizeCubicWeightsLagrange, 1050 * 0x1p-20)[3],
            WeightsAt(ResizeCubicWeightsLagrange_Avx, 1050 * 0x1p-20)[3]);
  EXPECT_EQ(WeightsAt(ResizeCubicWeightsBSpline, 0x1p-19)[3], -0x1p-51);
  EXPECT_EQ(WeightsAt(ResizeCubicWeightsBSpline_Avx, 0x1p-19)[3], 0);
  EXPECT_EQ(WeightsAt(ResizeCubicWeightsCatmullRom, 0.25),
            (Taps{-0.0703125, 0.8671875, 0.2265625, -0.0234375}));
  // The fraction is rounded when the first distance is formed, so a tiny one counts as 0.
  EXPECT_EQ(WeightsAt(ResizeCubicWeightsCatmullRom, 0x1p-25), (Taps{0, 1, 0, 0}));
}

// At each fraction the nested and the expanded outer piece round apart, and -1 - t drops low bits
// of the fraction, so a distance formed in double, or as k - t, also moves a weight. No fraction
// tells the two forms of an inner piece apart once rounded to float; the antialias weights do.
TEST(CubicWeights, FormTheDistancesFromTheFirstAndGroupThePiecesOfTheirBuild) {
  using Taps = ResizeCubicTaps;
  struct Case {
    std::array<Generator, 4> twins;
    float fraction;
    Taps nested;    // The SSE2, SSSE3 and SSE4.1 builds.
    Taps expanded;  // The AVX build.
  };
  const Case kCases[] = {
      {{PIX_ALL_TWINS(ResizeCubicWeightsLagrange)},
       0.069336f,
       {-0x1.5431aep-6, 0x1.ebdfb8p-1, 0x1.2529bep-4, -0x1.78d8a2p-7},
       {-0x1.5431aep-6, 0x1.ebdfb8p-1, 0x1.2529bep-4, -0x1.78d8a4p-7}},
      {{PIX_ALL_TWINS(ResizeCubicWeightsBSpline)},
       0.0002f,
       {0x1.5520e8p-3, 0x1.555554p-1, 0x1.5589c8p-3, 0x1.776p-40},
       {0x1.5520e8p-3, 0x1.555554p-1, 0x1.5589c8p-3, 0x1.778p-40}},
      {{PIX_ALL_TWINS(ResizeCubicWeightsCatmullRom)},
       0.00003f,
       {-0x1.f7f84p-17, 1, 0x1.f80f8p-17, -0x1.f01c2p-32},
       {-0x1.f7f84p-17, 1, 0x1.f80f8p-17, -0x1.f01cp-32}},
      {{PIX_ALL_TWINS(ResizeCubicWeightsB05C03)},
       0.0002f,
       {0x1.54e202p-4, 0x1.aaaaa8p-1, 0x1.55c8bep-4, -0x1.9c592ap-27},
       {0x1.54e202p-4, 0x1.aaaaa8p-1, 0x1.55c8bep-4, -0x1.9c5928p-27}},
  };
  for (const Case& c : kCases) {
    for (int build = 0; build < 4; ++build) {
      EXPECT_EQ(WeightsAt(c.twins[build], c.fraction), build == 3 ? c.expanded : c.nested)
          << c.fraction << " in build " << build;
    }
  }
}

}  // namespace
}  // namespace pix
