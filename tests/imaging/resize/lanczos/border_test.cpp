/*
 * Checks in which order the six-tap border functions add their products, and how they round the
 * sum. Each formula spells an order with the tap numbers 0 to 5: brackets enclose taps that are
 * merged, parentheses a sum formed on its own, and the rest is added from left to right. The order
 * can be seen in the result because floating-point addition is not associative. Constants describe
 * the orders shared by the SSE2, SSSE3 and SSE4.1 builds, and the AVX tests change copies of them
 * before handing them to CheckBorderOrders.
 */
#include "imaging/resize/lanczos/border.h"

#include "support/border_checks.h"

namespace pix {
namespace {

using namespace test;

using Formulas = BorderFormulas<6>;

// The first three merge four, three and two leading taps, the last three two, three and four
// trailing ones. The AVX tests replace index 3, so the positions matter.
constexpr std::array<std::string_view, 6> kSides = {"[0123]45", "[012]345", "[01]2345",
                                                    "0123[45]", "012[345]", "01[2345]"};
constexpr std::array<std::string_view, 3> kSignedTop = {"[0123]45", "[012]453", "[01]4532"};
constexpr std::string_view kSignedDown = "045321";
// 0 + 1 and 2 + 3 are formed apart and joined, then 4 and 5 follow one at a time.
constexpr std::string_view kFourPaired = "(01)(23)45";

constexpr Formulas kOneChannel = {
    "012345", {"[0123]45", "[012]435", "[01]4325"}, kSides, "043215", "013452"};
constexpr Formulas kOneChannelSigned = {"012345", kSignedTop, kSides, kSignedDown, "013452"};
// Across the band the sum grows from the middle outward: 3, 2, 4, 1, 5, 0. There is no fifth
// formula as there is for one channel.
constexpr Formulas kInterleaved = {
    "324150", {"[0123]45", "[012]345", "[01]2345"}, kSides, "012345"};
constexpr Formulas kInterleavedSigned = {"324150", kSignedTop, kSides, kSignedDown};

TEST(LanczosBorder, MergesAndAddsEachZoneInItsOwnOrder) {
  CheckBorderOrders(
      {ResizeLanczosBorder_8u_C1, ResizeLanczosBorder_8u_C1_Ssse3, ResizeLanczosBorder_8u_C1_Sse41},
      kOneChannel);
  CheckBorderOrders({ResizeLanczosBorder_16u_C1, ResizeLanczosBorder_16u_C1_Ssse3,
                     ResizeLanczosBorder_16u_C1_Sse41},
                    kOneChannel);
  CheckBorderOrders({ResizeLanczosBorder_16s_C1, ResizeLanczosBorder_16s_C1_Ssse3,
                     ResizeLanczosBorder_16s_C1_Sse41},
                    kOneChannelSigned);
  CheckBorderOrders({ResizeLanczosBorder_32f_C1, ResizeLanczosBorder_32f_C1_Ssse3,
                     ResizeLanczosBorder_32f_C1_Sse41},
                    kOneChannel);
  CheckBorderOrders({ResizeLanczosBorder_8u_C3C4, ResizeLanczosBorder_8u_C3C4_Ssse3,
                     ResizeLanczosBorder_8u_C3C4_Sse41},
                    kInterleaved);
  CheckBorderOrders({ResizeLanczosBorder_16u_C3C4, ResizeLanczosBorder_16u_C3C4_Ssse3,
                     ResizeLanczosBorder_16u_C3C4_Sse41},
                    kInterleaved);
  CheckBorderOrders({ResizeLanczosBorder_16s_C3C4, ResizeLanczosBorder_16s_C3C4_Ssse3,
                     ResizeLanczosBorder_16s_C3C4_Sse41},
                    kInterleavedSigned);
  CheckBorderOrders({ResizeLanczosBorder_32f_C3C4, ResizeLanczosBorder_32f_C3C4_Ssse3,
                     ResizeLanczosBorder_32f_C3C4_Sse41},
                    kInterleaved);
}

TEST(LanczosBorder, TheAvxBuildPairsOtherSumsForOneChannelOfIntegersThanOfFloats) {
  // The formulas are passed by value, so the shared constants stay as they are for the other
  // tests.
  const auto forIntegers = [](Formulas formulas) {
    formulas.bandAcross = kFourPaired;
    formulas.sideAcross[3] = "(01)(23)[45]";
    formulas.thirdSideDown = kFourPaired;
    return formulas;
  };
  CheckBorderOrders({ResizeLanczosBorder_8u_C1_Avx}, forIntegers(kOneChannel));
  CheckBorderOrders({ResizeLanczosBorder_16u_C1_Avx}, forIntegers(kOneChannel));
  CheckBorderOrders({ResizeLanczosBorder_16s_C1_Avx}, forIntegers(kOneChannelSigned));

  Formulas forFloats = kOneChannel;
  forFloats.bandAcross = kFourPaired;
  // Only the first and the last side keep the order of kSides; the formula down the third side
  // also stays as it was.
  forFloats.sideAcross = {"[0123]45",     "([012]3)(45)", "([01]2)(34)5",
                          "(01)(23)[45]", "(01)(2[345])", "01[2345]"};
  CheckBorderOrders({ResizeLanczosBorder_32f_C1_Avx}, forFloats);
}

TEST(LanczosBorder, TheAvxBuildPairsInterleavedSumsExceptDownSignedRows) {
  const auto paired = [](Formulas formulas, std::string_view down) {
    formulas.sideAcross[3] = "(01)(23)[45]";
    // The orders from the top are taken over unchanged, and 16s keeps its own order down the rows
    // as well.
    return Formulas{"(12)(34)50", formulas.topDown, formulas.sideAcross, down};
  };
  CheckBorderOrders({ResizeLanczosBorder_8u_C3C4_Avx}, paired(kInterleaved, kFourPaired));
  CheckBorderOrders({ResizeLanczosBorder_16u_C3C4_Avx}, paired(kInterleaved, kFourPaired));
  CheckBorderOrders({ResizeLanczosBorder_16s_C3C4_Avx}, paired(kInterleavedSigned, kSignedDown));
  CheckBorderOrders({ResizeLanczosBorder_32f_C3C4_Avx}, paired(kInterleaved, kFourPaired));
}

// The bias is slightly above a half: 0.49999991 reaches 1 but 0.49999988 does not. Added in single
// precision it would lift 1.4999999 to exactly 2 instead of leaving it at 1. For signed pixels it
// takes the sign of the sum, so -2.5 becomes -3.
TEST(LanczosBorder, RoundsWithABiasInDoublePrecisionAndSaturates) {
  CheckBorderRounding<6>(ResizeLanczosBorder_8u_C3C4, {{1.5f, 2},
                                                       {1.4999999f, 1},
                                                       {2.4999998f, 2},
                                                       {0.49999991f, 1},
                                                       {0.49999988f, 0},
                                                       {-1.6f, 0},
                                                       {300, 255}});
  CheckBorderRounding<6>(ResizeLanczosBorder_16u_C1,
                         {{65534.5f, 65535}, {65534.496f, 65534}, {70000, 65535}});
  CheckBorderRounding<6>(ResizeLanczosBorder_16s_C3C4, {{-0.49999991f, -1},
                                                        {-0.49999988f, 0},
                                                        {-1.4999999f, -1},
                                                        {-2.5f, -3},
                                                        {32767.5f, 32767},
                                                        {-32768.5f, -32768}});
}

}  // namespace
}  // namespace pix
