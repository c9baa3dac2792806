/*
 * Tests the affine warp from its parts up to whole runs: the convexity check of a quadrangle, the
 * span of pixels it covers in each row, the smoothing along its edges, and then the drivers. The
 * early tests work on bare corner points, so they help to place a failure that also shows in a
 * full warp.
 */
#include "imaging/warp/affine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "imaging/core/allocator.h"
#include "imaging/warp/edge_smoothing.h"
#include "imaging/warp/row_spans.h"
#include "support/warp_image.h"

namespace pix {
namespace {

using test::WarpImage;

constexpr WarpClipBox kWideBox{0, 0, 99, 99};

// Warps the whole source into the whole destination. Format codes are ordered by element class, so
// those below PixClass64f go to one driver and the rest to the other.
PixStatus Warp(WarpImage& src, WarpImage& dst, const WarpMatrix& matrix, int interpolation) {
  auto& driver = src.Format() < PixClass64f ? WarpAffineDriver : WarpAffineDriver_64f;
  return driver(src.Argument(), src.Size(), src.Step(), src.Whole(), dst.Argument(), dst.Step(),
                dst.Whole(), src.Format(), matrix, interpolation);
}

TEST(Quadrangle, ConvexityTellsOrientationFromFaults) {
  // 1 and 0 are the two directions round the corners, and both are valid. Crossing sides, as in
  // the third case, and three corners on one line, as in the fourth, each have their own status.
  EXPECT_EQ(CheckQuadConvex({{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}), 1);
  EXPECT_EQ(CheckQuadConvex({{{0, 1}, {1, 1}, {1, 0}, {0, 0}}}), 0);
  EXPECT_EQ(CheckQuadConvex({{{0, 0}, {1, 1}, {1, 0}, {0, 1}}}), PixStatusNotConvex);
  EXPECT_EQ(CheckQuadConvex({{{0, 0}, {1, 0}, {2, 0}, {0, 1}}}), PixStatusDegenerateQuad);
}

TEST(RowSpans, HoldThePixelCentresInsideTheClippedQuadrangle) {
  const auto upright = [](double left, double top, double right, double bottom) {
    return QuadCorners{{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
  };
  constexpr QuadCorners kDiamond{{{3, 0}, {6, 3}, {3, 6}, {0, 3}}};
  // Boxes include their last row and column. In the octagon case the diamond spans 0 to 6 in row
  // 3, and the box cuts that to 1 to 5. In the all but level case the top edge changes by 1e-310
  // over 4 columns, and a slope of 4 / 1e-310 would overflow a double.
  const struct {
    const char* what;
    QuadCorners corners;
    WarpClipBox box;
    int firstRow;
    std::vector<WarpRowSpan> spans;
  } cases[] = {
      {"within the tolerance",
       upright(3 + 1e-14, 2.5, 7 - 1e-14, 4),
       kWideBox,
       3,
       {{3, 7}, {3, 7}}},
      {"beyond it", upright(3 + 1e-12, 2.5, 7 - 1e-12, 4), kWideBox, 3, {{4, 6}, {4, 6}}},
      {"octagon", kDiamond, {1, 1, 5, 5}, 1, {{2, 4}, {1, 5}, {1, 5}, {1, 5}, {2, 4}}},
      {"one corner", kDiamond, {6, 0, 9, 9}, 3, {{6, 6}}},
      {"one row", upright(1, 5, 4, 9), {0, 0, 9, 5}, 5, {{1, 4}}},
      {"one column", upright(5, 1, 9, 2), {0, 0, 5, 9}, 1, {{5, 5}, {5, 5}}},
      {"all but level", {{{2, 1e-310}, {6, 0}, {6, 1}, {2, 1}}}, kWideBox, 0, {{6, 6}, {2, 6}}},
      {"between rows", upright(0, 4.2, 9, 4.8), kWideBox, 0, {}},
      {"between columns", upright(4.2, 0, 4.8, 9), kWideBox, 0, {}},
      {"past the corner", kDiamond, {5, 5, 9, 9}, 0, {}},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.what);
    AlignedArray<WarpRowSpan> spans;
    int firstRow = 0;
    int lastRow = 0;
    // The result is true just when some pixel centre is covered. Without one, spans stays null and
    // the rows are not looked at.
    ASSERT_EQ(WarpBuildRowSpans(expected.corners, expected.box, 1, &spans, &firstRow, &lastRow),
              !expected.spans.empty());
    if (!spans) continue;
    EXPECT_EQ(firstRow, expected.firstRow);
    // There is one span for each row from firstRow to lastRow, both included, so the end pointer
    // is one past the last.
    EXPECT_EQ(std::vector(&spans[0], &spans[lastRow - firstRow] + 1), expected.spans);
  }
}

TEST(EdgeSmoothing, MixesTheInnerPixelIntoTheOuterByTheEdgesDistance) {
  // The right edge passes x = 2, 2.25, 2.5, 2.75 and 3; the other edges are level or upright.
  const QuadCorners clockwise{{{0, 0}, {2, 0}, {3, 4}, {0, 4}}};
  // Column 3 lies just outside the right edge. In row 1 the edge is at 2.25, so a quarter of the
  // inner 200 is mixed into the outer 2: 2 + 0.25 * 198 = 51.5, or 52 as an integer.
  const std::array<double, 5> column3{2, 52, 101, 151, 2};
  for (PixFormatCode format : test::WarpFormats()) {
    for (const bool transposed : {false, true}) {
      SCOPED_TRACE(testing::Message() << "format " << format << " transposed " << transposed);
      QuadCorners corners = clockwise;
      for (Point& corner : corners) corner = transposed ? Point{corner.y, corner.x} : corner;
      WarpImage image(format, {5, 5}, {.padding = 1});
      image.Paint([&](int x, int y, int c) { return c + ((transposed ? y : x) < 3 ? 200 : 2); });

      WarpImage expected = image;
      expected.Paint([&](int x, int y, int c) {
        const auto [across, along] = transposed ? std::pair(y, x) : std::pair(x, y);
        // Rows 1 and 3 come to a half, which integer formats round up. The others keep it, so the
        // rounding comes off again.
        const bool roundedUp = along % 2 == 1 && !image.IsInteger();
        return across == 3 ? c + column3[along] - 0.5 * roundedUp : image.At(x, y, c);
      });
      // Swapping x and y reverses the direction round the corners, so the last argument has to
      // flip with it.
      WarpEdgeSmoothPass(image.Argument(), image.Step(), format, corners, {0, 0, 4, 4},
                         !transposed);
      EXPECT_TRUE(image == expected);
    }
  }
}

TEST(AffineWarp, MirrorsShearsAndScales) {
  for (PixFormatCode format : {PixClass8u + PixLayoutP3, PixClass64f + PixLayoutC1}) {
    WarpImage src(format, {7, 5});
    const WarpImage before(format, {20, 6}, {}, 2);
    WarpImage dst = before;
    ASSERT_EQ(Warp(src, dst, {-2, 1, 13.5, 0, 1, 0}, InterpLinear), PixStatusOk);
    EXPECT_TRUE(ShowsSource(dst, before, src, InterpLinear, [&](int x, int y) {
      // Undoes dstX = -2 * srcX + srcY + 13.5, where the row stays as it is. Pixel (13, 0) thus
      // comes from 0.25.
      const double srcX = (13.5 + y - x) / 2;
      return test::Contains(src.Whole(), srcX, y) ? test::Sampled(srcX, y) : test::Expectation{};
    }));
  }
}

TEST(AffineWarp, RefusesMapsThatCannotBeUndone) {
  WarpImage src(PixLayoutC1, {4, 4});
  WarpImage dst(PixLayoutC1, {4, 4});
  // The first determinant is 0 and the third overflows to infinity, but the second is 1e-300 and
  // the last is 1, so a plain test for zero would let those two through.
  const WarpMatrix matrices[] = {{1, 2, 0, 2, 4, 0},
                                 {1e-150, 0, 0, 0, 1e-150, 0},
                                 {1e200, 0, 0, 0, 1e200, 0},
                                 {1, 0, 1e300, 0, 1, 0}};
  for (const WarpMatrix& matrix : matrices) {
    EXPECT_EQ(Warp(src, dst, matrix, InterpLinear), PixStatusSingularTransform) << matrix.c00;
  }
}

TEST(AffineWarp, WritesNothingAndLeaksNothingWithoutMemory) {
  // These are static because a lambda that serves as a plain function pointer cannot capture
  // locals.
  static int allowed, live;
  const MemoryFunctions heap = PixMemoryFunctions;
  PixMemoryFunctions.allocate = [](std::size_t size) -> void* {
    if (allowed-- <= 0) return nullptr;
    ++live;
    return std::malloc(size);
  };
  PixMemoryFunctions.free = [](void* block) {
    --live;
    std::free(block);
  };

  WarpImage src(PixLayoutAC4, {6, 6});
  const WarpImage before(PixLayoutAC4, {9, 9}, {}, 2);
  // The spans, then the work array.
  for (int blocks : {0, 1, 2}) {
    // With 0 the spans fail, with 1 the work array; 2 is enough for the whole warp, blended edges
    // included.
    allowed = blocks;
    WarpImage dst = before;
    EXPECT_EQ(Warp(src, dst, RotationMatrix(30, 0, 3), InterpCubicLagrange | InterpFlagEdgeBlend),
              blocks < 2 ? PixStatusNoIntersection : PixStatusOk);
    EXPECT_EQ(dst == before, blocks < 2);
    // Each block taken must be given back, also when the second allocation fails after the first
    // succeeded.
    EXPECT_EQ(live, 0);
  }
  // The table is global, so without this later tests would go on with the counting functions. The
  // checks above are EXPECTs, which do not return early and skip it.
  PixMemoryFunctions = heap;
}

}  // namespace
}  // namespace pix
