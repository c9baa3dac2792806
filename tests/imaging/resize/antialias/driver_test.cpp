/*
 * The tests resize small images with the antialiasing driver of each build and compare the results
 * with a plain two-dimensional sum in double precision. Model turns each axis into lists of source
 * positions with normalised weights and multiplies the two per pixel, so it needs no work buffer.
 * RunDriver sizes the buffer from the request and picks the driver by build number. Later tests
 * cover what tells the builds apart, refusals that must leave memory untouched, and the public
 * entry points.
 */
#include "imaging/resize/antialias/driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "imaging/resize/entry.h"
#include "support/resize.h"

namespace pix {
namespace {

using test::Geometry;

// The filters in their textbook forms.
double BcCubic(double b, double c, double x) {
  if (x >= 2) return 0;
  // Both pieces expect a distance that is not negative, which the caller ensures with std::abs.
  // For b = 0 and c = 0.5 they give 1 at distance 0 and 0 at distance 1, so that filter passes
  // through the samples, while b = 1 and c = 0 gives 2/3 at 0 and blurs.
  if (x < 1)
    return ((12 - 9 * b - 6 * c) * x * x * x + (12 * b + 6 * c - 18) * x * x + 6 - 2 * b) / 6;
  return ((-b - 6 * c) * x * x * x + (6 * b + 30 * c) * x * x - (12 * b + 48 * c) * x + 8 * b +
          24 * c) /
         6;
}

double FilterValue(int mode, double x) {
  const double angle = std::numbers::pi * x;
  switch (mode) {
    case InterpLinear:
      return std::max(1 - x, 0.0);
    case InterpCubicLagrange:
      // The cubic through four points has a different last factor on each side of 1. At 0 it gives
      // (-1)(-2)(1/2) = 1, and at 1.5 it gives 0.5 * -0.5 * 0.25 = -0.0625.
      return x < 2 ? (x - 1) * (x - 2) * (x < 1 ? (x + 1) / 2 : (3 - x) / 6) : 0;
    case InterpCubicBSpline:
      return BcCubic(1, 0, x);
    case InterpCatmullRom:
      return BcCubic(0, 0.5, x);
    case InterpCubicB05C03:
      return BcCubic(0.5, 0.3, x);
    default:
      // Distance 0 is taken apart because the quotient would be 0 / 0 there.
      return x == 0 ? 1 : x < 3 ? 3 * std::sin(angle) * std::sin(angle / 3) / (angle * angle) : 0;
  }
}

// A direct sum over two dimensions, in double.
class Model {
 public:
  Model(const Geometry& g, int mode)
      : columns_(SharesOf(mode, g.dst.width, g.xFactor, g.xShift)),
        rows_(SharesOf(mode, g.dst.height, g.yFactor, g.yShift)) {}

  template <class T>
  testing::AssertionResult Matches(const test::Resize<T>& resize) const {
    // An integer is the rounded sum, give or take the error of single precision.
    const double tolerance = std::is_integral_v<T> ? 0.55 : sizeof(T) == 4 ? 2e-6 : 1e-13;
    return resize.Matches(tolerance, [&](const test::Image<T>& src, int x, int y, int channel) {
      double sum = 0;
      for (const Share& row : rows_[y]) {
        for (const Share& column : columns_[x]) {
          // Near an edge the shares name positions outside the image, such as -1, so the read is
          // clamped.
          sum += ClampedAt(src, column.source, row.source, channel) * column.weight * row.weight;
        }
      }
      // Filters with negative lobes can overshoot the range of an integer type, where the result
      // saturates. Real types keep the overshoot.
      return std::is_integral_v<T> ? std::clamp(sum, test::kLowest<T>, test::kHighest<T>) : sum;
    });
  }

 private:
  struct Share {
    int source;
    double weight;
  };
  using Shares = std::vector<std::vector<Share>>;

  // Builds the weighted source positions for each destination position along one axis. At factor 1
  // without a shift, position 0 has its centre at 0.5, half a pixel from both source 0 and source
  // 1, so the linear filter gives each of them 0.5.
  static Shares SharesOf(int mode, int count, double factor, double shift) {
    // Shrinking widens the filter so that every source pixel counts: factor 0.5 doubles its reach.
    // Enlarging leaves it at its own width.
    const double stretch = std::max(1 / factor, 1.0);
    Shares shares(count);
    for (int i = 0; i < count; ++i) {
      const double centre = (i + 0.5 - shift) / factor;
      double total = 0;
      // Three stretched pixels on either side cover the widest filter, Lanczos. The cast drops the
      // fraction towards zero, and the extra position below is harmless, since a weight of 0 is
      // not stored.
      for (int j = static_cast<int>(centre - 3 * stretch) - 1; j <= centre + 3 * stretch; ++j) {
        const double weight = FilterValue(mode, std::abs(centre - j) / stretch);
        if (weight != 0) shares[i].push_back({j, weight});
        total += weight;
      }
      // Weights sampled at whole pixels need not add up to 1, and without this division a flat
      // image would change its brightness.
      for (Share& share : shares[i]) share.weight /= total;
    }
    return shares;
  }

  Shares columns_;
  Shares rows_;
};

struct Case {
  int mode;
  Geometry geometry;
};

constexpr test::RowLayout kBottomUp{.padding = 3, .bottomUp = true};

// Each filter appears at least once. The sizes include a single source pixel, where every tap is
// clamped, a reduction from 49 columns to one, and an image that shrinks across while it grows
// down. Shifts, partial regions, padding and bottom-up rows are spread over the cases.
constexpr Case kCases[] = {
    {InterpLinear, {{7, 6}, {7, 6}}},
    {InterpLinear, {{1, 1}, {3, 2}}},
    {InterpLinear, {{49, 4}, {1, 1}}},
    {InterpCubicLagrange, {{24, 6}, {10, 9}, 1.3, 1.6, kBottomUp}},
    {InterpCubicBSpline, {{7, 19}, {12, 6}}},
    {InterpCatmullRom, {.src = {16, 14}, .dst = {10, 9}, .yShift = -1.2, .dstRoi = {2, 0, 7, 7}}},
    {InterpCubicB05C03, {{4, 4}, {5, 3}, 0, 0, {.padding = 1}}},
    {InterpLanczos3, {.src = {40, 9}, .dst = {11, 8}, .srcRoi = {3, 0, 34, 9}}},
};

// Runs the driver with a buffer of exactly the size that it asks for.
PixStatus RunDriver(PixBuild build, const ResizeRequest& r) {
  constexpr std::array kDrivers{PIX_ALL_TWINS(ResizeAntialiasDriver)};
  test::DirtyBuffer buffer(static_cast<std::size_t>(AntialiasBufferSize(r)));
  // Any nonzero flag means planes, whatever pixel stride comes with it.
  const int planar = r.planar ? r.channels : 0;
  const int pixelStride = r.planar ? r.channels : r.pixelStride;
  return kDrivers[build](r.src, r.srcWidth, r.srcHeight, r.srcStep, r.dst, r.dstStep, r.dstX0,
                         r.dstY0, r.dstWidth, r.dstHeight, r.xInvFactor, r.yInvFactor, r.xOffset,
                         r.yOffset, r.mode, buffer.Start(), pixelStride, r.channels, r.dataType,
                         planar);
}

template <class T>
void ExpectEveryDriverMatches(const Case& c, const Model& model) {
  for (const PixBuild build : test::kBuilds) {
    for (const test::Format& format : test::kFormats) {
      // Case holds the bare filter mode, which FilterValue switches on, so the antialias flag is
      // added only for the request.
      test::Resize<T> resize(c.geometry, format, c.mode | InterpFlagAntialias);
      ASSERT_EQ(resize.RunWith(0, [&](const ResizeRequest& r) { return RunDriver(build, r); }),
                PixStatusOk);
      EXPECT_TRUE(model.Matches(resize)) << "type " << kDataTypeOf<T> << ", build " << build;
    }
  }
}

TEST(AntialiasDriver, EveryTypeLayoutAndBuildMatchesADirectSum) {
  for (const Case& c : kCases) {
    const Model model(c.geometry, c.mode);
    ExpectEveryDriverMatches<std::uint8_t>(c, model);
    ExpectEveryDriverMatches<std::uint16_t>(c, model);
    ExpectEveryDriverMatches<std::int16_t>(c, model);
    ExpectEveryDriverMatches<float>(c, model);
    ExpectEveryDriverMatches<double>(c, model);
  }
}

// At factor 1 the linear filter averages neighbours, so stripes of 2 and 3 give ties throughout.
template <class T>
void ExpectTiesRoundedByBuild() {
  // Column x averages source columns x and x + 1, one of them 2 and the other 3, which gives 2.5.
  // Column 7 is left out because its right neighbour is clamped to itself and gives no tie.
  constexpr Geometry kStripes{.src = {8, 6}, .dst = {8, 6}, .dstRoi = {0, 0, 7, 6}};
  for (const PixBuild build : test::kBuilds) {
    for (const test::Format& format : {test::kC1, test::kC3, test::kAC4, test::kC4}) {
      test::Resize<T> resize(kStripes, format, InterpLinear | InterpFlagAntialias);
      resize.src[0].Paint(kStripes.srcRoi, format.channels,
                          [](int x, int, int) { return 2 + x % 2; });
      ASSERT_EQ(resize.RunWith(0, [&](const ResizeRequest& r) { return RunDriver(build, r); }),
                PixStatusOk);
      const int rounded = build == PixBuildSse2 ? 3 : 2;
      EXPECT_TRUE(resize.Matches(0, [=](const auto&, int, int, int) { return rounded; }))
          << "type " << kDataTypeOf<T> << ", build " << build;
    }
  }
}

TEST(AntialiasDriver, TiesRoundUpInTheSse2BuildAndToEvenInTheOthers) {
  ExpectTiesRoundedByBuild<std::uint8_t>();
  ExpectTiesRoundedByBuild<std::uint16_t>();
  ExpectTiesRoundedByBuild<std::int16_t>();
}

// Unused table entries name pixel 0 and weigh 0, which does not mask a NaN.
TEST(AntialiasDriver, OnlyTheSse2BuildReadsTheInteriorThroughTheTables) {
  for (const PixBuild build : test::kBuilds) {
    test::Resize<float> resize({{8, 8}, {8, 8}}, test::kC1, InterpLinear | InterpFlagAntialias);
    // Destination (4, 4) needs only source columns and rows 4 and 5. The NaNs lie in column 0 of
    // row 4 and in row 0 of column 4, where just an unused table entry can reach them.
    resize.src[0].At(0, 4) = resize.src[0].At(4, 0) = NAN;
    ASSERT_EQ(resize.RunWith(0, [&](const ResizeRequest& r) { return RunDriver(build, r); }),
              PixStatusOk);
    EXPECT_EQ(std::isnan(resize.dst[0].At(4, 4)), build == PixBuildSse2) << build;
    // The last column and the last row lie on the border, where every build goes through the
    // tables and so picks up the NaN.
    EXPECT_TRUE(std::isnan(resize.dst[0].At(7, 4)) && std::isnan(resize.dst[0].At(4, 7))) << build;
  }
}

TEST(AntialiasDriver, RefusesTablesThatNoBufferCouldHold) {
  // A factor of 1e-9 stretches the linear filter to a billion pixels on either side, so one
  // destination pixel would need about two billion weights.
  auto resize =
      test::Resize<float>({{1, 1}, {1, 1}, 0.5, 0.5, {}, 1e-9, 1e-9}, test::kC1, InterpLinear);
  EXPECT_EQ(resize.RunWith(0, ResizeAntialiased<PixBuildSse2>), PixStatusBadFactor);
}

TEST(AntialiasDriver, RefusesAnUnknownDataTypeBeforeTouchingTheBuffer) {
  constexpr std::array kDrivers{PIX_ALL_TWINS(ResizeAntialiasDriver)};
  for (const PixBuild build : test::kBuilds) {
    for (const int code : {5, 7}) {
      test::Resize<float> resize({{8, 6}, {4, 3}}, test::kC4, InterpLinear | InterpFlagAntialias);
      const auto before = resize.dst[0].Elements();
      std::vector<std::uint8_t> buffer;
      // The request is taken by value so that its data type can be replaced after the image has
      // been set up as float.
      const PixStatus status = resize.RunWith(0, [&](ResizeRequest r) {
        r.dataType = static_cast<PixDataType>(code);
        buffer.assign(static_cast<std::size_t>(AntialiasBufferSize(r)), 0xA5);
        return kDrivers[build](r.src, r.srcWidth, r.srcHeight, r.srcStep, r.dst, r.dstStep, r.dstX0,
                               r.dstY0, r.dstWidth, r.dstHeight, r.xInvFactor, r.yInvFactor,
                               r.xOffset, r.yOffset, r.mode, buffer.data(), r.pixelStride,
                               r.channels, r.dataType, r.planar);
      });
      EXPECT_EQ(status, PixStatusBadChannels) << code << ", build " << build;
      // The buffer was filled with 0xA5, so a single byte written with another value lowers the
      // count.
      EXPECT_EQ(std::ranges::count(buffer, 0xA5), std::ssize(buffer))
          << code << ", build " << build;
      EXPECT_EQ(resize.dst[0].Elements(), before) << code << ", build " << build;
    }
  }
}

// The plane array may hold more planes than the image has channels; the others are not touched.
TEST(AntialiasDriver, APlanarImageHasAsManyPlanesAsChannels) {
  constexpr Geometry kGeometry{{9, 7}, {5, 4}};
  constexpr test::Format kThreePlanes{"P3", 1, 3, true};
  constexpr int kCode = InterpLinear | InterpFlagAntialias;
  for (const PixBuild build : test::kBuilds) {
    test::Resize<std::uint16_t> all(kGeometry, kThreePlanes, kCode);
    ASSERT_EQ(all.RunWith(0, [&](const ResizeRequest& r) { return RunDriver(build, r); }),
              PixStatusOk);
    for (const int channels : {1, 2}) {
      test::Resize<std::uint16_t> some(kGeometry, kThreePlanes, kCode);
      const auto before = some.dst;
      ASSERT_EQ(some.RunWith(0,
                             [&](ResizeRequest r) {
                               // RunDriver derives both the plane flag and the stride from this
                               // count, while the request still carries three planes.
                               r.channels = channels;
                               return RunDriver(build, r);
                             }),
                PixStatusOk);
      for (int plane = 0; plane < 3; ++plane) {
        // Planes below the count must equal those of the full run, and the rest must keep what
        // they held before it.
        const auto& expected = plane < channels ? all.dst : before;
        EXPECT_EQ(some.dst[plane].Elements(), expected[plane].Elements())
            << channels << " channels, plane " << plane << ", build " << build;
      }
    }
  }
}

test::Resize<std::uint8_t> BgraResize(const Geometry& geometry, int mode) {
  return {geometry, test::kC4, mode | InterpFlagAntialias};
}

TEST(AntialiasEntry, MatchesADirectSumWithTheReportedBuffer) {
  for (const auto& [mode, geometry] : kCases) {
    auto resize = BgraResize(geometry, mode);
    ASSERT_EQ(resize.RunEntry(), PixStatusOk);
    EXPECT_TRUE(Model(geometry, mode).Matches(resize));
  }
}

TEST(AntialiasEntry, EachBuildRunsItsOwnDriver) {
  constexpr std::array kEntries{PixResize8uC4_Sse2, PixResize8uC4_Ssse3, PixResize8uC4_Sse41,
                                PixResize8uC4_Avx};
  for (const PixBuild build : test::kBuilds) {
    auto resize = BgraResize({{2, 1}, {2, 1}}, InterpLinear);
    resize.src[0].At(0, 0) = 2;
    resize.src[0].At(1, 0) = 3;
    // The first pixel averages 2 and 3, so its rounding shows which driver ran behind the entry
    // point.
    ASSERT_EQ(resize.RunEntry(kEntries[build]), PixStatusOk);
    EXPECT_EQ(resize.dst[0].At(0, 0), build == PixBuildSse2 ? 3 : 2) << build;
  }
}

TEST(AntialiasEntry, NeverRefusesToFitOneWholeImageToAnother) {
  // The reciprocal of 1 / 49 lies just above 49, which costs two taps more than 49 would.
  constexpr PixSize kSizes[] = {{1, 1}, {49, 1}, {1, 49}, {2, 98}, {98, 2}, {6, 6}, {49, 7}};
  // These filters reach 1, 2 and 3 source pixels on either side, so the tap count is tried at each
  // width.
  for (const int mode : {InterpLinear, InterpCatmullRom, InterpLanczos3}) {
    for (const PixSize src : kSizes) {
      for (const PixSize dst : kSizes) {
        const Geometry geometry{src, dst};
        EXPECT_EQ(BgraResize(geometry, mode).RunEntry(), PixStatusOk) << geometry;
      }
    }
  }
}

TEST(AntialiasEntry, RefusesAFilterThatOutgrowsTheReportedBuffer) {
  // The shift puts the image, however small, across the centre of the one destination pixel.
  for (const double factor : {0.005, 1e-5, 1e-9}) {
    // The sizes suggest a factor of 0.01, and the buffer is reported from sizes alone. Even 0.005
    // doubles the filter's reach beyond that. With a shift of 0.5 the centre is (0 + 0.5 - 0.5) /
    // factor = 0 for every factor.
    const Geometry geometry{{100, 100}, {1, 1}, 0.5, 0.5, {}, factor, factor};
    auto resize = BgraResize(geometry, InterpLinear);
    const auto before = resize.dst[0].Elements();
    EXPECT_EQ(resize.RunEntry(), PixStatusBadFactor) << factor;
    EXPECT_EQ(resize.dst[0].Elements(), before);
  }
}

TEST(AntialiasEntry, AShortRegionNeedsTheBufferOfTheFullHeight) {
  const Geometry g{.src = {20, 60}, .dst = {10, 30}, .srcRoi = {0, 24, 20, 6}};
  constexpr int kCode = InterpLinear | InterpFlagAntialias;
  int size = 0;
  // The size query takes two rectangles and no factor. It is given all 60 source rows, because the
  // 6 rows of srcRoi would make the image look far less reduced than it is and the filter shorter.
  ASSERT_EQ(PixResizeGetBufferSize({0, 0, 20, 60}, g.dstRoi, 4, kCode, &size), PixStatusOk);
  test::DirtyBuffer buffer(size);
  auto resize = BgraResize(g, InterpLinear);
  ASSERT_EQ(PixResize8uC4(resize.src[0].Origin(), g.src, resize.src[0].ByteStep(), g.srcRoi,
                          resize.dst[0].Origin(), resize.dst[0].ByteStep(), g.dstRoi, g.xFactor,
                          g.yFactor, 0, 0, kCode, buffer.Start()),
            PixStatusOk);
  EXPECT_TRUE(Model(g, InterpLinear).Matches(resize));
}

}  // namespace
}  // namespace pix
