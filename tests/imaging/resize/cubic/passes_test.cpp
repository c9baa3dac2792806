/*
 * Checks the order of additions in the four-tap cubic row and column passes, and the rounding of
 * the column passes. Parentheses in a formula mark sums formed first: "(01)(23)" is (0 + 1) + (2 +
 * 3), while "0123" adds from left to right. The order depends on element type, channel count and
 * build, and for one channel also on the place of the output in its row, so builds that share a
 * formula are checked together and the exceptions separately.
 */
#include "imaging/resize/cubic/passes.h"

#include "support/pass_checks.h"

namespace pix {
namespace {

using namespace test;
using enum Pixels;

// The integer division finds where the last whole group ends. With 10 outputs in groups of 4, that
// is 10 / 4 * 4 = 8, so outputs 0 to 7 use the first formula and 8 and 9 the second. A row shorter
// than one group uses only the second. The lambda copies the size because it outlives this call.
RowFormula PairedInGroupsOf(int size) {
  return
      [=](OutputPlace at) { return at.index < at.count / size * size ? "(01)(23)" : "(02)(13)"; };
}

TEST(CubicRowPass, OneChannelAddsLeftOverOutputsInAnotherOrder) {
  CheckRowPasses({PIX_ALL_TWINS(ResizeCubicRowPass_8u_C1)}, 1, PairedInGroupsOf(4));
  CheckRowPasses({PIX_ALL_TWINS(ResizeCubicRowPass_16u_C1)}, 1, PairedInGroupsOf(4));
  CheckRowPasses({PIX_ALL_TWINS(ResizeCubicRowPass_16s_C1)}, 1, PairedInGroupsOf(4));
  CheckRowPasses({PIX_ALL_TWINS(ResizeCubicRowPass_32f_C1)}, 1, PairedInGroupsOf(4));
  // The plain double pass uses the left-over order for the whole row; the SIMD builds, AVX
  // included, work in groups of two.
  CheckRowPasses({ResizeCubicRowPass_64f_C1}, 1, Always("(02)(13)"));
  CheckRowPasses({ResizeCubicRowPass_64f_C1_Ssse3, ResizeCubicRowPass_64f_C1_Sse41,
                  ResizeCubicRowPass_64f_C1_Avx},
                 1, PairedInGroupsOf(2));
}

TEST(CubicRowPass, ThreeChannelsAddInTheOrderOfTheirTypeAtEitherStride) {
  CheckRowPassesC3({PIX_ALL_TWINS(ResizeCubicRowPass_8u_C3)}, "(03)(12)");
  CheckRowPassesC3({PIX_ALL_TWINS(ResizeCubicRowPass_16u_C3)}, "(03)(12)");
  CheckRowPassesC3({PIX_ALL_TWINS(ResizeCubicRowPass_16s_C3)}, "(03)(12)");
  CheckRowPassesC3({PIX_ALL_TWINS(ResizeCubicRowPass_32f_C3)}, "(03)(12)");
  // Doubles are added one after another instead of as outer and inner pairs.
  CheckRowPassesC3({PIX_ALL_TWINS(ResizeCubicRowPass_64f_C3)}, "0123");
}

TEST(CubicRowPass, FourChannelsAddInTheOrderOfTheirTypeAndBuild) {
  CheckRowPasses({PIX_ALL_TWINS(ResizeCubicRowPass_8u_C4)}, 4, Always("(03)(12)"));
  CheckRowPasses({PIX_ALL_TWINS(ResizeCubicRowPass_16u_C4)}, 4, Always("(03)(12)"));
  CheckRowPasses({PIX_ALL_TWINS(ResizeCubicRowPass_16s_C4)}, 4, Always("(03)(12)"));
  CheckRowPasses(
      {ResizeCubicRowPass_32f_C4, ResizeCubicRowPass_32f_C4_Ssse3, ResizeCubicRowPass_32f_C4_Sse41},
      4, Always("(03)(12)"));
  // AVX pairs the even and the odd taps here, so it cannot share the formula of the other three
  // builds.
  CheckRowPasses({ResizeCubicRowPass_32f_C4_Avx}, 4, Always("(02)(13)"));
  CheckRowPasses({PIX_ALL_TWINS(ResizeCubicRowPass_64f_C4)}, 4, Always("0123"));
}

TEST(CubicColumnPass, AddsInPairsAndLeavesTheFourthElementOfAC4) {
  CheckColumnOrder({PIX_ALL_TWINS(ResizeCubicColumnPass_8u)}, kPacked, "(01)(23)");
  CheckColumnOrder({PIX_ALL_TWINS(ResizeCubicColumnPass_8u_AC4)}, kAC4, "(01)(23)");
  CheckColumnOrder({PIX_ALL_TWINS(ResizeCubicColumnPass_16u)}, kPacked, "(01)(23)");
  CheckColumnOrder({PIX_ALL_TWINS(ResizeCubicColumnPass_16u_AC4)}, kAC4, "(01)(23)");
  CheckColumnOrder({PIX_ALL_TWINS(ResizeCubicColumnPass_16s)}, kPacked, "(01)(23)");
  CheckColumnOrder({PIX_ALL_TWINS(ResizeCubicColumnPass_16s_AC4)}, kAC4, "(01)(23)");
  CheckColumnOrder({PIX_ALL_TWINS(ResizeCubicColumnPass_32f)}, kPacked, "(01)(23)");
  CheckColumnOrder({PIX_ALL_TWINS(ResizeCubicColumnPass_32f_AC4)}, kAC4, "(01)(23)");
  CheckColumnOrder({PIX_ALL_TWINS(ResizeCubicColumnPass_64f)}, kPacked, "(01)(23)");
  // The AC4 double pass adds in a chain, although its packed counterpart adds in pairs.
  CheckColumnOrder({PIX_ALL_TWINS(ResizeCubicColumnPass_64f_AC4)}, kAC4, "0123");
}

// Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The input 0.49999997 must give 0;
// adding 0.5 in float and truncating would give 1.
TEST(CubicColumnPass, RoundsTiesToEvenAndSaturates) {
  const RoundingCases cases8u = {{2.5f, 2}, {3.5f, 4},     {0.49999997f, 0},
                                 {-300, 0}, {255.5f, 255}, {70000, 255}};
  CheckColumnRounding({ResizeCubicColumnPass_8u}, kPacked, cases8u);
  CheckColumnRounding({ResizeCubicColumnPass_8u_AC4}, kAC4, cases8u);

  // The two ties around 32768 both give 32768, and 65535.5 rounds to 65536 before it is clamped to
  // 65535.
  const RoundingCases cases16u = {
      {2.5f, 2}, {32767.5f, 32768}, {32768.5f, 32768}, {65535.5f, 65535}, {-1, 0}};
  CheckColumnRounding({ResizeCubicColumnPass_16u}, kPacked, cases16u);
  CheckColumnRounding({ResizeCubicColumnPass_16u_AC4}, kAC4, cases16u);

  const RoundingCases cases16s = {
      {-0.5f, 0}, {-1.5f, -2}, {-2.5f, -2}, {32767.5f, 32767}, {-40000, -32768}};
  CheckColumnRounding({ResizeCubicColumnPass_16s}, kPacked, cases16s);
  CheckColumnRounding({ResizeCubicColumnPass_16s_AC4}, kAC4, cases16s);
}

}  // namespace
}  // namespace pix
