/*
 * Checks six-tap row filters that clamp taps beyond either end of a row to the outermost readable
 * pixel. Check and CheckC3 feed each variant of a pass to CheckRows, which varies the row width,
 * the pixels available on the left and the output count. CheckRow then runs the pass on random
 * data and compares each output with a formula string naming the taps by digit. Float sums depend
 * on their order, so a named formula must match exactly. A last test covers offsets that end a
 * pass early.
 */
#include "imaging/resize/unselected/clamped_row_passes.h"

#include "support/pass_checks.h"

namespace pix {
namespace {

using namespace test;

constexpr float kUnwritten = -12345;

// Nothing for an output whose taps all lie inside the row.
std::string_view EdgeFormulaOf(int centre, int margin, int width) {
  // Square brackets hold the taps that clamp to one pixel. At the leftmost readable pixel, taps 0
  // and 1 fall outside and join tap 2. The left end is tested first, so it decides in rows short
  // enough to touch both ends.
  if (centre + margin == 0) return "[012](345)";
  if (centre + margin == 1) return "[01](2345)";
  if (centre == width - 3) return margin == 0 ? "[45](0312)" : "[45](0123)";
  if (centre == width - 2) return margin == 0 ? "[345](021)" : "[345](012)";
  return centre == width - 1 ? "[2345](01)" : "";
}

// pass(row, offsets, weights, out, count, leftPixels, rowPixels). An inner formula that is left
// out varies from output to output, and only its value is checked.
template <class T>
void CheckRow(const auto& pass, int stride, int channels, std::string_view inner, int leftPixels,
              int width, int outputs) {
  // Taps reach two pixels left of the centre, so more are never needed. The array holds no others,
  // even when leftPixels is 9.
  const int margin = std::min(leftPixels, 2);
  const std::vector<T> elements = RandomValues<T>((margin + width) * stride, width);
  const T* const row = elements.data() + margin * stride;
  const auto weights = RandomWeights<float, 6>(outputs, outputs);
  std::vector<std::int32_t> offsets(outputs);
  // Dividing before multiplying by the stride keeps offsets on whole pixels, in ascending order.
  // Width 11 with 4 outputs gives pixels 0, 2, 5 and 8; 40 outputs reach every pixel of the widths
  // used.
  for (int x = 0; x < outputs; ++x) offsets[x] = x * width / outputs * stride;

  std::vector<float> out(outputs * channels, kUnwritten);
  pass(row, offsets.data(), weights.data(), out.data(), outputs, leftPixels, width);

  for (int i = 0; i < outputs * channels; ++i) {
    const int centre = offsets[i / channels] / stride;
    const auto sample = [&](int tap) {
      // Input pixels are stride elements apart, while outputs are packed by channels.
      return row[std::clamp(centre + tap - 2, -margin, width - 1) * stride + i % channels];
    };
    const std::string_view edge = EdgeFormulaOf(centre, margin, width);
    const std::string_view formula = edge.empty() ? inner : edge;
    // Edge outputs are compared exactly even when the inner formula is left out.
    ASSERT_NEAR(out[i],
                Evaluate(formula.empty() ? "012345" : formula, weights[i / channels], sample),
                formula.empty() ? 2e-6 * kHighest<T> : 0)
        << "centre " << centre << " of " << width << ", margin " << margin;
  }
}

// Rows of fewer than five pixels have taps beyond both ends.
template <class T>
void CheckRows(const auto& pass, int stride, int channels, std::string_view inner) {
  for (const int leftPixels : {0, 1, 2, 9}) {
    for (const int width : {1, 2, 3, 4, 5, 6, 11}) {
      for (const int outputs : {0, 4, 40}) {
        CheckRow<T>(pass, stride, channels, inner, leftPixels, width, outputs);
      }
    }
  }
}

template <class T, class... Rest>
void Check(Twins<void(const T*, Rest...)> passes, int channels, std::string_view inner) {
  for (auto* const pass : passes) CheckRows<T>(pass, channels, channels, inner);
}

template <class T, class... Rest>
void CheckC3(Twins<void(const T*, Rest...)> passes, std::string_view inner) {
  for (auto* const pass : passes) {
    // Stride 4 takes three channels from four-element pixels. The lambda binds the stride, so
    // CheckRows can call these passes like the others.
    for (const int stride : {3, 4}) {
      CheckRows<T>([&](const T* row, auto... rest) { pass(row, stride, rest...); }, stride, 3,
                   inner);
    }
  }
}

TEST(ClampedRowPass, MergesTheTapsBeyondEitherEndAndReadsNothingOutsideItsArrays) {
  constexpr std::string_view kPairs = "(01)(23)(45)";
  Check({PIX_ALL_TWINS(ResizeSixTapClampedRowPass_8u_C1)}, 1, "");
  Check({PIX_ALL_TWINS(ResizeSixTapClampedRowPass_16u_C1)}, 1, "");
  Check({PIX_ALL_TWINS(ResizeSixTapClampedRowPass_32f_C1)}, 1, "");
  Check({ResizeSixTapClampedRowPass_32f_C1_Avx}, 1, "(01)(23)45");
  CheckC3({PIX_ALL_TWINS(ResizeSixTapClampedRowPass_8u_C3)}, kPairs);
  CheckC3({PIX_ALL_TWINS(ResizeSixTapClampedRowPass_16u_C3)}, kPairs);
  CheckC3({PIX_ALL_TWINS(ResizeSixTapClampedRowPass_32f_C3)}, kPairs);
  Check({PIX_ALL_TWINS(ResizeSixTapClampedRowPass_8u_C4)}, 4, kPairs);
  Check({PIX_ALL_TWINS(ResizeSixTapClampedRowPass_16u_C4)}, 4, kPairs);
  Check({ResizeSixTapClampedRowPass_32f_C4, ResizeSixTapClampedRowPass_32f_C4_Ssse3,
         ResizeSixTapClampedRowPass_32f_C4_Sse41},
        4, kPairs);
  // This variant adds even and odd taps separately, so kPairs could differ in the last bits and
  // fail the exact comparison.
  Check({ResizeSixTapClampedRowPass_32f_C4_Avx}, 4, "(024)(135)");
}

TEST(ClampedRowPass, AnOffsetBeyondTheRowOrOutOfOrderEndsThePass) {
  const std::vector<std::uint8_t> row = {10, 11, 12, 13, 14, 15, 16, 17};
  // All weight is on tap 2, the centre, so each output equals the pixel at its offset.
  const std::vector<ResizeLanczosTaps> weights(3, {0, 0, 1, 0, 0, 0});
  const auto filter = [&](std::array<std::int32_t, 3> offsets) {
    std::vector<float> out(3, kUnwritten);
    ResizeSixTapClampedRowPass_8u_C1(row.data(), offsets.data(), weights.data(), out.data(), 3, 0,
                                     8);
    return out;
  };
  // Offset 8 is one past the row, and in the next case 2 follows 5. The valid third offset is not
  // filtered either.
  EXPECT_EQ(filter({0, 8, 3}), (std::vector<float>{10, kUnwritten, kUnwritten}));
  EXPECT_EQ(filter({5, 2, 7}), (std::vector<float>{15, kUnwritten, kUnwritten}));
}

}  // namespace
}  // namespace pix
