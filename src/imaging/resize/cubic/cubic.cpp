/*
 * Resizes in any of the four cubic modes. From the pixel type, build and mode it selects a weight
 * generator, a border kernel and an interior kernel, and hands all three to RunWeightedResize.
 */
#include "imaging/resize/cubic/cubic.h"

#include "imaging/core/data_types.h"
#include "imaging/resize/cubic/border.h"
#include "imaging/resize/cubic/weights.h"
#include "imaging/resize/weighted/plan.h"

namespace pix {
namespace {

// By mode, from InterpCubicLagrange on, and then by build.
constexpr decltype(&ResizeCubicWeightsLagrange) kWeightGenerators[4][4] = {
    {PIX_ALL_TWINS(ResizeCubicWeightsLagrange)},
    {PIX_ALL_TWINS(ResizeCubicWeightsBSpline)},
    {PIX_ALL_TWINS(ResizeCubicWeightsCatmullRom)},
    {PIX_ALL_TWINS(ResizeCubicWeightsB05C03)}};

template <class T>
void ResizeCubicAs(const ResizeRequest& request, PixBuild build) {
  const PixelFormat format = request.PlaneFormat();
  // Serves one channel too, since the stride and channel count are passed to it as arguments.
  auto* const border = GroupingOf(build) == Grouping::kPaired
                           ? CubicBorderC3C4<T, Grouping::kPaired>
                           : CubicBorderC3C4<T, Grouping::kChained>;
  const auto fillBorder = [&](const Block<T>& block, const WeightedPlan<4>& plan) {
    // Index 0 of each zone is the outer count and index 1 the border count. The kernel takes all
    // four outer counts before the border counts.
    const auto& [top, bottom] = plan.rows.zones;
    const auto& [left, right] = plan.columns.zones;
    border(block.src, block.dst, block.srcStep, block.dstStep, request.srcWidth, request.srcHeight,
           block.width, block.height, block.rowOffsets, block.columnOffsets, plan.rows.weights,
           plan.columns.weights, top[0], bottom[0], left[0], right[0], top[1], bottom[1], left[1],
           right[1], format.pixelStride, format.channels);
  };
  const KernelTable& table = KernelTableOf(build);
  // The mode is an offset into the table, so its rows must follow the numeric order of the mode
  // codes.
  RunWeightedResize<T, 4>(request, kWeightGenerators[request.mode - InterpCubicLagrange][build],
                          fillBorder,
                          (format.channels == 1 ? table.cubicC1 : table.cubicC3C4).For<T>());
}

}  // namespace

// The lambda's argument only carries the element type; its value is not used.
PixStatus ResizeCubic(const ResizeRequest& request, PixBuild build) {
  WithElementType(request.dataType, [&]<class T>(T) { ResizeCubicAs<T>(request, build); });
  return PixStatusOk;
}

}  // namespace pix
