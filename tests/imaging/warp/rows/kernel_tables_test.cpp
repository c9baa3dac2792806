#include "imaging/warp/rows/kernel_tables.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/warp_image.h"

namespace pix {
namespace {

using test::WarpImage;
using PerBuild = std::array<double, 4>;

constexpr std::array kKernelsOfBuild{WarpKernelsFor<PixBuildSse2>, WarpKernelsFor<PixBuildSsse3>,
                                     WarpKernelsFor<PixBuildSse41>, WarpKernelsFor<PixBuildAvx>};

void RunKernel(int build, int mode, WarpImage& src, WarpImage& dst, int firstRow,
               const std::vector<WarpRowSpan>& spans, const WarpInverseMatrix& inverse) {
  std::vector<float> work(2 * dst.Size().width);
  kKernelsOfBuild[build](src.Format())[mode / 2](
      src.Argument(), dst.Argument(0, firstRow), src.Step(), dst.Step(), firstRow,
      firstRow + static_cast<int>(spans.size()) - 1, spans.data(), &inverse, src.Size().width - 1,
      src.Size().height - 1, work.data());
}

// What each build makes of the first of `count` points, one pixel apart. -7 means it was skipped.
PerBuild Sample(int mode, WarpImage& src, Point point, int count = 1) {
  PerBuild values;
  for (int build = 0; build < 4; ++build) {
    WarpImage dst(src.Format(), {count, 1});
    if (!dst.IsInteger()) dst.Set(0, 0, 0, -7);
    RunKernel(build, mode, src, dst, 0, {{0, count - 1}}, {1, 0, point.x, 0, 1, point.y});
    values[build] = dst.At(0, 0);
  }
  return values;
}

// Eight rows, each of them `row`.
WarpImage Stripes(PixFormatCode format, const std::vector<double>& row) {
  WarpImage image(format, {static_cast<int>(row.size()), 8});
  image.Paint([&](int x, int, int) { return row[x]; });
  return image;
}

TEST(WarpRowKernels, EverySlotFillsItsSpansAndNothingElse) {
  // From the border of the source through its interior, with an empty row between.
  const std::vector<WarpRowSpan> spans{{0, 8}, {5, 4}, {3, 3}, {1, 6}};
  constexpr int kFirstRow = 1;
  constexpr WarpInverseMatrix kInverse{0.93, 0.21, -0.09, 0.41, 1.07, -1.01};
  const auto model = [&](int x, int y) {
    const int i = y - kFirstRow;
    if (i < 0 || i >= std::ssize(spans) || x < spans[i].x0 || x > spans[i].x1) {
      return test::Expectation{};
    }
    return test::Sampled(kInverse.c00 * x + kInverse.c01 * y + kInverse.c02,
                         kInverse.c10 * x + kInverse.c11 * y + kInverse.c12);
  };
  for (PixFormatCode format : test::WarpFormats()) {
    WarpImage src(format, {9, 7}, {.padding = 1, .bottomUp = true});
    const WarpImage before(format, {10, 6}, {.padding = 3, .bottomUp = true}, 2);
    for (int mode : {InterpNearest, InterpLinear, InterpCubicLagrange, InterpCatmullRom}) {
      for (int build = 0; build < 4; ++build) {
        WarpImage dst = before;
        RunKernel(build, mode, src, dst, kFirstRow, {}, kInverse);
        RunKernel(build, mode, src, dst, kFirstRow, spans, kInverse);
        EXPECT_TRUE(ShowsSource(dst, before, src, mode, model))
            << "format " << format << " mode " << mode << " build " << build;
      }
    }
  }
}

TEST(WarpRowKernels, TheVectorFormForFramesEqualsThePortableForm) {
  const struct {
    PixSize size;
    WarpInverseMatrix inverse;
  } cases[] = {
      {{64, 48}, {0.8660254, 0.5, 0.123, -0.5, 0.8660254, 22.7}},
      {{43, 9}, {1, 0, -1e-14, 0, 1, 1e-14}},                // along all four sides
      {{43, 9}, {-1, 0, 42, 0x1p-15, 0, 8 - 42 * 0x1p-15}},  // ties of the weights
      {{140000, 2}, {0.7, 0.3, 139950.1, 0.02, 0.01, 0}},    // too wide for Q14 coordinates
  };
  const std::vector<WarpRowSpan> spans{{0, 42}, {1, 42}, {2, 42}, {3, 42}, {7, 9},
                                       {0, 42}, {0, 42}, {0, 42}, {3, 42}};
  for (const auto& [size, inverse] : cases) {
    WarpImage frame(PixLayoutAC4, size), portableSource(PixLayoutC4, size);
    WarpImage actual(PixLayoutAC4, {43, 9}, {}, 2), portable(PixLayoutC4, {43, 9}, {}, 2);
    const WarpImage before = actual;
    RunKernel(0, InterpLinear, frame, actual, 0, spans, inverse);
    RunKernel(0, InterpLinear, portableSource, portable, 0, spans, inverse);
    portable.Paint([&](int x, int y, int c) { return (c < 3 ? portable : before).At(x, y, c); });
    EXPECT_TRUE(actual == portable) << inverse.c00;
  }
}

// What each build makes of the last of `count` points from the source point `start`, `step` apart.
PerBuild SampleLast(WarpImage& src, int count, Point start, Point step) {
  PerBuild values;
  for (int build = 0; build < 4; ++build) {
    WarpImage dst(src.Format(), {count, 1});
    RunKernel(build, InterpLinear, src, dst, 0, {{0, count - 1}},
              {step.x, 0, start.x, step.y, 0, start.y});
    values[build] = dst.At(count - 1, 0);
  }
  return values;
}

// Two rows of a source, `left` columns of zeros before them.
WarpImage TwoRows(PixFormatCode format, int left, const std::vector<double>& top,
                  const std::vector<double>& bottom) {
  WarpImage image(format, {left + static_cast<int>(top.size()), 2});
  image.Paint([&](int x, int y, int) { return x < left ? 0 : (y ? bottom : top)[x - left]; });
  return image;
}

// Video frames take Q14 weights rounded to even, a first pass that drops 8 bits and a second that
// adds a half before it drops 20. Four pixels go through the vector form, the fifth does not.
TEST(WarpRowKernels, FramesBlendInQ14) {
  const struct {
    std::array<double, 4> cell;  // top left, top right, bottom left, bottom right
    Point fraction;
    int expected;
  } cases[] = {
      {{10, 20, 30, 40}, {0.25, 0.75}, 28},                          // a half, rounded up
      {{200, 201, 200, 201}, {0.5, 0}, 201},                         // a half, rounded up
      {{0, 255, 0, 255}, {32.5 / 16384, 0}, 0},                      // weight 32, not 33
      {{7, 255, 7, 255}, {33.5 / 16384, 0}, 8},                      // weight 34, not 33
      {{0, 0, 255, 255}, {0, 32.5 / 16384}, 0},                      // weight 32, not 33
      {{7, 7, 255, 255}, {0, 33.5 / 16384}, 8},                      // weight 34, not 33
      {{64, 53, 213, 171}, {6512.0 / 16384, 14969.0 / 16384}, 184},  // first pass floored
      {{86, 89, 122, 44}, {7235.0 / 16384, 13839.0 / 16384}, 88},    // 8 bits dropped, not 9
  };
  for (const auto& [cell, fraction, expected] : cases) {
    WarpImage src = TwoRows(PixLayoutAC4, 0, {cell[0], cell[1]}, {cell[2], cell[3]});
    for (int build = 0; build < 4; ++build) {
      WarpImage dst(PixLayoutAC4, {5, 1});
      RunKernel(build, InterpLinear, src, dst, 0, {{0, 4}}, {0, 0, fraction.x, 0, 0, fraction.y});
      for (int x = 0; x < 5; ++x) {
        for (int c = 0; c < 3; ++c) {
          EXPECT_EQ(dst.At(x, 0, c), expected) << "cell " << cell[0] << " pixel " << x;
        }
      }
    }
  }
}

// The SSE4.1 and AVX builds round each source point to single precision, blend in single precision,
// then add a half and truncate. Their even and odd pixels step along a running sum each.
TEST(WarpRowKernels, OneChannelBytesOfTheLaterBuildsAreSinglePrecision) {
  struct {
    const char* what;
    WarpImage src;
    int count;
    Point start;
    Point step;
    PerBuild expected;
  } cases[] = {
      {"a half", TwoRows(PixClass8u, 0, {200, 201}, {0, 0}), 1, {0.5, 0}, {}, {201, 201, 201, 201}},
      {"the half added in single precision",
       TwoRows(PixClass8u, 0, {0, 1}, {0, 0}),
       1,
       {0.5 - 0x1p-25, 0},
       {},
       {1, 1, 1, 1}},
      {"the point rounded before its fraction is taken",
       TwoRows(PixClass8u, 1000, {0, 255}, {0, 0}),
       1,
       {1000.5 - 0x1p-20, 0},
       {},
       {128, 128, 128, 128}},
      {"the difference form",
       TwoRows(PixClass8u, 0, {180, 0}, {167, 87}),
       1,
       {0.66, 0.1},
       {},
       {67, 67, 67, 67}},
      // From pixel 0 and pixel 1, by steps of two: (x + 2s) + 2s, not (((x + s) + s) + s) + s.
      {"two running sums",
       TwoRows(PixClass8u, 0, {0, 255}, {0, 0}),
       5,
       {0x1.8f7042ebb69ccp-5, 0},
       {0x1.ce11f6a2892c6p-4, 0},
       {128, 128, 127, 127}},
  };
  for (auto& entry : cases) {
    EXPECT_EQ(SampleLast(entry.src, entry.count, entry.start, entry.step), entry.expected)
        << entry.what;
  }
}

// Source points are running sums in double precision: each row's start from the first row's by
// adding, each pixel's from the first pixel's of its span by adding.
TEST(WarpRowKernels, SourcePointsAreRunningSums) {
  constexpr WarpInverseMatrix kInverse{0.1, 0.3, 0.7, 0.2, 0.1, 0.3};
  constexpr int kFirstRow = 5;
  const std::vector<WarpRowSpan> spans{{3, 12}, {2, 1}, {0, 15}, {7, 7}, {1, 14}};
  // A bilinear blend of these pixels gives back the point.
  WarpImage src(PixClass64f + PixLayoutC3, {16, 16});
  src.Paint([](int x, int y, int c) { return std::array{x, y, 0}[c]; });
  for (int build = 0; build < 4; ++build) {
    WarpImage dst(src.Format(), {16, kFirstRow + static_cast<int>(spans.size())});
    RunKernel(build, InterpLinear, src, dst, kFirstRow, spans, kInverse);
    Point rowStart{kInverse.c01 * kFirstRow + kInverse.c02,
                   kInverse.c11 * kFirstRow + kInverse.c12};
    for (int i = 0; i < std::ssize(spans); ++i) {
      Point point{kInverse.c00 * spans[i].x0 + rowStart.x, kInverse.c10 * spans[i].x0 + rowStart.y};
      for (int x = spans[i].x0; x <= spans[i].x1; ++x) {
        EXPECT_EQ(dst.At(x, kFirstRow + i, 0), point.x)
            << "build " << build << " at " << x << ", " << i;
        EXPECT_EQ(dst.At(x, kFirstRow + i, 1), point.y)
            << "build " << build << " at " << x << ", " << i;
        point = {point.x + kInverse.c00, point.y + kInverse.c10};
      }
      rowStart = {rowStart.x + kInverse.c01, rowStart.y + kInverse.c11};
    }
  }

  // A frame's point is rounded to Q14 as a whole. Here the sum of three steps is just above the
  // tie between weights 32 and 33, where the product of three steps lies on it.
  WarpImage frame = TwoRows(PixLayoutAC4, 0, {0, 255}, {0, 255});
  WarpImage dst(PixLayoutAC4, {4, 1});
  RunKernel(0, InterpLinear, frame, dst, 0, {{0, 3}},
            {-0x1.15e5a286a8255p-3, 0, 0x1.a2e073c9fc38p-2, 0, 0, 0});
  EXPECT_EQ(dst.At(3, 0), 1);
}

TEST(WarpRowKernels, EachBuildRoundsInItsOwnWay) {
  constexpr double kSubnormal = 1e-38f;
  constexpr double kAboveOne = 1 + 0x1p-23;
  const std::vector<double> ramp{0, 1, 2, 3, 4, 5};
  const std::vector<double> tiny(6, kSubnormal);
  const struct {
    const char* what;
    PixFormatCode format;
    int mode;
    std::vector<double> row;
    Point point;
    PerBuild expected;
  } cases[] = {
      {"nearest tie", PixClass32f, InterpNearest, ramp, {2.5, 0}, {3, 3, 3, 3}},
      {"64-bit nearest tie", PixClass64f, InterpNearest, ramp, {2.5, 0}, {3, 2, 2, 2}},
      {"8-bit half", PixLayoutC3, InterpLinear, {200, 201}, {0.5, 0}, {201, 201, 201, 201}},
      {"Q14 or float", PixClass8u, InterpLinear, {0, 1}, {0.49999, 0}, {1, 1, 0, 0}},
      {"16-bit tie", PixClass16u, InterpLinear, ramp, {2.5, 0}, {2, 2, 2, 2}},
      {"weight form", PixClass32f, InterpLinear, {1e9, 1}, {1, 0}, {1, 1, 1, 1}},
      {"difference form", PixClass32f + PixLayoutC3, InterpLinear, {1e9, 1}, {1, 0}, {0, 0, 0, 0}},
      {"64-bit bias",
       PixClass64f,
       InterpLinear,
       ramp,
       {5 - 0x1p-24, 0},
       {5, 5 - 0x1p-24, 5 - 0x1p-24, 5 - 0x1p-24}},
      {"8-bit cubic half", PixClass8u, InterpCubicLagrange, {0, 0, 1, 1}, {1.5, 0}, {1, 1, 1, 1}},
      {"overshoot",
       PixClass8u,
       InterpCubicLagrange,
       {255, 255, 0, 255},
       {0.5, 0},
       {255, 255, 255, 255}},
      {"power form",
       PixClass32f,
       InterpCubicLagrange,
       {1, 0, 0, 0},
       {2, 0},
       {-0x1p-25, -0x1p-25, -0x1p-25, -0x1p-25}},
      {"64-bit weights",
       PixClass64f,
       InterpCubicLagrange,
       {1, 0, 0, 0},
       {3, 0},
       {0x1p-53, 0x1p-53, 0x1p-53, 0x1p-53}},
      {"64-bit far out", PixClass64f, InterpCubicLagrange, {0, 1, 2, 3}, {-2, 0}, {-2, -7, -7, -7}},
      {"interior tie", PixClass8u, InterpCatmullRom, {0, 2, 2, 3, 3, 0}, {2.5, 2}, {3, 2, 2, 2}},
      {"border tie", PixClass16u, InterpCatmullRom, {0, 2, 2, 3, 3, 0}, {2.5, 7}, {3, 3, 3, 3}},
      {"biased fraction",
       PixClass32f,
       InterpCatmullRom,
       ramp,
       {1, 5},
       {1, kAboveOne, kAboveOne, kAboveOne}},
      {"interior subnormal",
       PixClass32f,
       InterpCatmullRom,
       tiny,
       {3, 2},
       {0, kSubnormal, kSubnormal, kSubnormal}},
      {"border subnormal", PixClass32f, InterpCatmullRom, tiny, {4, 2}, {0, 0, 0, 0}},
  };
  for (const auto& entry : cases) {
    WarpImage src = Stripes(entry.format, entry.row);
    EXPECT_EQ(Sample(entry.mode, src, entry.point), entry.expected) << entry.what;
  }

  // The AVX build takes an interior pixel to the border path along with its partner.
  WarpImage src = Stripes(PixClass32f, tiny);
  EXPECT_EQ(Sample(InterpCatmullRom, src, {3, 2}, 2), (PerBuild{0, kSubnormal, kSubnormal, 0}));
  EXPECT_EQ(Sample(InterpCatmullRom, src, {2, 2}, 3)[PixBuildAvx], kSubnormal);
}

// At these points another form of the weights, or another order of addition, gives other bits.
TEST(WarpRowKernels, ArithmeticIsFixedToTheLastBit) {
  const struct {
    PixFormatCode format;
    int mode;
    Point point;
    double sse2;
    double others;
  } cases[] = {
      {PixClass16u + PixLayoutC1, InterpLinear, {2.02, 2.96}, 36552, 36552},
      {PixClass16u + PixLayoutC1, InterpCubicLagrange, {2.04, 2.27}, 53225, 53226},
      // The later builds add the weighted rows as (0 + 2) + (1 + 3) where a vector holds the taps
      // of a row, and as (0 + 1) + (2 + 3) where it holds the channels of a tap.
      {PixClass16u + PixLayoutC1, InterpCubicLagrange, {2.14, 2.18}, 53559, 53559},
      {PixClass16u + PixLayoutP3, InterpCubicLagrange, {2.14, 2.18}, 53559, 53559},
      {PixClass16u + PixLayoutP4, InterpCubicLagrange, {2.14, 2.18}, 53559, 53559},
      {PixClass16u + PixLayoutC3, InterpCubicLagrange, {2.14, 2.18}, 53559, 53558},
      {PixClass16u + PixLayoutAC4, InterpCubicLagrange, {2.14, 2.18}, 53559, 53558},
      {PixClass16u + PixLayoutC4, InterpCubicLagrange, {2.14, 2.18}, 53559, 53558},
      {PixClass32f + PixLayoutC3, InterpCubicLagrange, {2.01, 2.01}, 54884.3203125, 54884.3203125},
      {PixClass32f + PixLayoutC1, InterpCatmullRom, {2.01, 2.28}, 54240.5859375, 54240.58203125},
      {PixClass32f + PixLayoutC1, InterpCatmullRom, {2.03, 2.8}, 40656.00390625, 40655.9921875},
      {PixClass32f + PixLayoutC3, InterpCatmullRom, {2.01, 2.28}, 54240.5859375, 54240.578125},
      {PixClass64f + PixLayoutC3,
       InterpCubicLagrange,
       {2.08, 2.33},
       52179.022232972275,
       52179.0222329723},
      {PixClass64f + PixLayoutP3,
       InterpCubicLagrange,
       {2.08, 2.33},
       52179.02223297228,
       52179.022232972304},
      {PixClass64f + PixLayoutC3,
       InterpCatmullRom,
       {2.01, 2.93},
       37229.763807877374,
       37229.76380787738},
      {PixClass64f + PixLayoutP3,
       InterpCatmullRom,
       {2.01, 2.93},
       37229.76380787737,
       37229.76380787739},
  };
  for (const auto& [format, mode, point, sse2, others] : cases) {
    WarpImage src(format, {6, 6});
    src.Paint(
        [](int x, int y, int) { return (x * 40503 + y * 26371 + x * y * 9973 + 12345) % 65536; });
    EXPECT_EQ(Sample(mode, src, point), (PerBuild{sse2, others, others, others}))
        << "format " << format << " mode " << mode;
  }
}

}  // namespace
}  // namespace pix
