/*
 * Runs one Lanczos resize: the element type is picked at run time, the border routine by the
 * build's grouping and the interior kernel by the channel count. RunWeightedResize receives both,
 * along with the weight generator. MakeWeights fixes the filter table, so that the generator fits
 * a callback that has no table parameter.
 */
#include "imaging/resize/lanczos/lanczos.h"

#include "imaging/core/data_types.h"
#include "imaging/resize/lanczos/border.h"
#include "imaging/resize/lanczos/weights.h"
#include "imaging/resize/weighted/plan.h"

namespace pix {
namespace {

void MakeWeights(const float* fractions, int count, ResizeLanczosTaps* weights) {
  ResizeLanczosWeights(fractions, count, weights, ResizeLanczosTable);
}

template <class T>
void ResizeLanczosAs(const ResizeRequest& request, PixBuild build) {
  const PixelFormat format = request.PlaneFormat();
  auto* const border = GroupingOf(build) == Grouping::kPaired
                           ? LanczosBorderC3C4<T, Grouping::kPaired>
                           : LanczosBorderC3C4<T, Grouping::kChained>;
  const auto fillBorder = [&](const Block<T>& block, const WeightedPlan<6>& plan) {
    // Each side has three zone counts, passed level by level: index 0 of all four sides, then 1,
    // then 2. The column weights go ahead of the row weights.
    const auto& [top, bottom] = plan.rows.zones;
    const auto& [left, right] = plan.columns.zones;
    border(block.src, block.dst, block.srcStep, block.dstStep, request.srcWidth, request.srcHeight,
           block.width, block.height, block.rowOffsets, block.columnOffsets, plan.columns.weights,
           plan.rows.weights, top[0], bottom[0], left[0], right[0], top[1], bottom[1], left[1],
           right[1], top[2], bottom[2], left[2], right[2], format.pixelStride, format.channels);
  };
  const KernelTable& table = KernelTableOf(build);
  RunWeightedResize<T, 6>(request, MakeWeights, fillBorder,
                          (format.channels == 1 ? table.lanczosC1 : table.lanczosC3C4).For<T>());
}

}  // namespace

PixStatus ResizeLanczos(const ResizeRequest& request, PixBuild build) {
  WithElementType(request.dataType, [&]<class T>(T) { ResizeLanczosAs<T>(request, build); });
  return PixStatusOk;
}

}  // namespace pix
