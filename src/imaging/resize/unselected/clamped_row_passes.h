// Six-tap row passes that need no border kernel: taps beyond either end of the row take the edge
// pixel, and the outputs between the ends go to the ordinary pass.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <type_traits>

#include "imaging/core/builds.h"
#include "imaging/resize/lanczos/passes.h"

namespace pix {

// Six taps reach two pixels back, so every margin but 0 and 1 counts as 2.
constexpr int ReadableMargin(int margin) { return margin == 0 || margin == 1 ? margin : 2; }

// The pixels of a row that may be read. Up to two of them lie left of pixel 0.
struct ReadablePixels {
  ReadablePixels(int leftPixels, int rowPixels)
      : first(-ReadableMargin(leftPixels)), last(rowPixels - 1) {}

  int first;
  int last;
};

// How an output near an edge is summed: the weights of the taps on or beyond the edge are added
// first and applied to the edge pixel once.
struct EdgeFormula {
  int centre;
  int edgePixel;
  int firstMergedTap;
  int mergedTaps;
  std::array<int, 4> otherTaps;  // In their order of addition; 6 - mergedTaps of them count.
};

inline EdgeFormula LeftEdgeFormula(int centre, ReadablePixels readable) {
  const int merged = readable.first - centre + 3;
  return {centre, readable.first, 0, merged, {merged, merged + 1, merged + 2, merged + 3}};
}

inline EdgeFormula RightEdgeFormula(int centre, ReadablePixels readable) {
  const int inside = readable.last - centre + 2;
  EdgeFormula formula = {centre, readable.last, inside, 6 - inside, {0, 1, 2, 3}};
  if (readable.first == 0) {
    // Without a left margin the tap next to the edge is added second.
    formula.otherTaps = {0, inside - 1, 1, 2};
  }
  return formula;
}

// sample(pixel) is the channel being filtered.
template <class Wide>
float ApplyEdgeFormula(const EdgeFormula& formula, const ResizeLanczosTaps& weights, auto sample) {
  const float* const merged = weights.data() + formula.firstMergedTap;
  const Wide edgeWeight = std::accumulate(merged + 1, merged + formula.mergedTaps, Wide{*merged});

  const auto product = [&](int i) {
    const int tap = formula.otherTaps[i];
    return sample(formula.centre + tap - 2) * weights[tap];
  };
  Wide others = product(0);
  for (int i = 1; i < 6 - formula.mergedTaps; ++i) others += product(i);
  return static_cast<float>(sample(formula.edgePixel) * edgeWeight + others);
}

// The offsets ascend. One that lies beyond the row, or out of order, ends the pass.
template <class T, class Layout, class InnerOrder, class Wide>
void ClampedRowPass(const T* row, const std::int32_t* offsets, const ResizeLanczosTaps* weights,
                    float* out, int count, int leftPixels, int rowPixels) {
  const ReadablePixels readable(leftPixels, rowPixels);
  int x = 0;

  const auto edgeRun = [&](const EdgeFormula& formula) {
    for (; x < count && offsets[x] == formula.centre * Layout::kStride; ++x) {
      for (int channel = 0; channel < Layout::kChannels; ++channel) {
        *out++ = ApplyEdgeFormula<Wide>(formula, weights[x], [&](int pixel) {
          // In a very short row the other taps can pass the opposite end.
          const int inRow = std::clamp(pixel, readable.first, readable.last);
          return static_cast<Wide>(row[inRow * Layout::kStride + channel]);
        });
      }
    }
  };

  for (int centre = 0; centre < readable.first + 2; ++centre) {
    edgeRun(LeftEdgeFormula(centre, readable));
  }

  const int firstRightCentre = readable.last - 2;
  const int start = x;
  while (x < count && offsets[x] < firstRightCentre * Layout::kStride) ++x;
  FilterRow<Layout, InnerOrder, Wide>(row, x - start, offsets + start, weights + start, out);
  out += std::ptrdiff_t{x - start} * Layout::kChannels;

  for (int centre = firstRightCentre; centre <= readable.last; ++centre) {
    edgeRun(RightEdgeFormula(centre, readable));
  }
}

template <class T, class InnerOrder, class Wide>
void ClampedRowPassC3(const T* row, int pixelStride, const std::int32_t* offsets,
                      const ResizeLanczosTaps* weights, float* out, int count, int leftPixels,
                      int rowPixels) {
  auto* const pass = pixelStride == 3 ? ClampedRowPass<T, C3, InnerOrder, Wide>
                                      : ClampedRowPass<T, AC4, InnerOrder, Wide>;
  pass(row, offsets, weights, out, count, leftPixels, rowPixels);
}

// The ordinary column passes of an arithmetic, with clamped row passes.
template <class A, class T = typename A::Element, class Wide = typename A::Wide>
struct ClampedPasses : SixTapPasses<A> {
  static constexpr auto* kRowC1 = ClampedRowPass<T, C1, typename A::RowC1, Wide>;
  static constexpr auto* kRowC3 = ClampedRowPassC3<T, typename A::RowC3, Wide>;
  static constexpr auto* kRowC4 = ClampedRowPass<T, C4, typename A::RowC4, Wide>;
};

struct ClampedArithmetic32fAvx : SixTapArithmetic32fAvx {
  using RowC1 = SixWithFourPaired;
};

using ClampedPasses8u = ClampedPasses<SixTapArithmetic<std::uint8_t>>;
using ClampedPasses16u = ClampedPasses<SixTapArithmetic<std::uint16_t>>;
template <PixBuild Build>
using ClampedPasses32f = ClampedPasses<
    std::conditional_t<Build == PixBuildAvx, ClampedArithmetic32fAvx, SixTapArithmetic<float>>>;

PIX_KERNEL(ResizeSixTapClampedRowPass_8u_C1, kRowC1Of, ClampedPasses8u);
PIX_KERNEL(ResizeSixTapClampedRowPass_8u_C3, kRowC3Of, ClampedPasses8u);
PIX_KERNEL(ResizeSixTapClampedRowPass_8u_C4, kRowC4Of, ClampedPasses8u);

PIX_KERNEL(ResizeSixTapClampedRowPass_16u_C1, kRowC1Of, ClampedPasses16u);
PIX_KERNEL(ResizeSixTapClampedRowPass_16u_C3, kRowC3Of, ClampedPasses16u);
PIX_KERNEL(ResizeSixTapClampedRowPass_16u_C4, kRowC4Of, ClampedPasses16u);

PIX_KERNEL_BY(ClampedPasses32f, ResizeSixTapClampedRowPass_32f_C1, kRowC1Of);
PIX_KERNEL_BY(ClampedPasses32f, ResizeSixTapClampedRowPass_32f_C3, kRowC3Of);
PIX_KERNEL_BY(ClampedPasses32f, ResizeSixTapClampedRowPass_32f_C4, kRowC4Of);

}  // namespace pix
