#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "support/resize.h"

namespace {

using std::uint8_t;
using test::Geometry;

// How much of pixel `index` lies between two edges.
double Covered(int index, double low, double high) {
  return std::max(0.0, std::min<double>(index + 1, high) - std::max<double>(index, low));
}

TEST(EdgePasses, MixPartlyCoveredPixelsByTheirCoverage) {
  const Geometry kGeometries[] = {
      {{4, 3}, {9, 9}, 2.25, 3.5, {}, 1, 1},
      {{2, 2}, {5, 5}, 1.125, 0.75, {.bottomUp = true}, 1, 1},  // a rectangle of one pixel
      {{4, 3}, {9, 9}, 2, 3.25, {}, 1, 1},
  };
  for (const Geometry& g : kGeometries) {
    for (int flag : {InterpFlagEdgeBlend, InterpFlagEdgeToZero}) {
      test::Resize<uint8_t> resize(g, test::kC4, InterpLinear | flag);
      const test::Image<uint8_t> before = resize.dst[0];
      ASSERT_EQ(resize.RunEntry(), PixStatusOk);

      const PixRect area = resize.Area();
      const auto model = [&](int x, int y, int c) -> int {
        const double coverage = Covered(x, g.xShift, g.xShift + g.src.width) *
                                Covered(y, g.yShift, g.yShift + g.src.height);
        if (coverage == 0) return before.At(x, y, c);
        const int behind = flag == InterpFlagEdgeBlend ? before.At(x, y, c) : 0;
        const int inside = resize.dst[0].At(std::clamp(x, area.x, area.x + area.width - 1),
                                            std::clamp(y, area.y, area.y + area.height - 1), c);
        return static_cast<int>(inside * coverage + behind * (1 - coverage) + 0.5);
      };
      EXPECT_TRUE(MatchesModel(resize.dst[0], before, before.Whole(), 4, 0, model)) << g;
    }
  }
}

TEST(EdgePasses, StayInsideTheRegionWhenAnEdgeMissesABoundaryByARoundingError) {
  const Geometry kGeometries[] = {
      {{100, 2}, {101, 2}, -1e-10, 0, {}, 1, 1, {0, 0, 100, 2}, {0, 0, 100, 2}},
      {{5, 5}, {9, 9}, 3 + 1e-10, 3 + 1e-10, {}, 1, 1, {0, 0, 5, 5}, {3, 3, 5, 5}},
  };
  for (const Geometry& g : kGeometries) {
    test::Resize<uint8_t> resize(g, test::kC4, InterpNearest | InterpFlagEdgeToZero);
    ASSERT_EQ(resize.RunEntry(), PixStatusOk);
    EXPECT_EQ(resize.Area(), g.dstRoi);
    EXPECT_TRUE(resize.Matches(0, [&](const auto& src, int x, int y, int c) {
      return src.At(x - g.dstRoi.x, y - g.dstRoi.y, c);
    }));
  }
}

TEST(EdgePasses, ARoundingErrorBeyondABoundaryCoversNothing) {
  const Geometry g{{4, 3}, {9, 9}, 2 + 1e-12, 3 - 1e-12, {}, 1, 1};
  test::Resize<uint8_t> resize(g, test::kC4, InterpNearest | InterpFlagEdgeToZero);
  ASSERT_EQ(resize.RunEntry(), PixStatusOk);
  EXPECT_TRUE(resize.Matches(
      0, [](const auto& src, int x, int y, int c) { return src.At(x - 2, y - 3, c); }));
}

}  // namespace
