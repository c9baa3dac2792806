#include "imaging/resize/antialias/weights.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <vector>

namespace pix::antialias {
namespace {

constexpr int kModes[] = {InterpLinear,     InterpCubicLagrange, InterpCubicBSpline,
                          InterpCatmullRom, InterpCubicB05C03,   InterpLanczos3};
constexpr int kPixelStride = 4;

// One axis's arrays, of exactly the size that the driver gives them.
template <class Real>
struct Table {
  Table(int mode, const Axis& axis)
      : support(SupportOf(mode, axis.invFactor)),
        indices(axis.count * support.taps),
        weights(indices.size()) {}

  template <class T>
  std::vector<T> RowOf(const std::vector<T>& entries, int position) const {
    const auto first = entries.begin() + position * support.taps;
    return {first, first + support.taps};
  }
  std::vector<int> Indices(int position) const { return RowOf(indices, position); }
  std::vector<Real> Weights(int position) const { return RowOf(weights, position); }

  Support support;
  std::vector<std::int32_t> indices;
  std::vector<Real> weights;
  std::int32_t before = 0;
  std::int32_t after = 0;
};

template <class Real>
struct Tables {
  Tables(auto& build, int mode, const Axis& columns, const Axis& rows = {0, 0, 1, 0, 1},
         int planar = 0)
      : x(mode, columns), y(mode, rows) {
    build(columns.invFactor, rows.invFactor, columns.offset, rows.offset, columns.first, rows.first,
          columns.count, rows.count, columns.sourceSize, rows.sourceSize, mode, kPixelStride,
          planar, x.support.taps, y.support.taps, x.support.radius, y.support.radius,
          x.support.scale, y.support.scale, x.indices.data(), y.indices.data(), x.weights.data(),
          y.weights.data(), &x.before, &x.after, &y.before, &y.after);
  }

  Table<Real> x;
  Table<Real> y;
};

Axis Resizing(int from, int to) { return {0, to, 1 / (1.0 * to / from), 0, from}; }

// One position, whose filter is centred at `centre`.
Axis CentredAt(double centre, double invFactor) {
  return {0, 1, invFactor, centre - invFactor / 2, 100};
}

TEST(AntialiasWeights, TapsAreClampedAndBordersCounted) {
  const Tables<float> tables(ResizeAntialiasWeights, InterpLinear, Resizing(6, 6), Resizing(8, 4));

  // The first tap of column 0 rounds away from zero; later columns leave an entry unused.
  EXPECT_EQ(tables.x.Indices(0), (std::vector{0, 0, 4}));
  EXPECT_EQ(tables.x.Weights(0), (std::vector{0.f, .5f, .5f}));
  EXPECT_EQ(tables.x.Indices(2), (std::vector{8, 12, 0}));
  EXPECT_EQ(tables.x.Weights(2), (std::vector{.5f, .5f, 0.f}));
  EXPECT_EQ(tables.x.Indices(5), (std::vector{20, 20, 0}));
  EXPECT_EQ(std::pair(tables.x.before, tables.x.after), std::pair(1, 2));

  EXPECT_EQ(tables.y.Indices(0), (std::vector{0, 0, 4, 8, 12}));
  EXPECT_EQ(tables.y.Indices(3), (std::vector{20, 24, 28, 28, 28}));
  EXPECT_EQ(tables.y.Weights(3), (std::vector{0.f, .25f, .5f, .25f, 0.f}));
  EXPECT_EQ(std::pair(tables.y.before, tables.y.after), std::pair(1, 1));

  const Tables<float> planes(ResizeAntialiasWeights, InterpLinear, Resizing(12, 4), Resizing(8, 4),
                             1);
  EXPECT_EQ(planes.x.Indices(0), (std::vector{0, 0, 0, 1, 2, 3, 4}));
  EXPECT_EQ(planes.y.Indices(3), (std::vector{5, 6, 7, 7, 7}));
}

TEST(AntialiasWeights, DoubleWeightsAreExactToTheBit) {
  const auto weights = [](int mode, double centre, double invFactor) {
    return Tables<double>(ResizeAntialiasWeights_64f, mode, CentredAt(centre, invFactor)).x.weights;
  };
  EXPECT_EQ(weights(InterpCubicLagrange, 9, 1), (std::vector{0., 0x1p-53, 1., 0x1p-53, 0.}));
  EXPECT_EQ(weights(InterpCubicLagrange, 9.25, 0.5),
            (std::vector{-0.05468749999999974, 0.8203124999999994, 0.27343749999999983,
                         -0.03906249999999953, 0.}));
  EXPECT_EQ(weights(InterpCubicBSpline, 9, 1.5),
            (std::vector{0., 0.032786885245901634, 0.24590163934426226, 0.44262295081967207,
                         0.24590163934426226, 0.032786885245901634, 0.}));
  EXPECT_EQ(weights(InterpCatmullRom, 0.25, 0.5),
            (std::vector{0., -0.0703125, 0.8671875, 0.2265625, -0.0234375}));
}

// Rounded to float, the nested and the expanded inner pieces of a cubic filter agree everywhere;
// these doubles tell them apart, and the outer pieces too.
TEST(AntialiasWeights, CubicFiltersNestTheirPiecesAtCentresThatAreNotWhole) {
  const auto weights = [](int mode, double centre) {
    return Tables<double>(ResizeAntialiasWeights_64f, mode, CentredAt(centre, 1)).x.weights;
  };
  EXPECT_EQ(weights(InterpCubicLagrange, 9.249),
            (std::vector{-0.054572541500000002, 0.82121812449999931, 0.27228137550000059,
                         -0.038926958500000046, 0.}));
  EXPECT_EQ(weights(InterpCubicBSpline, 9.4),
            (std::vector{0.035999999999999817, 0.53866666666666652, 0.41466666666666702,
                         0.010666666666666604, 0.}));
  EXPECT_EQ(weights(InterpCatmullRom, 9.02),
            (std::vector{-0.0096039999999999459, 0.99901200000000001, 0.010787999999999687,
                         -0.00019599999999986295, 0.}));
  EXPECT_EQ(weights(InterpCubicB05C03, 9.02),
            (std::vector{0.072670266666667024, 0.83266093333333391, 0.094785733333333136,
                         -0.0001169333333341794, 0.}));
}

TEST(AntialiasWeights, FloatWeightsAreRoundedBeforeAndAfterTheDivision) {
  const auto weights = [](int mode, double centre, double invFactor) {
    return Tables<float>(ResizeAntialiasWeights, mode, CentredAt(centre, invFactor)).x.weights;
  };
  // Rounded once, the central weights would be 0.61832058 and 0.61141306.
  EXPECT_EQ(weights(InterpCubicLagrange, 9, 1.5),
            (std::vector{0.f, -0.03816793859f, 0.22900763154f, 0.6183206439f, 0.22900763154f,
                         -0.03816793859f, 0.f}));
  EXPECT_EQ(weights(InterpLanczos3, 5.5, 1),
            (std::vector{0.024456521f, -0.13586956f, 0.611413f, 0.611413f, -0.13586956f,
                         0.024456521f, 0.f}));
  EXPECT_EQ(weights(InterpCubicB05C03, 9, 1),
            (std::vector{0.f, 0.083333336f, 0.8333333f, 0.083333336f, 0.f}));
}

// The kernels read these positions without looking at any index but the first.
bool HasConsecutiveTaps(const Table<float>& table, int position, int sourceSize) {
  const std::vector<int> indices = table.Indices(position);
  const std::vector<float> weights = table.Weights(position);
  for (int tap = 0; tap < table.support.taps; ++tap) {
    if (weights[tap] != 0 && indices[tap] != indices[0] + tap * kPixelStride) return false;
  }
  return indices[0] / kPixelStride + table.support.taps <= sourceSize;
}

TEST(AntialiasWeights, EveryPositionSumsToOneAndStaysInTheImage) {
  for (const int mode : kModes) {
    for (const int from : {1, 2, 3, 6, 7, 49, 100}) {
      for (const int to : {1, 2, 3, 7, 33, 49, 99, 147}) {
        SCOPED_TRACE(testing::Message() << "mode " << mode << ", " << from << " to " << to);
        const auto table = Tables<float>(ResizeAntialiasWeights, mode, Resizing(from, to)).x;
        ASSERT_GE(std::ranges::min(table.indices), 0);
        ASSERT_LT(std::ranges::max(table.indices), from * kPixelStride);
        for (int position = 0; position < to; ++position) {
          const std::vector<float> weights = table.Weights(position);
          ASSERT_NEAR(std::accumulate(weights.begin(), weights.end(), 0.0), 1, 1e-6);
          const bool interior = position >= table.before && position < to - table.after;
          ASSERT_TRUE(!interior || HasConsecutiveTaps(table, position, from));
        }
      }
    }
  }
}

TEST(AntialiasWeights, APositionWithOneTapTooManyStaysInItsRow) {
  // The range of position 24 rounds to the four pixels from -1 to 2.
  Axis axis = Resizing(6, 147);
  axis.count = 25;
  const auto table = Tables<float>(ResizeAntialiasWeights, InterpLinear, axis).x;
  EXPECT_EQ(table.Indices(24), (std::vector{0, 0, 4}));
  EXPECT_EQ(table.Weights(24)[2], 1);
}

TEST(AntialiasWeights, WeightsThatSumToZeroAreNotDivided) {
  // The one tap of this narrow support lies where the stretched filter is 0.
  std::int32_t index = 0, before = 0, after = 0;
  float weight = 1;
  FillAxis<float>(TentWeight, CentredAt(5.5, 2), {.radius = 0.5, .scale = 4, .taps = 1}, 1,
                  {&index, &weight, 1}, before, after);
  EXPECT_EQ(weight, 0);
}

TEST(AntialiasWeights, AModeWithoutAFilterWritesNothing) {
  const auto table = Tables<float>(ResizeAntialiasWeights, InterpSuper, Resizing(8, 4)).x;
  EXPECT_EQ(table.weights, std::vector<float>(table.weights.size()));
  EXPECT_EQ(table.before + table.after, 0);
}

TEST(AntialiasWeights, TheRadiusMeetsTheOffsetBeforeThePositionDoes) {
  // Shrinking by 0.75 makes the radius and the offsets thirds. Adding an offset to the position
  // before the radius would move the first tap of column 1 from 0 to 1, the last of column 2
  // from 3 to 4 and the last of row 2 from 6 to 5.
  const auto shifted = [](double shift) { return Axis{0, 3, 1 / 0.75, -shift / 0.75, 12}; };
  const Tables<float> tables(ResizeAntialiasWeights, InterpLinear, shifted(0.5), shifted(-1));
  EXPECT_EQ(tables.x.Indices(1), (std::vector{0, 4, 8, 0, 0}));
  EXPECT_EQ(tables.x.Weights(1), (std::vector{0.f, 0.6f, 0.4f, 0.f, 0.f}));
  EXPECT_EQ(tables.x.Indices(2), (std::vector{8, 12, 0, 0, 0}));
  EXPECT_EQ(tables.y.Indices(2), (std::vector{16, 20, 24, 0, 0}));
  EXPECT_EQ(tables.y.Weights(2), (std::vector{0.4f, 0.6f, 0.f, 0.f, 0.f}));
}

// A Lanczos-3 row after the filter's definition, for a position whose taps all lie inside its
// support. The sine may differ in its last bit between runtimes, so no literal could hold it, and
// the compiler must not work it out in place of the runtime.
std::vector<double> Lanczos3Row(const Axis& axis, int first, int count, int taps) {
  const double scale = 1 / axis.invFactor;
  const double centre = 0.5 * axis.invFactor + axis.offset;
  std::vector<double> row(taps);
  double sum = 0;
  for (int tap = 0; tap < count; ++tap) {
    const double x = std::abs((centre - (first + tap)) * scale);
    const volatile double a = std::numbers::pi * x;
    const volatile double b = x / 3 * std::numbers::pi;
    row[tap] = std::sin(a) / a * (std::sin(b) / b) * scale;
    sum += row[tap];
  }
  for (double& weight : row) weight /= sum;
  return row;
}

TEST(AntialiasWeights, ShrinkingWeighsEachTapInOneOrderOfOperations) {
  // The distance is scaled after the centre is taken from the tap, the filter's value is scaled
  // once more, and each weight is divided by the sum in tap order. At these centres every other
  // order that we tried, and every other grouping of a filter's terms, moves at least one bit.
  constexpr double kInvFactor = 1.5;
  const struct {
    int mode;
    double centre;
    std::vector<double> weights;
  } cases[] = {
      {InterpLinear, 9.4, {0.047619047619047464, 0.5238095238095238, 0.4285714285714289, 0, 0}},
      {InterpCubicLagrange,
       9.3,
       {-0.041220556745182, 0.09555674518201247, 0.5853854389721623, 0.406316916488223,
        -0.024357601713061897, -0.02168094218415404, 0}},
      {InterpCubicBSpline,
       9.1,
       {0.023922031896042553, 0.21667651112423716, 0.4401456979720418, 0.2755463673951565,
        0.04367657675395409, 3.281485856787946e-05, 0}},
      {InterpCatmullRom,
       9.35,
       {-0.035719614083946645, 0.045989158543863366, 0.5927864531529741, 0.4381465088521979,
        -0.027190670379948417, -0.014011836085140207, 0}},
      {InterpCubicB05C03,
       9.3,
       {-0.01762648097422546, 0.11685752945447322, 0.516547308669681, 0.37401735916306444,
        0.016174383683706828, -0.005970099996700164, 0}},
      {InterpLanczos3, 9.3, Lanczos3Row(CentredAt(9.3, kInvFactor), 5, 9, 11)},
  };
  for (const auto& [mode, centre, weights] : cases) {
    const Tables<double> tables(ResizeAntialiasWeights_64f, mode, CentredAt(centre, kInvFactor));
    EXPECT_EQ(tables.x.weights, weights) << "mode " << mode;
  }
}

}  // namespace
}  // namespace pix::antialias
