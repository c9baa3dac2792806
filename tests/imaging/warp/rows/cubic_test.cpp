/*
 * Checks the cubic resampling routines at three depths: the table of fixed-point Lagrange weights,
 * the evaluators that blend one 4 by 4 window, and the kernels that fill a run of pixels from
 * coordinate arrays. For the image checks the destination starts as a copy of `before`, the
 * routine writes into it, and ShowsSource judges the result against an expectation per pixel, so
 * pixels meant to be skipped are judged too. Rounding and index clamping are pinned by small
 * literal cases instead.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <vector>

#include "imaging/warp/rows/cubic_pixels.h"
#include "imaging/warp/rows/cubic_spans.h"
#include "imaging/warp/unreached/cubic_map_pixels.h"
#include "support/warp_image.h"

namespace pix {
namespace {

using test::WarpImage;

// Positions count from the first of the four taps: 0 puts the full 16384 on tap 0, 1536 / 512 = 3
// puts it on tap 3, and 768 / 512 = 1.5 lies midway, with symmetric weights. Position 2.5 falls
// between entries 2 and 3 and yields entry 2.
TEST(LagrangeTable, HoldsWeightsThatWereRoundedOneByOne) {
  const auto weightsAt = [](double k) { return LagrangeFixedPoint::Weights(k / 512); };
  const std::pair<double, PerTap<int>> rows[] = {
      {0, {16384, 0, 0, 0}},
      {1, {16325, 96, -48, 11}},
      {2.5, {16267, 191, -96, 21}},
      {229, {5983, 14523, -5170, 1048}},
      {640, {-896, 13440, 4480, -640}},
      {768, {-1024, 9216, 9216, -1024}},
      {1134, {560, -3061, 17307, 1579}},
      {1536, {0, 0, 0, 16384}},
  };
  for (const auto& [k, weights] : rows) EXPECT_EQ(weightsAt(k), weights) << k;

  std::map<int, int> sums;
  // Rounding each weight by itself leaves some sums off 16384: entry 1134 has 560 - 3061 + 17307 +
  // 1579 = 16385. The three counts add up to the 1537 positions tried, so no sum strays by more
  // than one.
  for (int k = 0; k <= 1536; ++k) ++sums[AddUp<InOrder>(weightsAt(k))];
  EXPECT_EQ(sums, (std::map<int, int>{{16383, 230}, {16384, 1077}, {16385, 230}}));
}

TEST(CubicSpans, SampleWithinTheirBoundsAndNeverReadOutsideTheSource) {
  constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
  // Four inside the source, four within a pixel of it, and four to be skipped.
  const std::vector<float> xs{0, 5, 2.3f, 4.5f, -1, 6, 2, 5.5f, -1.5f, kNan, 2, 2};
  const std::vector<float> ys{0, 4, 1.6f, 0.3f, -1, 5, -0.5f, 2, 2, 2, kNan, 5.5f};
  const int count = static_cast<int>(xs.size());
  const auto check = [&](PixFormatCode format, auto& kernel, auto... layout) {
    WarpImage src(format, {6, 5}, {.bottomUp = true});
    const WarpImage before(format, {count, 1}, {}, 2);
    WarpImage dst = before;
    // The bounds run from -1 to 6 across and from -1 to 5 down, so (-1.5, 2) and (2, 5.5) are
    // skipped, as is a point with NaN in either coordinate.
    kernel(src.Argument(), src.Step(), dst.Argument(), xs.data(), ys.data(), count, -1, -1, 6, 5, 5,
           4, layout...);
    EXPECT_TRUE(ShowsSource(dst, before, src, InterpCubicLagrange,
                            [&](int i, int) {
                              if (i < 4) return test::Sampled(xs[i], ys[i]);
                              return i < 8 ? test::Expectation{test::Expectation::kAnything}
                                           : test::Expectation{};
                            }))
        << "format " << format;
  };

  // Element n of both arrays must belong to layout code n, because the loop adds that same code to
  // the element class to choose the image format.
  const std::array narrow{WarpCubicSpan_8u_C1, WarpCubicSpan_8u_C3, WarpCubicSpan_8u_AC4,
                          WarpCubicSpan_8u_P3, WarpCubicSpan_8u_C4, WarpCubicSpan_8u_P4};
  const std::array wide{WarpCubicSpan_16u_C1_Ssse3, WarpCubicSpan_16u_C3_Sse41,
                        WarpCubicSpan_16u_AC4_Avx,  WarpCubicSpan_16u_P3_Ssse3,
                        WarpCubicSpan_16u_C4_Sse41, WarpCubicSpan_16u_P4_Avx};
  for (int code = 0; code < kLayoutCount; ++code) {
    check(PixClass8u + code, *narrow[code]);
    check(PixClass16u + code, *wide[code]);
    const ChannelLayout layout = LayoutOf(code);
    // The generic kernels learn the layout from trailing arguments: planar ones take just a
    // channel count, interleaved ones a stride too. The 16-bit formats thus run twice, here and
    // through `wide`.
    if (layout.planar) {
      check(PixClass16u + code, WarpCubicSpan_16u_Pn, layout.channels);
      check(PixClass32f + code, WarpCubicSpan_32f_Pn, layout.channels);
    } else {
      check(PixClass16u + code, WarpCubicSpan_16u_Cn, layout.stride, layout.channels);
      check(PixClass32f + code, WarpCubicSpan_32f_Cn, layout.stride, layout.channels);
    }
  }
}

// A call of a pixel evaluator, and the source point that it amounts to.
struct PixelCall {
  int mode;
  Point point;
  int left;
  int top;
};

// Runs the interleaved and the planar form in every layout. `rest` follows the channel count.
void CheckPixel(int elementClass, PixelCall call, auto& interleaved, auto& planar, auto... rest) {
  for (PixFormatCode format = elementClass; format < elementClass + kLayoutCount; ++format) {
    // The planar forms find the window by a byte offset, here negative and not whole elements.
    WarpImage src(format, {6, 6}, {.padding = 1, .bottomUp = true});
    const WarpImage before(format, {3, 1}, {}, 2);
    WarpImage dst = before;
    if (src.IsPlanar()) {
      // The planar form gets whole planes and finds its output by pixel index 1, while the
      // interleaved form gets pointers already moved into place. Destination pixels 0 and 2 are
      // there to catch a write beside the target.
      planar(src.Argument(), src.Step(), call.top * src.Step() + call.left * src.ElementBytes(),
             dst.Argument(), 1, src.Channels(), rest...);
    } else {
      interleaved(src.Argument(call.left, call.top), src.Step(), src.Stride(), dst.Argument(1, 0),
                  src.Channels(), rest...);
    }
    EXPECT_TRUE(ShowsSource(dst, before, src, call.mode,
                            [&](int x, int) {
                              return x == 1 ? test::Sampled(call.point.x, call.point.y)
                                            : test::Expectation{};
                            }))
        << "format " << format << " mode " << call.mode;
  }
}

TEST(CubicPixels, EvaluateTheWindowTheyAreGiven) {
  constexpr PixelCall kLagrange{InterpCubicLagrange, {2.25, 3.625}, 1, 2};
  // The byte evaluators measure the position from the window's first tap: 2.25 - 1 = 1.25 and
  // 3.625 - 2 = 1.625. The floating-point ones measure from the second tap, hence 0.25 and 0.625
  // for the same point.
  CheckPixel(PixClass8u, kLagrange, WarpCubicPixel_8u_Cn, WarpCubicPixel_8u_Pn, 1.25, 1.625);
  CheckPixel(PixClass32f, kLagrange, WarpCubicPixel_32f_Cn, WarpCubicPixel_32f_Pn, 0.25, 0.625);
  CheckPixel(PixClass64f, kLagrange, WarpCubicPixel_64f_Cn, WarpCubicPixel_64f_Pn, 0.25, 0.625);

  const auto interior = [](int elementClass, auto& interleaved, auto& planar) {
    CheckPixel(elementClass, {InterpCatmullRom, {2.25, 3.625}, 1, 2}, interleaved, planar, 0.25,
               0.625);
  };
  interior(PixClass8u, WarpCatmullRomInteriorPixel_8u_Cn, WarpCatmullRomInteriorPixel_8u_Pn);
  interior(PixClass16u, WarpCatmullRomInteriorPixel_16u_Cn, WarpCatmullRomInteriorPixel_16u_Pn);
  interior(PixClass32f, WarpCatmullRomInteriorPixel_32f_Cn, WarpCatmullRomInteriorPixel_32f_Pn);
  interior(PixClass64f, WarpCatmullRomInteriorPixel_64f_Cn, WarpCatmullRomInteriorPixel_64f_Pn);

  // Columns 3, 4, 5, 5 and rows 0, 0, 1, 2.
  const auto border = [](int elementClass, auto& interleaved, auto& planar) {
    // Unclamped, the window would span columns 3 to 6 and rows -1 to 2. Column 6 and row -1 do not
    // exist, so column 5 and row 0 are each used twice.
    CheckPixel(elementClass, {InterpCatmullRom, {4.25, 0.625}, 3, 0}, interleaved, planar, 0.25,
               0.625, WarpCatmullRomColumnTaps{3, 1, 2, 2}, WarpCatmullRomRowTaps{2, 0, 1, 1});
  };
  border(PixClass8u, WarpCatmullRomBorderPixel_8u_Cn, WarpCatmullRomBorderPixel_8u_Pn);
  border(PixClass16u, WarpCatmullRomBorderPixel_16u_Cn, WarpCatmullRomBorderPixel_16u_Pn);
  border(PixClass32f, WarpCatmullRomBorderPixel_32f_Cn, WarpCatmullRomBorderPixel_32f_Pn);
  border(PixClass64f, WarpCatmullRomBorderPixel_64f_Cn, WarpCatmullRomBorderPixel_64f_Pn);
}

// An 8-bit position takes the table entry nearest to 512 times it, ties to the even entry.
TEST(CubicPixels, EightBitPositionsTakeTheNearestEntryTiesToEven) {
  // Entries 1, 2 and 3 give 1, 2 and 3 from these four pixels.
  constexpr std::array<std::uint8_t, 4> kPixels{0, 115, 0, 249};
  // Both ties belong to entry 2: 1.5 exposes rounding down, 2.5 rounding up. Entry 2 weighs the
  // second and fourth pixel by 191 and 21, so the blend is (115 * 191 + 249 * 21) / 16384 = 1.66,
  // stored as 2.
  const struct {
    double u, v;
    int expected;
  } cases[] = {
      {1.5 / 512, 0, 2}, {2.5 / 512, 0, 2}, {3.0 / 512, 0, 3},
      {0, 1.5 / 512, 2}, {0, 2.5 / 512, 2}, {0, 3.0 / 512, 3},
  };
  for (const auto& [u, v, expected] : cases) {
    // The pixels lie along the axis of the position, and are repeated along the other.
    std::array<std::uint8_t, 16> window;
    for (int i = 0; i < 16; ++i) window[i] = kPixels[u > 0 ? i % 4 : i / 4];
    std::array<std::uint8_t, 2> interleaved{}, planar{};
    const void* srcPlanes[] = {window.data()};
    void* dstPlanes[] = {planar.data()};
    // The interleaved call writes at the pointer it is given, the planar one at pixel index 1, so
    // the results land in opposite bytes and the other byte must stay 0.
    WarpCubicPixel_8u_Cn(window.data(), 4, 1, interleaved.data(), 1, u, v);
    WarpCubicPixel_8u_Pn(srcPlanes, 4, 0, dstPlanes, 1, 1, u, v);
    EXPECT_EQ(interleaved, (std::array<std::uint8_t, 2>{static_cast<std::uint8_t>(expected), 0}))
        << u << ", " << v;
    EXPECT_EQ(planar, (std::array<std::uint8_t, 2>{0, static_cast<std::uint8_t>(expected)}))
        << u << ", " << v;
  }
}

// With five pixels, 3.6 wants taps 2 to 5, and 5 is clamped to 4. A coordinate of -0.5 counts as
// base 0, so -1, 0, 1, 2 becomes 0, 0, 1, 2. 1.99999995 is taken as 2, or its taps would start at
// 0.
TEST(CatmullRomTaps, RepeatTheEdgeAndForgiveAShortfall) {
  const std::pair<double, CubicTaps> cases[] = {
      {-0.5, {0, 0, 1, 2}}, {3.6, {2, 3, 4, 4}}, {1.99999995, {1, 2, 3, 4}}};
  for (const auto& [coordinate, expected] : cases) {
    CubicTaps taps;
    WarpCatmullRomClampIndices(coordinate, 5, &taps);
    EXPECT_EQ(taps, expected) << coordinate;
  }
}

}  // namespace
}  // namespace pix
