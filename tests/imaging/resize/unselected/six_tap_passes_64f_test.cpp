/*
 * Checks the order in which the six products of a double-precision filter are added, which shows
 * in the last bits of a sum. Each string names the taps in order, with brackets around those added
 * together first.
 */
#include "imaging/resize/unselected/six_tap_passes_64f.h"

#include "support/pass_checks.h"

namespace pix {
namespace {

using namespace test;
using enum Pixels;

TEST(SixTapPasses64f, RowPassesAddInTheOrderOfTheirBuild) {
  const auto inPairs = [](OutputPlace at) {
    // The AVX pass works on two outputs at a time: of five, 0 to 3 are paired and the last takes
    // the other order.
    return at.index < at.count / 2 * 2 ? "(04)(15)(23)" : "(024)(135)";
  };
  CheckRowPasses({ResizeSixTapRowPass_64f_C1, ResizeSixTapRowPass_64f_C1_Ssse3,
                  ResizeSixTapRowPass_64f_C1_Sse41},
                 1, Always("(024)(135)"));
  CheckRowPasses({ResizeSixTapRowPass_64f_C1_Avx}, 1, inPairs);
  CheckRowPassesC3({ResizeSixTapRowPass_64f_C3, ResizeSixTapRowPass_64f_C3_Ssse3,
                    ResizeSixTapRowPass_64f_C3_Sse41},
                   "012345");
  CheckRowPassesC3({ResizeSixTapRowPass_64f_C3_Avx}, "(01)(23)(45)");
  CheckRowPasses({ResizeSixTapRowPass_64f_C4, ResizeSixTapRowPass_64f_C4_Ssse3,
                  ResizeSixTapRowPass_64f_C4_Sse41},
                 4, Always("012345"));
  CheckRowPasses({ResizeSixTapRowPass_64f_C4_Avx}, 4, Always("(01)(23)(45)"));
}

TEST(SixTapPasses64f, ColumnPassesAddInTheOrderOfTheirLayout) {
  CheckColumnOrder({PIX_ALL_TWINS(ResizeSixTapColumnPass_64f)}, kPacked, "(01)(23)(45)");
  CheckColumnOrder({PIX_ALL_TWINS(ResizeSixTapColumnPass_64f_AC4)}, kAC4, "012345");
}

}  // namespace
}  // namespace pix
