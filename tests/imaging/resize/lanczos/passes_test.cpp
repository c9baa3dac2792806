/*
 * Checks the order in which the six-tap row and column passes add their products, and how the
 * column passes turn a sum into a stored element. An order is a string of tap indices, with
 * brackets around taps that are summed together first. Row checks take a function from an output's
 * place to its order, because some passes switch order between outputs; column checks take one
 * string. Builds that share an order are checked in one list, and a build that adds differently
 * gets a check of its own.
 */
#include "imaging/resize/lanczos/passes.h"

#include "support/pass_checks.h"

namespace pix {
namespace {

using namespace test;
using enum Pixels;

constexpr const char* kPairs = "(01)(23)(45)";
constexpr const char* kEvenThenOdd = "(024)(135)";

// The last output of an odd count ignores its record: with a count of 5, index 4 gets "(042)(153)"
// even in an odd record.
std::string_view ByRecord(OutputPlace at) {
  const bool lastOfOddCount = at.count % 2 == 1 && at.index == at.count - 1;
  return at.record % 2 == 0 || lastOfOddCount ? "(042)(153)" : kEvenThenOdd;
}

// count / 4 * 4 is the part of a call that fills whole groups of four. With a count of 7, indices
// 0 to 3 alternate between two pair orders and 4 to 6 take the leftover order; a count below 4 is
// all leftover.
std::string_view ByPlaceInCall(OutputPlace at) {
  if (at.index >= at.count / 4 * 4) return kEvenThenOdd;
  return at.index % 2 == 0 ? kPairs : "(23)(45)(01)";
}

TEST(SixTapRowPass, OneChannelAddsInAnOrderThatDependsOnTheOutput) {
  CheckRowPasses({PIX_ALL_TWINS(ResizeSixTapRowPass_8u_C1)}, 1, ByRecord);
  CheckRowPasses({PIX_ALL_TWINS(ResizeSixTapRowPass_16u_C1)}, 1, ByRecord);
  CheckRowPasses({PIX_ALL_TWINS(ResizeSixTapRowPass_16s_C1)}, 1, ByRecord);
  CheckRowPasses({ResizeSixTapRowPass_32f_C1, ResizeSixTapRowPass_32f_C1_Ssse3,
                  ResizeSixTapRowPass_32f_C1_Sse41},
                 1, ByRecord);
  CheckRowPasses({ResizeSixTapRowPass_32f_C1_Avx}, 1, ByPlaceInCall);
}

TEST(SixTapRowPass, ThreeChannelsAddInPairsAtEitherStride) {
  CheckRowPassesC3({PIX_ALL_TWINS(ResizeSixTapRowPass_8u_C3)}, kPairs);
  CheckRowPassesC3({PIX_ALL_TWINS(ResizeSixTapRowPass_16u_C3)}, kPairs);
  CheckRowPassesC3({PIX_ALL_TWINS(ResizeSixTapRowPass_16s_C3)}, kPairs);
  CheckRowPassesC3({PIX_ALL_TWINS(ResizeSixTapRowPass_32f_C3)}, kPairs);
}

TEST(SixTapRowPass, FourChannelsAddInTheOrderOfTheirTypeAndBuild) {
  CheckRowPasses({PIX_ALL_TWINS(ResizeSixTapRowPass_8u_C4)}, 4, Always(kPairs));
  CheckRowPasses({PIX_ALL_TWINS(ResizeSixTapRowPass_16u_C4)}, 4, Always(kPairs));
  CheckRowPasses({PIX_ALL_TWINS(ResizeSixTapRowPass_16s_C4)}, 4, Always(kPairs));
  CheckRowPasses({ResizeSixTapRowPass_32f_C4, ResizeSixTapRowPass_32f_C4_Ssse3,
                  ResizeSixTapRowPass_32f_C4_Sse41},
                 4, Always(kPairs));
  CheckRowPasses({ResizeSixTapRowPass_32f_C4_Avx}, 4, Always(kEvenThenOdd));
}

TEST(SixTapColumnPass, AddsInTapOrderAndLeavesTheFourthElementOfAC4) {
  CheckColumnOrder({PIX_ALL_TWINS(ResizeSixTapColumnPass_8u)}, kPacked, "012345");
  CheckColumnOrder({PIX_ALL_TWINS(ResizeSixTapColumnPass_8u_AC4)}, kAC4, "012345");
  CheckColumnOrder({PIX_ALL_TWINS(ResizeSixTapColumnPass_16u)}, kPacked, "012345");
  CheckColumnOrder({PIX_ALL_TWINS(ResizeSixTapColumnPass_16u_AC4)}, kAC4, "012345");
  CheckColumnOrder({PIX_ALL_TWINS(ResizeSixTapColumnPass_16s)}, kPacked, "012345");
  CheckColumnOrder({PIX_ALL_TWINS(ResizeSixTapColumnPass_16s_AC4)}, kAC4, "012345");
  CheckColumnOrder({ResizeSixTapColumnPass_32f, ResizeSixTapColumnPass_32f_Ssse3,
                    ResizeSixTapColumnPass_32f_Sse41},
                   kPacked, "012345");
  CheckColumnOrder({ResizeSixTapColumnPass_32f_Avx}, kPacked, kPairs);
  CheckColumnOrder({PIX_ALL_TWINS(ResizeSixTapColumnPass_32f_AC4)}, kAC4, "012345");
}

TEST(SixTapColumnPass, OnlyTheAvxBuildStoresNegativeZero) {
  std::array<std::vector<float>, 6> rows;
  // Products of -0 add up to -0 unless a +0 joins them, so the sign of the result shows whether a
  // zero is added along the way.
  rows.fill({-0.0f});
  const ResizeLanczosTaps ones = {1, 1, 1, 1, 1, 1};
  EXPECT_FALSE(std::signbit(RunColumnPass(ResizeSixTapColumnPass_32f, kPacked, ones, rows)[0]));
  EXPECT_TRUE(std::signbit(RunColumnPass(ResizeSixTapColumnPass_32f_Avx, kPacked, ones, rows)[0]));
}

TEST(SixTapColumnPass, RoundsWithABiasInSinglePrecisionAndSaturates) {
  // 2.4999998f and 2.4999995f are neighbouring floats below 2.5, yet the first is stored as 3.
  // Rounding the exact values would give 2 for both.
  const RoundingCases cases8u = {{2.5f, 3}, {2.4999998f, 3}, {2.4999995f, 2},
                                 {-3, 0},   {255.6f, 255},   {70000, 255}};
  CheckColumnRounding({ResizeSixTapColumnPass_8u}, kPacked, cases8u);
  CheckColumnRounding({ResizeSixTapColumnPass_8u_AC4}, kAC4, cases8u);

  const RoundingCases cases16u = {
      {2.4999998f, 3}, {32768.3f, 32768}, {65535.4f, 65535}, {65536, 65535}, {-1, 0}};
  CheckColumnRounding({ResizeSixTapColumnPass_16u}, kPacked, cases16u);
  CheckColumnRounding({ResizeSixTapColumnPass_16u_AC4}, kAC4, cases16u);

  // Halves move away from zero in both directions, and sums past either end of the range stop at
  // that end.
  const RoundingCases cases16s = {
      {2.5f, 3}, {-2.5f, -3}, {-5, -5}, {-32768.9f, -32768}, {32767.6f, 32767}};
  CheckColumnRounding({ResizeSixTapColumnPass_16s}, kPacked, cases16s);
  CheckColumnRounding({ResizeSixTapColumnPass_16s_AC4}, kAC4, cases16s);
}

}  // namespace
}  // namespace pix
