// Six-tap kernels that need no border kernel: a tap beyond the readable source takes its edge.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "imaging/core/builds.h"
#include "imaging/core/checked.h"
#include "imaging/resize/interior.h"
#include "imaging/resize/kernel_table.h"
#include "imaging/resize/unselected/clamped_row_passes.h"

namespace pix {

// What may be read of the source. The two margins count as ReadableMargin says.
struct ReadableSource {
  int leftColumns;  // before column 0
  int topRows;      // above the origin of the block's first row
  int width;
  int height;
};

template <class Passes, class T>
void FilterClampedBlock(const Block<T>& block, PixelFormat format, const ReadableSource& source,
                        const ResizeLanczosTaps* rowWeights, const ResizeLanczosTaps* columnWeights,
                        const RowWindow<float, 6>& buffers) {
  if (block.IsEmpty()) return;
  const std::ptrdiff_t step = block.srcStep;
  const std::ptrdiff_t top = block.rowOffsets[0] - ReadableMargin(source.topRows) * step;
  const std::ptrdiff_t bottom = (source.height - 1) * step;

  // An edge row stands in for several taps, and a copy is cheaper than filtering it again.
  const float* latest = nullptr;
  std::ptrdiff_t latestOffset = 0;
  const auto filterRow = [&](std::ptrdiff_t offset, float* out) {
    offset = std::clamp(offset, std::min(top, bottom), std::max(top, bottom));
    if (latest && offset == latestOffset) {
      CopyInt32Checked(latest, out, block.width * format.channels);
    } else {
      RunSixTapRowPass<Passes>(block.src + offset, format, block.columnOffsets, columnWeights, out,
                               block.width, source.leftColumns, source.width);
    }
    latest = out;
    latestOffset = offset;
  };
  SlideRows(block, buffers, filterRow, [&](int y, const auto& window) {
    RunColumnPass<Passes>(block.DstRow(y), block.width, format, rowWeights + y, window);
  });
}

// `oneStep` promises that no origin moves by more than a row. The window needs no such promise.
template <Serves Layouts, class Passes, class T = typename Passes::Element>
void ClampedKernel(const T* src, T* dst, int srcStep, int dstStep, int width, int height,
                   const std::int32_t* rowOffsets, const std::int32_t* columnOffsets,
                   const ResizeLanczosTaps* rowWeights, const ResizeLanczosTaps* columnWeights,
                   float* buffer0, float* buffer1, float* buffer2, float* buffer3, float* buffer4,
                   float* buffer5, int leftColumns, int topRows, int srcWidth, int srcHeight,
                   [[maybe_unused]] int oneStep, int pixelStride, int channels) {
  FilterClampedBlock<Passes, T>(
      {src, dst, srcStep, dstStep, width, height, rowOffsets, columnOffsets},
      FormatServed<Layouts>(pixelStride, channels), {leftColumns, topRows, srcWidth, srcHeight},
      rowWeights, columnWeights, {buffer0, buffer1, buffer2, buffer3, buffer4, buffer5});
}

PIX_KERNEL(ResizeLanczosClamped_8u_C1, ClampedKernel, Serves::kC1, ClampedPasses8u);
PIX_KERNEL(ResizeLanczosClamped_8u_C3C4, ClampedKernel, Serves::kC3C4, ClampedPasses8u);
PIX_KERNEL(ResizeLanczosClamped_16u_C1, ClampedKernel, Serves::kC1, ClampedPasses16u);
PIX_KERNEL(ResizeLanczosClamped_16u_C3C4, ClampedKernel, Serves::kC3C4, ClampedPasses16u);
PIX_KERNEL_BY(ClampedPasses32f, ResizeLanczosClamped_32f_C1, ClampedKernel, Serves::kC1);
PIX_KERNEL_BY(ClampedPasses32f, ResizeLanczosClamped_32f_C3C4, ClampedKernel, Serves::kC3C4);

template <PixBuild Build>
constexpr void AddClampedKernels(KernelTable& table) {
  table.clampedC3C4 = {PIX_TWIN(Build, ResizeLanczosClamped_8u_C3C4),
                       PIX_TWIN(Build, ResizeLanczosClamped_16u_C3C4),
                       PIX_TWIN(Build, ResizeLanczosClamped_32f_C3C4)};
  table.clampedC1 = {PIX_TWIN(Build, ResizeLanczosClamped_8u_C1),
                     PIX_TWIN(Build, ResizeLanczosClamped_16u_C1),
                     PIX_TWIN(Build, ResizeLanczosClamped_32f_C1)};
}

}  // namespace pix
