// The cubic and Lanczos-3 modes as a whole, through the driver of each build.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "imaging/resize/cubic/weights.h"
#include "imaging/resize/lanczos/weights.h"
#include "imaging/resize/weighted/plan.h"
#include "support/resize.h"

namespace pix {
namespace {

using namespace test;

constexpr int kModes[] = {InterpCubicLagrange, InterpCubicBSpline, InterpCatmullRom,
                          InterpCubicB05C03, InterpLanczos3};

const Geometry kGeometries[] = {
    {.src = {6, 6}, .dst = {13, 11}},
    {.src = {6, 12}, .dst = {4, 6}},  // No interior columns.
    {.src = {6, 6}, .dst = {2, 2}},   // No interior rows.
    {.src = {9, 8}, .dst = {9, 8}, .rows = {.padding = 3}},
    {.src = {11, 7}, .dst = {23, 12}, .xShift = 0.4, .yShift = -0.3, .rows = {1, true}},
    {.src = {40, 45}, .dst = {7, 6}, .rows = {.bottomUp = true}},
    {.src = {20, 20}, .dst = {30, 9}, .srcRoi = {5, 4, 9, 12}, .dstRoi = {9, 1, 21, 8}},
};

// Asks the library's own weight generators, so the model checks where taps go and how they are
// summed, not the weights themselves. The mode has to be one of kModes, as no branch fills the
// weights for another.
std::vector<double> WeightsOf(int mode, float fraction) {
  if (mode == InterpLanczos3) {
    ResizeLanczosTaps weights;
    ResizeLanczosWeights(&fraction, 1, &weights, ResizeLanczosTable);
    return {weights.begin(), weights.end()};
  }
  ResizeCubicTaps weights;
  if (mode == InterpCubicLagrange) ResizeCubicWeightsLagrange(&fraction, 1, &weights);
  if (mode == InterpCubicBSpline) ResizeCubicWeightsBSpline(&fraction, 1, &weights);
  if (mode == InterpCatmullRom) ResizeCubicWeightsCatmullRom(&fraction, 1, &weights);
  if (mode == InterpCubicB05C03) ResizeCubicWeightsB05C03(&fraction, 1, &weights);
  return {weights.begin(), weights.end()};
}

struct Window {
  int first;
  std::vector<double> weights;
};

// Works out, for each destination pixel along one axis, the first source index and the weights of
// its window. The index may lie outside the image; Convolve clamps each tap as it reads it.
std::vector<Window> WindowsOf(int mode, int count, double factor, double shift) {
  std::vector<Window> windows;
  for (int i = 0; i < count; ++i) {
    // Pixel centres sit at a half, hence the 0.5 added and taken off again. With a factor of 2 and
    // no shift, pixel 0 maps to -0.25, which floors to -1 with a fraction of 0.75.
    const double point = (i + 0.5) * (1 / factor) + (-shift / factor - 0.5);
    const auto weights = WeightsOf(mode, static_cast<float>(point - std::floor(point)));
    // One tap of four, or two of six, come before the pixel the point floors to, so in the example
    // above a four-tap window starts at -2.
    const int tapsBefore = static_cast<int>(weights.size()) / 2 - 1;
    windows.push_back({static_cast<int>(std::floor(point)) - tapsBefore, weights});
  }
  return windows;
}

// Sums the whole square of taps in double, with no separate row and column pass. Both windows must
// come from the same mode, since the count of taps across serves for down as well.
template <class T>
double Convolve(const Image<T>& src, const Window& across, const Window& down, int channel) {
  const int taps = static_cast<int>(across.weights.size());
  double sum = 0;
  for (int y = 0; y < taps; ++y) {
    for (int x = 0; x < taps; ++x) {
      sum += down.weights[y] * across.weights[x] *
             ClampedAt(src, across.first + x, down.first + y, channel);
    }
  }
  // Negative weights can carry a sum past the range of an integer type. It is clamped but not
  // rounded here; the tolerance makes up for that.
  return std::is_integral_v<T> ? std::clamp(sum, kLowest<T>, kHighest<T>) : sum;
}

template <class T>
void CheckAgainstConvolution(const Geometry& g, int mode) {
  // Rounding to an integer moves a value by up to 0.5, which leaves 0.05 for the error of the
  // sums.
  constexpr double kTolerance = std::is_integral_v<T> ? 0.55 : 2e-6;
  const std::vector<Window> columns = WindowsOf(mode, g.dst.width, g.xFactor, g.xShift);
  const std::vector<Window> rows = WindowsOf(mode, g.dst.height, g.yFactor, g.yShift);
  const auto model = [&](const Image<T>& src, int x, int y, int channel) {
    return Convolve(src, columns[x], rows[y], channel);
  };
  for (const Format& format : kFormats) {
    for (const PixBuild build : kBuilds) {
      Resize<T> resize(g, format, mode);
      // A failed ASSERT leaves this function only, so the caller goes on with the next geometry.
      ASSERT_EQ(resize.Run(build), PixStatusOk);
      ASSERT_TRUE(resize.Matches(kTolerance, model)) << "mode " << mode << ", build " << build;
    }
  }
}

template <class T>
class WeightedModes : public testing::Test {};
using ElementTypes = testing::Types<std::uint8_t, std::uint16_t, std::int16_t, float>;
TYPED_TEST_SUITE(WeightedModes, ElementTypes);

TYPED_TEST(WeightedModes, MatchAConvolutionWithClampedTaps) {
  for (const int mode : kModes) {
    for (const Geometry& geometry : kGeometries) CheckAgainstConvolution<TypeParam>(geometry, mode);
  }
  // The source has just as many pixels each way as a cubic window has taps; the six of Lanczos-3
  // would not fit.
  CheckAgainstConvolution<TypeParam>({.src = {4, 4}, .dst = {8, 9}}, InterpCatmullRom);
}

TYPED_TEST(WeightedModes, ABottomUpSourceGivesExactlyWhatItsTopDownCopyGives) {
  const Geometry geometry = {.src = {9, 8}, .dst = {14, 19}};
  Geometry flipped = geometry;
  flipped.rows.bottomUp = true;
  for (const int mode : {InterpCatmullRom, InterpLanczos3}) {
    for (const Format& format : kFormats) {
      for (const PixBuild build : kBuilds) {
        Resize<TypeParam> topDown(geometry, format, mode);
        Resize<TypeParam> bottomUp(flipped, format, mode);
        // The copy goes through At, by picture coordinates, so both sources hold the same picture
        // and differ in memory order alone.
        for (int plane = 0; plane < format.Planes(); ++plane) {
          bottomUp.src[plane].Paint(
              topDown.src[plane].Whole(), format.PlaneChannels(),
              [&](int x, int y, int c) { return topDown.src[plane].At(x, y, c); });
        }
        topDown.Run(build);
        bottomUp.Run(build);
        // The model is handed an image of bottomUp.src, and its distance from the first one is the
        // plane whose top-down result to look up.
        const auto topDownResult = [&](const Image<TypeParam>& src, int x, int y, int c) {
          return topDown.dst[&src - bottomUp.src.data()].At(x, y, c);
        };
        EXPECT_TRUE(bottomUp.Matches(0, topDownResult)) << "mode " << mode << ", build " << build;
      }
    }
  }
}

// Halfway between the columns of this ramp, every sum away from the sides is a whole number and a
// half.
TEST(CubicResize, TheInteriorRoundsTiesToEvenAndTheBorderRoundsThemUp) {
  // The shift puts pixel 2 at 2.5, where the weights -1/16, 9/16, 9/16, -1/16 over the values 1,
  // 2, 3, 4 give 2.5.
  Resize<std::uint8_t> resize({.src = {8, 8}, .dst = {8, 8}, .xShift = -0.5}, kC4,
                              InterpCatmullRom);
  resize.src[0].Paint({0, 0, 8, 8}, 4, [](int x, int, int) { return x; });
  ASSERT_EQ(resize.RunEntry(), PixStatusOk);
  // Rows 0 and 7 need taps from beyond the image and count as border, giving 3; row 3 reads rows 2
  // to 5 and gives 2.
  EXPECT_EQ(resize.dst[0].At(2, 0), 3);
  EXPECT_EQ(resize.dst[0].At(2, 3), 2);
  EXPECT_EQ(resize.dst[0].At(2, 7), 3);
}

// The builds differ in the last bits only, which a tolerance cannot tell apart.
TEST(WeightedResize, EachDriverUsesTheKernelsOfItsOwnBuild) {
  for (const int mode : {InterpCatmullRom, InterpLanczos3}) {
    const auto rowOf = [&](PixBuild build, int y) {
      Resize<float> resize({.src = {40, 12}, .dst = {51, 17}}, kC4, mode);
      resize.Run(build);
      return std::vector<float>(&resize.dst[0].At(5, y), &resize.dst[0].At(45, y));
    };
    // Row 0 takes taps from above the image, while row 8, in the middle of 17, finds all of its
    // taps inside.
    for (const int y : {0, 8}) {
      EXPECT_EQ(rowOf(PixBuildSse41, y), rowOf(PixBuildSse2, y));
      EXPECT_NE(rowOf(PixBuildAvx, y), rowOf(PixBuildSse2, y));
    }
  }
}

// On a pixel, the Lagrange weights of its neighbours are the rounding error of the generator.
TEST(WeightedResize, EachDriverUsesTheWeightsOfItsOwnBuild) {
  for (const PixBuild build : kBuilds) {
    Resize<float> resize({.src = {6, 6}, .dst = {6, 6}}, kC1, InterpCubicLagrange);
    // Only column 2 is lit, so pixel 3 shows the weight of its left neighbour, which would be zero
    // in exact arithmetic.
    resize.src[0].Paint({0, 0, 6, 6}, 1, [](int x, int, int) { return x == 2; });
    resize.Run(build);
    EXPECT_EQ(resize.dst[0].At(3, 2), build == PixBuildAvx ? 0x1p-52 : 0x1p-53);
  }
}

// One-channel sums take their order from the address of each weight record, so the plan must put
// the first record on a boundary wherever the work buffer starts and whatever precedes it.
TEST(LanczosResize, TheColumnWeightsStartOnAVectorBoundary) {
  // Four widths in a row cover each remainder by four, so four-byte entries counted by the width
  // end at each possible distance from a 16-byte boundary.
  for (int width = 13; width <= 16; ++width) {
    Resize<float> resize({.src = {12, 6}, .dst = {width, 7}}, kC1, InterpLanczos3);
    resize.RunWith(resize.BufferSize(PixBuildSse2), [](const ResizeRequest& request) {
      // The last argument is a callback that does nothing, since just an address in the plan is
      // looked at and no pixel is resized.
      const auto plan = PlanWeightedResize<6>(request, request.SrcStepIn<float>(), [](auto...) {});
      EXPECT_EQ(BytesToAlign(plan.columns.weights, 16), 0u) << request.dstWidth;
      return PixStatusOk;
    });
  }
}

}  // namespace
}  // namespace pix
