/*
 * Checks the kernels that fill a run of pixels from arrays of float source coordinates, by nearest
 * pixel or bilinear blend, along with the routine that computes perspective coordinates. The
 * kernels come in a plain form, which samples every point, and a checked form, which takes limits
 * and skips points outside them. CheckFamily drives one family through its layouts and element
 * types, while the other tests fix rounding, edge columns and order of addition on tiny inputs.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "imaging/warp/unreached/map_kernels.h"
#include "imaging/warp/unreached/perspective.h"
#include "support/warp_image.h"

namespace pix {
namespace {

using test::WarpImage;

// The order of layouts here, and of element types below, must be the row order that TableRowOf
// yields; a shuffled entry would pair a kernel with an image of another format.
#define LAYOUTS_OF(name) name##_C1, name##_C3, name##_AC4, name##_P3, name##_C4, name##_P4
#define FORMATS_OF(name) LAYOUTS_OF(name##_8u), LAYOUTS_OF(name##_32f), LAYOUTS_OF(name##_16u)
constexpr std::array kNearest{FORMATS_OF(WarpNearestSpan)};
constexpr std::array kNearestChecked{FORMATS_OF(WarpNearestCheckedSpan)};
constexpr std::array kLinear{FORMATS_OF(WarpLinearSpan)};
constexpr std::array kLinearChecked{FORMATS_OF(WarpLinearCheckedSpan)};

// Point i is (xs[i], ys[i]). The count is taken from `xs` alone, so both must be equally long.
struct Points {
  std::vector<float> xs;
  std::vector<float> ys;
};

// Every point within `sampled` is, and every other is skipped.
void CheckFamily(const auto& kernels, int mode, const Points& points, PixRect sampled,
                 auto... limits) {
  const int count = static_cast<int>(points.xs.size());
  for (PixFormatCode format : test::WarpFormats(PixClass16u)) {
    WarpImage src(format, {7, 5}, {.padding = 1, .bottomUp = format % 2 == 0});
    const WarpImage before(format, {count, 1}, {}, 2);
    WarpImage dst = before;
    auto* kernel = kernels[TableRowOf(format)];
    // An empty run must not read the null coordinate arrays. It shares the destination with the
    // real run, so a stray write at a skipped point would still show.
    kernel(src.Argument(), src.Step(), dst.Argument(), nullptr, nullptr, 0, limits...);
    kernel(src.Argument(), src.Step(), dst.Argument(), points.xs.data(), points.ys.data(), count,
           limits...);
    EXPECT_TRUE(ShowsSource(dst, before, src, mode,
                            [&](int i, int) {
                              const bool inside =
                                  test::Contains(sampled, points.xs[i], points.ys[i]);
                              return inside ? test::Sampled(points.xs[i], points.ys[i])
                                            : test::Expectation{};
                            }))
        << "format " << format << " mode " << mode;
  }
}

// Fractions in eighths leave the truncating 8-bit blend within one level.
TEST(MapSpans, PlainKernelsSampleEveryPoint) {
  const Points points{{0, 6, 2.25f, 5.875f, 6, 0.375f}, {0, 4, 1.625f, 4, 0.125f, 3.75f}};
  CheckFamily(kNearest, InterpNearest, points, {0, 0, 7, 5});
  // The bilinear kernels also need the last column and row, 6 and 4, since a point such as (6, 4)
  // has no neighbour to the right or below.
  CheckFamily(kLinear, InterpLinear, points, {0, 0, 7, 5}, 6, 4);
}

TEST(MapSpans, CheckedKernelsSkipWhatLiesOutsideOrIsNoNumber) {
  constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  // Points 0, 2 and 9 are inside. The limits apply before rounding: 1.75 would round to column 2,
  // yet it is skipped. NaN compares false with everything, so a kernel that only asked whether a
  // point is below or above a limit would let it through.
  const Points points{{2, 1.75f, 6, 6.25f, kNan, 3, 3, 3, 1e9f, 3.25f},
                      {1, 2, 3, 2, 2, kNan, 0.5f, 3.125f, -kInfinity, 1.625f}};
  // The rectangle is a corner and a size, the limits are inclusive ends: 5 columns from 2 end at
  // 6, and 3 rows from 1 end at 3.
  CheckFamily(kNearestChecked, InterpNearest, points, {2, 1, 5, 3}, 2, 1, 6, 3);
  CheckFamily(kLinearChecked, InterpLinear, points, {2, 1, 5, 3}, 2, 1, 6, 3);
}

TEST(MapSpans, NearestTiesGoToTheEvenPixel) {
  const std::uint8_t src[] = {0, 1, 2, 3, 4, 5, 6, 7};
  // Each source value equals its column, so the output names the pixel chosen. Rounding -0.5 away
  // from zero would give column -1, before the row.
  const float xs[] = {2.5f, 3.5f, -0.5f};
  const float ys[3] = {};
  std::array<std::uint8_t, 8> dst{};
  WarpNearestSpan_8u_C1(src, 0, dst.data(), xs, ys, 3);
  EXPECT_EQ(dst, (std::array<std::uint8_t, 8>{2, 4, 0}));
}

TEST(MapSpans, BilinearRoundsAndPassesTheLastColumnByElementType) {
  // Halfway between 0 and 255 is 127.5, which bytes cut to 127 and 16-bit values take to 128. At x
  // = 1.5, past last column 1, bytes repeat the column (20) and floats extend the line: 20 + 0.5 *
  // 10 = 25. Extending the 16-bit pairs would give 98302.5 and -32767.5, so 65535 and 0 are
  // expected.
  const struct {
    PixFormatCode format;
    double left, right;
    float x;
    double expected;
  } cases[] = {
      {PixClass8u, 0, 255, 0.5f, 127},      {PixClass8u, 0, 255, 129.0f / 32768, 0},
      {PixClass8u, 10, 20, 1.5f, 20},       {PixClass16u, 0, 255, 0.5f, 128},
      {PixClass16u, 0, 65535, 1.5f, 65535}, {PixClass16u, 65535, 0, 1.5f, 0},
      {PixClass32f, 10, 20, 1.5f, 25},
  };
  for (const auto& entry : cases) {
    for (int layout : {PixLayoutC1, PixLayoutC4}) {
      WarpImage src(entry.format + layout, {2, 2}), dst(entry.format + layout, {1, 1});
      src.Paint([&](int x, int, int) { return x ? entry.right : entry.left; });
      const float y = 0;
      kLinear[TableRowOf(src.Format())](src.Argument(), src.Step(), dst.Argument(), &entry.x, &y, 1,
                                        1, 1);
      EXPECT_EQ(dst.At(0, 0), entry.expected) << "case " << &entry - cases;
    }
  }
}

TEST(MapSpans, TheLastOneChannelFloatOfAPlainRunBlendsColumnsFirst) {
  // Along the rows the ones are lost against the large values; down the columns those cancel.
  const float src[] = {1e9f, 1, -1e9f, 1};
  // Two equal points, so only their place in the run can change the result. Columns first gives (0
  // + 1) / 2 = 0.5; rows first gives 5e8 - 5e8 = 0, as a float near 5e8 cannot hold the extra
  // half.
  const float halves[] = {0.5f, 0.5f};
  std::array<float, 2> plain, checked;
  WarpLinearSpan_32f_C1(src, 8, plain.data(), halves, halves, 2, 1, 1);
  WarpLinearCheckedSpan_32f_C1(src, 8, checked.data(), halves, halves, 2, 0, 0, 1, 1);
  EXPECT_EQ(plain, (std::array{0.0f, 0.5f}));
  EXPECT_EQ(checked, (std::array{0.0f, 0.0f}));
}

TEST(PerspectiveCoordinates, AgreeWithDirectDivision) {
  // These counts cover an empty run, a lone pixel, a single pair, and fifty pairs with one left
  // over.
  for (int count : {0, 1, 2, 101}) {
    std::vector<float> coords(2 * count);
    WarpPerspectiveSpanCoords(coords.data(), count, 1.5, 0.013, 20.25, 0.9, -300, 0.7);
    for (int i = 0; i < count; ++i) {
      EXPECT_FLOAT_EQ(coords[i], (20.25 + 0.9 * i) / (1.5 + 0.013 * i));
      EXPECT_FLOAT_EQ(coords[count + i], (-300 + 0.7 * i) / (1.5 + 0.013 * i));
    }
  }
}

// Two pixels share one division, and each of numerators and denominators is a pair of running sums
// that step by twice the increment. An odd last pixel divides alone.
TEST(PerspectiveCoordinates, ShareADivisionBetweenTwoPixels) {
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
  // A pair with denominators p and q shares R = 1 / (p q), and each pixel multiplies R by its
  // partner's denominator. For p = 0 and q = 1, R is infinite: pixel 0 gets infinity from 2 * 1 *
  // R and NaN from 0 * R, and pixel 1 gets NaN from its factor 0. In the last case the
  // denominators are 3, 2, 1, and pairing pixel 2 with the 0 that would follow would spoil it.
  const struct {
    const char* what;
    int count;
    std::array<double, 6> map;  // a, b, c, d, e, f
    int pixel;
    float x, y;
  } cases[] = {
      // Both are within an ulp of a tie, where c / a rounds to 1.
      {"alone: (1 / a) c", 1, {9.14, 0, 0x1.247ae26c28f5dp+3, 0, 0, 0}, 0, 0x1.000002p+0f, 0},
      {"paired: (R a') c", 2, {1.88, 4.05, 0x1.e147aff5c28f6p+0, 0, 0, 0}, 0, 0x1.000002p+0f, 0},
      // Ten steps of -0.1 from 1 leave a different remainder in each way of adding them.
      {"numerators", 11, {1, 0, 1, -0.1, -1, 0.1}, 10, 0x1p-54f, -0x1p-54f},
      {"denominators", 11, {1, -0.1, 1, 0, 2, 0}, 10, 0x1p54f, 0x1p55f},
      {"first denominator zero", 2, {0, 1, 2, 0.5, 0, 1}, 0, kInfinity, kNan},
      {"partner of a first zero", 2, {0, 1, 2, 0.5, 0, 1}, 1, kNan, kNan},
      {"second denominator zero", 2, {1, -1, 2, 0.5, 0, 1}, 0, kNan, kNan},
      {"partner of a second zero", 2, {1, -1, 2, 0.5, 0, 1}, 1, kInfinity, kInfinity},
      {"alone before a zero", 3, {3, -1, 1, 0, 0, 0}, 2, 1, 0},
  };
  // NaN never equals itself, so expected NaNs need their own test; infinities match by ==.
  const auto same = [](float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); };
  for (const auto& [what, count, map, pixel, x, y] : cases) {
    std::vector<float> coords(2 * count);
    const auto [a, b, c, d, e, f] = map;
    WarpPerspectiveSpanCoords(coords.data(), count, a, b, c, d, e, f);
    EXPECT_PRED2(same, coords[pixel], x) << what;
    EXPECT_PRED2(same, coords[count + pixel], y) << what;
  }
}

}  // namespace
}  // namespace pix
