/*
 * Tests rotation by comparing results with a model that turns destination pixels back into the
 * source. Rotate runs one of the driver builds, ModelOf says what a pixel should show, and
 * ShowsSource compares the two with the help of a copy of the destination taken beforehand.
 * Quarter turns with whole shifts are plain copies and are checked exactly; other cases
 * interpolate and leave some doubt at the edges. The remaining tests cover the bounds, edge
 * blending and the statuses for calls that may write nothing.
 */
#include "imaging/warp/rotate.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <numbers>
#include <tuple>

#include "imaging/warp/geometry.h"
#include "support/warp_image.h"

namespace pix {
namespace {

using test::Expectation;
using test::WarpImage;

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr PixFormatCode kFrameFormat = PixClass8u + PixLayoutAC4;
// One driver for each of four builds; tests choose among them by an index from 0 to 3.
constexpr std::array kDrivers{PIX_ALL_TWINS(RotateDriver)};

// A source pixel (x, y) lands at x * cos + y * sin + xShift and y * cos - x * sin + yShift, with
// the angle in degrees. At 90 degrees and no shift, (1, 0) goes to (0, -1), one row up.
struct Rotation {
  double angle;
  double xShift;
  double yShift;
  PixRect srcRoi;
  PixRect dstRoi;
};

PixStatus Rotate(WarpImage& src, WarpImage& dst, const Rotation& rotation, int interpolation,
                 int build = 0) {
  return kDrivers[build](src.Argument(), src.Size(), src.Step(), rotation.srcRoi, dst.Argument(),
                         dst.Step(), rotation.dstRoi, src.Format(), rotation.angle, rotation.xShift,
                         rotation.yShift, interpolation);
}

// Turns each destination pixel back. Those within `margin` of an edge may go either way.
auto ModelOf(const Rotation& rotation, const WarpImage& src, double margin) {
  // The rotation and the source rectangle are captured by value, so the model stays valid after
  // the arguments are gone.
  return [=, image = src.Whole()](int x, int y) -> Expectation {
    // Whole turns come off in degrees, where fmod is exact, before pi brings in rounding.
    const double radians = std::fmod(rotation.angle, 360) * std::numbers::pi / 180;
    const double dx = x - rotation.xShift;
    const double dy = y - rotation.yShift;
    double srcX = dx * std::cos(radians) - dy * std::sin(radians);
    double srcY = dx * std::sin(radians) + dy * std::cos(radians);
    // A margin of 0 is meant for quarter turns, whose computed sines and cosines are not quite 0
    // or 1. Rounding puts the point back on its pixel.
    if (margin == 0) std::tie(srcX, srcY) = std::pair(std::round(srcX), std::round(srcY));
    const auto inside = [&](double slack) {
      return test::Contains(rotation.srcRoi, srcX, srcY, slack) &&
             test::Contains(image, srcX, srcY, slack);
    };
    // A point outside the region even when that is grown by the margin has no source. One still
    // inside when it is shrunk must show the source, and the band between may hold anything.
    if (!test::Contains(rotation.dstRoi, x, y) || !inside(margin)) return {};
    return inside(-margin) ? test::Sampled(srcX, srcY) : Expectation{Expectation::kAnything};
  };
}

TEST(RotateBounds, SpanTheCornerPixels) {
  // The far corners are the last pixel centres, 639 and 479, not 640 and 480. At 90 degrees y
  // becomes 20 - x, from -619 to 20. The comparison is exact, so quarter turns may carry no error
  // from sine or cosine, even after 1e10 full turns.
  const struct {
    double angle;
    std::array<double, 4> bounds;
  } cases[] = {
      {0, {10, 20, 649, 499}},
      {-360, {10, 20, 649, 499}},
      {90, {10, -619, 489, 20}},
      {-270, {10, -619, 489, 20}},
      {180, {-629, -459, 10, 20}},
      {-90, {-469, 20, 10, 659}},
      {360e10 + 90, {10, -619, 489, 20}},
  };
  for (const auto& [angle, expected] : cases) {
    for (auto* entry : RotateBoundsDispatchTable) {
      PixBounds bounds{};
      ASSERT_EQ(entry({0, 0, 640, 480}, &bounds, angle, 10, 20), PixStatusOk);
      EXPECT_EQ((std::array{bounds.minX, bounds.minY, bounds.maxX, bounds.maxY}), expected)
          << angle;
    }
  }

  PixBounds bounds{};
  ASSERT_EQ(PixRotateBounds({0, 0, 640, 480}, &bounds, 45, 0, 0), PixStatusOk);
  // At 45 degrees the corner (639, 479) lies furthest right and (639, 0) highest.
  EXPECT_NEAR(bounds.maxX, (639 + 479) / std::sqrt(2), 1e-9);
  EXPECT_NEAR(bounds.minY, -639 / std::sqrt(2), 1e-9);
  // The last column is INT_MAX + INT_MAX - 1, which overflows an int, so the sum needs a wider
  // type.
  ASSERT_EQ(PixRotateBounds({INT_MAX, 0, INT_MAX, 1}, &bounds, 0, 0, 0), PixStatusOk);
  EXPECT_EQ(bounds.maxX, 2.0 * INT_MAX - 1);
}

TEST(RotateBounds, RefuseBadArgumentsWithoutWriting) {
  // The region is empty as well, so this also fixes that the null pointer is reported ahead of the
  // size.
  EXPECT_EQ(PixRotateBounds({0, 0, 0, 0}, nullptr, 30, 0, 0), PixStatusNullPointer);
  for (PixRect roi : {PixRect{-1, 0, 2, 2}, {0, -1, 2, 2}, {0, 0, 0, 2}, {0, 0, 2, 0}}) {
    PixBounds bounds{7, 7, 7, 7};
    EXPECT_EQ(PixRotateBounds(roi, &bounds, 30, 0, 0), PixStatusBadSize);
    EXPECT_EQ(bounds.maxX, 7);
  }
}

TEST(Rotate, QuarterTurnsCopyPixelsInEveryFormat) {
  // Wider than a strip both ways, and no multiple of a tile.
  constexpr PixRect kAll{0, 0, 38, 38};
  // Regions reach past the images, some with a width or height of INT_MAX, so x + width must not
  // be formed in an int. The 450 degree entry is a quarter turn after a full one.
  const Rotation rotations[] = {
      {90, 0, 36, kAll, kAll},
      {180, 36, 34, kAll, kAll},
      {270, 34, 0, kAll, kAll},
      {450, -3, 30, {2, 1, INT_MAX, 20}, {1, 2, 30, 9}},
      {-180, 40, 20, {5, 3, 20, INT_MAX}, {3, 0, INT_MAX, 6}},
      {-90, 20, -4, {36, 0, 9, 9}, kAll},
  };
  for (PixFormatCode format : test::WarpFormats()) {
    int build = format;
    for (const Rotation& rotation : rotations) {
      SCOPED_TRACE(testing::Message() << "format " << format << " at " << rotation.angle);
      WarpImage src(format, {37, 35}, {.padding = 3, .bottomUp = rotation.angle < 0});
      WarpImage dst(format, {38, 38}, {.padding = 1, .bottomUp = rotation.angle > 200}, 2);
      const WarpImage before = dst;
      // Interpolation 0 is accepted because a quarter turn with whole shifts only copies pixels.
      // Stepping build at each of the six rotations takes each format through all four drivers.
      ASSERT_EQ(Rotate(src, dst, rotation, /*interpolation=*/0, ++build % 4), PixStatusOk);
      EXPECT_TRUE(ShowsSource(dst, before, src, InterpNearest, ModelOf(rotation, src, 0)));
    }
  }
}

TEST(Rotate, FreeAnglesCoverThePolygonInEveryFormatAndBuild) {
  constexpr PixRect kSrc{0, 0, 13, 9};
  constexpr PixRect kDst{0, 0, 18, 17};
  const Rotation slanted[] = {
      {30, 0.3, 7.1, kSrc, kDst},
      {200.5, 14.2, 9.4, {2, 1, 100, 6}, {3, 2, 9, 7}},
  };
  // These are upright but not plain copies: one has fractional shifts, the other does not turn at
  // all.
  const Rotation upright[] = {{90, 1.25, 12.75, {1, 0, 8, 9}, kDst}, {0, 2, 3, kSrc, kDst}};
  for (PixFormatCode format : test::WarpFormats()) {
    WarpImage src(format, {13, 9}, {.padding = 3, .bottomUp = format % 2 == 0});
    const WarpImage before(format, {18, 17}, {.padding = 1, .bottomUp = format % 3 == 0}, 2);
    for (int mode : {InterpNearest, InterpLinear, InterpCubicLagrange, InterpCatmullRom}) {
      for (int build = 0; build < 4; ++build) {
        // Over the four builds, the remainder and the quotient pair each slanted rotation once
        // with each upright one.
        for (const Rotation& rotation : {slanted[build % 2], upright[build / 2]}) {
          SCOPED_TRACE(testing::Message() << "format " << format << " mode " << mode << " build "
                                          << build << " at " << rotation.angle);
          WarpImage dst = before;
          ASSERT_EQ(Rotate(src, dst, rotation, mode, build), PixStatusOk);
          // Rounding can put a pixel that lies on an edge either in or out, hence the small
          // margin.
          EXPECT_TRUE(ShowsSource(dst, before, src, mode, ModelOf(rotation, src, 1e-9)));
        }
      }
    }
  }
}

TEST(Rotate, AnyAngleClippedByAnyRegionMatchesTheModel) {
  // The standard fixes this engine's sequence for a given seed, so a failing trial number names
  // the same case on the next run.
  std::mt19937 random(5);
  const auto upTo = [&](int limit) { return static_cast<int>(random() % (limit + 1)); };
  // Whole shifts and round angles put edges through pixel centres and corners on the region's
  // sides.
  const double nearlyLevel[] = {1e-310, -1e-14, 1e-9, 90.0000001, 180 - 1e-13};
  for (int trial = 0; trial < 600; ++trial) {
    WarpImage src(kFrameFormat, {2 + upTo(14), 2 + upTo(14)});
    const WarpImage before(kFrameFormat, {16, 16}, {}, 2);
    // One trial in four takes a nearly level angle, and half of those have no shift; the rest use
    // multiples of 15 degrees. The region ends at 16 at most, the size of the destination.
    const Rotation rotation{trial % 4 ? 15.0 * upTo(23) : nearlyLevel[upTo(4)],
                            1.0 * upTo(14) * (trial % 8 != 0),
                            1.0 * upTo(14) * (trial % 8 != 0),
                            src.Whole(),
                            {upTo(4), upTo(4), 1 + upTo(11), 1 + upTo(11)}};
    const int mode = std::array{InterpLinear, InterpCubicLagrange, InterpCatmullRom}[trial % 3];
    // With fewer than four pixels on a side there is no full window for the Lagrange cubic, and
    // linear is expected in its place.
    const bool tooSmall =
        mode == InterpCubicLagrange && std::min(src.Size().width, src.Size().height) < 4;
    WarpImage dst = before;
    // A region may miss the rotated picture, so statuses above PixStatusOk pass as well. The model
    // still has to hold for them.
    ASSERT_GE(Rotate(src, dst, rotation, mode), PixStatusOk) << trial;
    ASSERT_TRUE(
        ShowsSource(dst, before, src, tooSmall ? InterpLinear : mode, ModelOf(rotation, src, 1e-9)))
        << trial;
  }
}

TEST(Rotate, AFrameFadesOverOnePixelBeyondEachSlantedEdge) {
  constexpr int kWhite = 255;
  test::Image<std::uint8_t> src({11, 8}, 4), black({28, 28}, 4);
  // An all-white source interpolates to 255 wherever it is sampled, so lower values can come from
  // the blend alone.
  src.Paint(src.Whole(), 4, [](int, int, int) { return kWhite; });
  black.Paint(black.Whole(), 4, [](int, int, int) { return 0; });
  constexpr Point kShift{13.3, 13.6};
  for (double angle : {30, 110, 200, -70, 0}) {
    const double cosine = std::cos(angle * std::numbers::pi / 180);
    const double sine = std::sin(angle * std::numbers::pi / 180);
    for (auto* entry : RotateDispatchTable) {
      auto dst = black;
      ASSERT_EQ(entry(src.Origin(), src.Size(), src.Step(), src.Whole(), dst.Origin(), dst.Step(),
                      dst.Whole(), angle, kShift.x, kShift.y, InterpLinear | InterpFlagEdgeBlend),
                PixStatusOk);
      const auto model = [&](int x, int y, int c) -> double {
        const auto [dx, dy] = Point{1.0 * x, 1.0 * y} - kShift;
        // Pixel centres run from 0 to 10 across and 0 to 7 down, so the middle is (5, 3.5). Both
        // distances are negative inside the frame, and the larger one tells how far outside a
        // pixel is.
        const double beyondSides = std::abs(dx * cosine - dy * sine - 5) - 5;
        const double beyondEnds = std::abs(dx * sine + dy * cosine - 3.5) - 3.5;
        const double beyond = std::max(beyondSides, beyondEnds);
        if (beyond <= 0) return kWhite;
        // Level and upright edges do not fade: the pixel beyond them stays black.
        if (angle == 0) return 0;
        // Near a corner two edges have their say.
        if (beyond < 1 && std::min(beyondSides, beyondEnds) > -1) return dst.At(x, y, c);
        // The fade is measured along x or y, whichever is closer to the edge's normal. At 30
        // degrees a pixel 0.433 beyond the edge is 0.433 / 0.866 = 0.5 along that axis, which
        // leaves about half of 255.
        const double alongAxis = beyond / std::max(std::abs(cosine), std::abs(sine));
        return kWhite * std::max(1 - alongAxis, 0.0);
      };
      // Three of the four channels are held against the model, and 0.51 allows for rounding to a
      // whole level.
      EXPECT_TRUE(MatchesModel(dst, black, dst.Whole(), 3, 0.51, model)) << angle;
    }
  }
}

TEST(Rotate, BlendedEdgesNeitherReadNorWriteOutsideTheRegion) {
  const Rotation rotations[] = {
      {30, 0, 6, {0, 0, 15, 2}, {0, 0, 12, 7}},
      {350, 1, 0, {0, 0, 2, 7}, {0, 0, 2, 6}},
      {285, 17, 4, {0, 0, 15, 28}, {3, 4, 15, 15}},
  };
  // A stray blend can have a weight next to nothing. It shows against so large a value.
  constexpr double kSurround = 1e300;
  for (const Rotation& rotation : rotations) {
    WarpImage src(PixClass64f, {rotation.srcRoi.width, rotation.srcRoi.height});
    WarpImage dst(PixClass64f, {20, 20});
    const auto inRegion = [&](int x, int y) { return test::Contains(rotation.dstRoi, x, y); };
    dst.Paint([&](int x, int y, int) { return inRegion(x, y) ? 0 : kSurround; });
    ASSERT_EQ(Rotate(src, dst, rotation, InterpLinear | InterpFlagEdgeBlend), PixStatusOk);
    for (int y = 0; y < dst.Size().height; ++y) {
      for (int x = 0; x < dst.Size().width; ++x) {
        // Inside, a value above 1 means that the surround was mixed in: a weight of 1e-16 already
        // gives 1e284. Outside, 1e300 must still be there unchanged.
        EXPECT_TRUE(inRegion(x, y) ? dst.At(x, y) <= 1 : dst.At(x, y) == kSurround)
            << "(" << x << ", " << y << ") at " << rotation.angle;
      }
    }
  }
}

TEST(Rotate, ReportsWhyItWroteNothing) {
  constexpr PixRect kAll{0, 0, 6, 6};
  // Several entries fix which path or check comes first. At 90 degrees a whole shift of 6 reports
  // PixStatusRoiOutside, but 6.5 reports PixStatusNoIntersection. A shift of 0x1p32 would wrap to
  // 0 in 32 bits and then seem to fit. An empty destination region is reported ahead of
  // interpolation 0. Angle 360 refuses interpolation 0, so it does not count as a plain copy. A
  // source region that starts at column 5 keeps one column of the image, too few for linear.
  const struct {
    Rotation rotation;
    int interpolation;
    PixStatus status;
  } cases[] = {
      {{90, 0, 5, {0, -1, 6, 6}, kAll}, InterpLinear, PixStatusBadSize},
      {{45, 0, 3, kAll, {0, 0, 0, 6}}, 0, PixStatusBadSize},
      {{45, 0, 3, kAll, kAll}, 0, PixStatusBadInterpolation},
      {{45, 0, 3, kAll, kAll}, InterpCubicBSpline, PixStatusBadInterpolation},
      {{45, 0, 3, kAll, kAll}, InterpLinear | InterpFlagEdgeToZero, PixStatusBadInterpolation},
      {{45, 0, 3, kAll, kAll}, InterpLinear | InterpFlagAntialias, PixStatusBadInterpolation},
      {{360, 0, 0, kAll, kAll}, 0, PixStatusBadInterpolation},
      {{90, 0, 5, {6, 0, 6, 6}, kAll}, InterpLinear, PixStatusRoiOutside},
      {{45, 0, 3, {0, 6, 6, 6}, kAll}, InterpLinear, PixStatusRoiOutside},
      {{45, 0, 3, {5, 0, 6, 6}, kAll}, InterpLinear, PixStatusRoiTooSmall},
      {{90, 6, 5, kAll, kAll}, InterpLinear, PixStatusRoiOutside},
      {{90, 6.5, 5, kAll, kAll}, InterpLinear, PixStatusNoIntersection},
      {{90, 0x1p32, 5, kAll, kAll}, InterpLinear, PixStatusRoiOutside},
      {{180, 5, -1e300, kAll, kAll}, InterpLinear, PixStatusRoiOutside},
      {{45, 1e12, 0, kAll, kAll}, InterpLinear, PixStatusNoIntersection},
      {{kNan, 0, 0, kAll, kAll}, InterpLinear, PixStatusSingularTransform},
      {{kInfinity, 0, 0, kAll, kAll}, InterpLinear, PixStatusSingularTransform},
      {{45, kNan, 0, kAll, kAll}, InterpLinear, PixStatusSingularTransform},
      {{90, 0, -kInfinity, kAll, kAll}, InterpLinear, PixStatusSingularTransform},
  };
  test::Image<std::uint8_t> src({6, 6}, 4);
  const test::Image<std::uint8_t> before({6, 6}, 4, {}, 2);
  for (const auto& entry : cases) {
    const auto& [angle, xShift, yShift, srcRoi, dstRoi] = entry.rotation;
    auto dst = before;
    EXPECT_EQ(PixRotate8uAC4(src.Origin(), src.Size(), src.Step(), srcRoi, dst.Origin(), dst.Step(),
                             dstRoi, angle, xShift, yShift, entry.interpolation),
              entry.status)
        << "case " << &entry - cases;
    // Elements are compared rather than pixels, and this holds for each status in the table.
    EXPECT_EQ(dst.Elements(), before.Elements());
  }
}

TEST(Rotate, RefusesAMissingImageOrPlaneOnBothPaths) {
  WarpImage image(PixLayoutP4, {4, 4});
  std::uint8_t plane[16];
  // Three planes are present, so looking at the first pointer alone would not find the missing
  // one.
  std::uint8_t* lastMissing[] = {plane, plane, plane, nullptr};
  for (double angle : {90, 45}) {
    for (auto* entry : RotateDispatchTable) {
      // The sizes and regions are empty too, and at 45 degrees interpolation 0 is bad as well; the
      // null source has to be reported ahead of them.
      EXPECT_EQ(entry(nullptr, {}, 0, {}, plane, 0, {}, angle, 0, 0, 0), PixStatusNullPointer);
    }
    EXPECT_EQ(RotateDriver(image.Argument(), image.Size(), 4, image.Whole(), lastMissing, 4,
                           image.Whole(), PixLayoutP4, angle, 0, 3, InterpLinear),
              PixStatusNullPointer);
  }
}

}  // namespace
}  // namespace pix
