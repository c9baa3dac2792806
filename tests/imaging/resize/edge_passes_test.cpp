#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "imaging/resize/edge_passes.h"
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

// Around one result pixel, at coverages that are not binary fractions. In each case another way of
// rounding writes another byte: the one in the comment.
TEST(EdgePasses, MixInSinglePrecisionAndAddTheBiasInDouble) {
  struct Case {
    double x0, y0;  // Edges of the result pixel (1, 1); the far edges are whole.
    int inside, behind;
    int x, y;  // The partly covered pixel that shows it.
    int blend, zero;
  };
  const Case kCases[] = {
      // 50 x 0.9 x 0.9 is 40.5, but the product of the two sides in single is below it: 40.
      {0.1, 0.1, 50, 0, 0, 0, 41, 41},
      // 75 x 0.78 in double: 59.
      {1, 0.22, 75, 0, 1, 0, 58, 58},
      // 25 times 0.78 rounded to single, in double: 19.
      {1, 0.22, 25, 0, 1, 0, 20, 20},
      // Blended as 18 x 0.7 + 3 x (1 - 0.7): 13.
      {0.3, 1, 18, 3, 0, 1, 14, 13},
      // Mixes of 0.49999988 and 1.4999999, with the bias added in single: 1 and 2.
      {0.50000012, 1, 1, 0, 0, 1, 0, 0},
      {0.50000012, 1, 2, 1, 0, 1, 1, 1},
  };
  constexpr int kStep = 3 * 4;
  for (const Case& c : kCases) {
    for (const bool zero : {false, true}) {
      std::vector<uint8_t> image(3 * kStep, static_cast<uint8_t>(c.behind));
      std::fill_n(&image[kStep + 4], 4, static_cast<uint8_t>(c.inside));
      (zero ? pix::ResizeEdgePassZero : pix::ResizeEdgePassBlend)(&image[kStep + 4], kStep, 1, 1,
                                                                  c.x0, 2, c.y0, 2);
      const uint8_t expected = static_cast<uint8_t>(zero ? c.zero : c.blend);
      EXPECT_EQ(std::vector(&image[c.y * kStep + c.x * 4], &image[c.y * kStep + c.x * 4 + 4]),
                std::vector<uint8_t>(4, expected))
          << "edges " << c.x0 << " " << c.y0 << ", " << c.inside << " over " << c.behind
          << (zero ? ", toward zero" : ", blended");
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
