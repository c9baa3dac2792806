/*
 * Checks in which order the cubic border functions add their four terms, and how they turn a float
 * sum into an element. Float addition is not associative, so a changed grouping can change the
 * last bit of a result. The first two tests hand groups of builds to the same checker together
 * with the formulas they must match: one set for the plain, SSSE3 and SSE4.1 builds, another for
 * AVX. The last test covers rounding and saturation in plain builds.
 */
#include "imaging/resize/cubic/border.h"

#include "support/border_checks.h"

namespace pix {
namespace {

using namespace test;

// Digits name terms in the order they are added, so "2130" stands for ((2 + 1) + 3) + 0. Brackets
// mark terms that are merged first.
constexpr BorderFormulas<4> kChained = {.bandAcross = "2130",
                                        .topDown = {"[012]3", "[01]23"},
                                        .sideAcross = {"[012]3", "[01]23", "01[23]", "0[123]"},
                                        .down = "0123"};

TEST(CubicBorder, MergesAndAddsEachZoneInItsOwnOrder) {
  CheckBorderOrders(
      {ResizeCubicBorder_8u_C1, ResizeCubicBorder_8u_C1_Ssse3, ResizeCubicBorder_8u_C1_Sse41},
      kChained);
  CheckBorderOrders(
      {ResizeCubicBorder_16u_C1, ResizeCubicBorder_16u_C1_Ssse3, ResizeCubicBorder_16u_C1_Sse41},
      kChained);
  CheckBorderOrders(
      {ResizeCubicBorder_16s_C1, ResizeCubicBorder_16s_C1_Ssse3, ResizeCubicBorder_16s_C1_Sse41},
      kChained);
  CheckBorderOrders(
      {ResizeCubicBorder_32f_C1, ResizeCubicBorder_32f_C1_Ssse3, ResizeCubicBorder_32f_C1_Sse41},
      kChained);
  CheckBorderOrders(
      {ResizeCubicBorder_8u_C3C4, ResizeCubicBorder_8u_C3C4_Ssse3, ResizeCubicBorder_8u_C3C4_Sse41},
      kChained);
  CheckBorderOrders({ResizeCubicBorder_16u_C3C4, ResizeCubicBorder_16u_C3C4_Ssse3,
                     ResizeCubicBorder_16u_C3C4_Sse41},
                    kChained);
  CheckBorderOrders({ResizeCubicBorder_16s_C3C4, ResizeCubicBorder_16s_C3C4_Ssse3,
                     ResizeCubicBorder_16s_C3C4_Sse41},
                    kChained);
  CheckBorderOrders({ResizeCubicBorder_32f_C3C4, ResizeCubicBorder_32f_C3C4_Ssse3,
                     ResizeCubicBorder_32f_C3C4_Sse41},
                    kChained);
}

TEST(CubicBorder, TheAvxBuildAddsFourUnmergedTermsInPairs) {
  // Only the two formulas without brackets change; the merged zones keep the chained order.
  constexpr BorderFormulas<4> kPaired = {"(01)(23)", kChained.topDown, kChained.sideAcross,
                                         "(01)(23)"};
  BorderFormulas<4> pairedSigned = kPaired;
  // The signed 16-bit AVX functions add term 3 before term 2 here, so they need their own copy.
  pairedSigned.topDown[1] = "[01]32";

  CheckBorderOrders({ResizeCubicBorder_8u_C1_Avx}, kPaired);
  CheckBorderOrders({ResizeCubicBorder_16u_C1_Avx}, kPaired);
  CheckBorderOrders({ResizeCubicBorder_16s_C1_Avx}, pairedSigned);
  CheckBorderOrders({ResizeCubicBorder_32f_C1_Avx}, kPaired);
  CheckBorderOrders({ResizeCubicBorder_8u_C3C4_Avx}, kPaired);
  CheckBorderOrders({ResizeCubicBorder_16u_C3C4_Avx}, kPaired);
  CheckBorderOrders({ResizeCubicBorder_16s_C3C4_Avx}, pairedSigned);
  CheckBorderOrders({ResizeCubicBorder_32f_C3C4_Avx}, kPaired);
}

// Ties move away from zero, so 2.5 gives 3 and -2.5 gives -3, unlike in the column passes. For 8u,
// 255.6 would round to 256 and is clamped to 255. Float output keeps its fraction.
TEST(CubicBorder, RoundsTiesAwayFromZeroAndSaturates) {
  CheckBorderRounding<4>(ResizeCubicBorder_8u_C3C4,
                         {{2.5f, 3}, {2.4999f, 2}, {-0.7f, 0}, {255.6f, 255}});
  CheckBorderRounding<4>(ResizeCubicBorder_16s_C1, {{2.5f, 3}, {-2.5f, -3}, {-0.3f, 0}});
  CheckBorderRounding<4>(ResizeCubicBorder_32f_C1, {{-0.25f, -0.25}});
}

}  // namespace
}  // namespace pix
