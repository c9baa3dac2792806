/*
 * Runs the antialiased resize inside one caller-supplied work buffer. ResizeAntialiased checks the
 * request and picks the kernels for its element type. ResizeWith then plans the arrays, carves
 * them from the buffer, clears them, fills the index and weight tables once and runs a kernel on
 * each plane. PlanOf supplies the counts both to Carve and to AntialiasBufferSize, so an array
 * added to one must be added to the other, or the kernels run past the buffer.
 */
#include "imaging/resize/antialias/driver.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <type_traits>

#include "imaging/core/checked.h"
#include "imaging/resize/antialias/kernels.h"
#include "imaging/resize/antialias/weights.h"
#include "imaging/resize/work_buffer.h"

namespace pix {
namespace antialias {
namespace {

// Carve and AntialiasBufferSize must use the same value, since the size includes the padding that
// Carve spends.
constexpr int kAlignment = 16;

// The filter's reach, and the number of entries in each array of the work buffer.
struct Plan {
  Support x;
  Support y;
  // One entry for each tap of each destination column.
  int columnEntries;
  int rowEntries;
  // The elements of one destination row, in one plane.
  int accumulatorValues;
  // One destination-wide row for each row of the whole source, which is why the buffer grows with
  // the source height.
  int intermediateValues;
};

// No buffer can hold INT_MAX entries, so stopping there loses nothing and lets no sum overflow.
int SaturatingProduct(int a, int b) { return Saturate<int>(std::int64_t{a} * b); }

// With 6 by 8 taps, a 100 by 50 destination, 4 elements per pixel and 200 source rows, the tables
// get 600 and 400 entries, the accumulator 400 values and the intermediate image 400 * 200 =
// 80000.
Plan PlanOf(const ResizeRequest& request) {
  const Support x = SupportOf(request.mode, request.xInvFactor);
  const Support y = SupportOf(request.mode, request.yInvFactor);
  const int rowValues = SaturatingProduct(request.dstWidth, request.PlaneFormat().pixelStride);
  return {.x = x,
          .y = y,
          .columnEntries = SaturatingProduct(x.taps, request.dstWidth),
          .rowEntries = SaturatingProduct(y.taps, request.dstHeight),
          .accumulatorValues = rowValues,
          .intermediateValues = SaturatingProduct(rowValues, request.srcHeight)};
}

// The arrays of the work buffer, in the order of their addresses.
template <class Real>
struct Arrays {
  std::int32_t* xIndex;
  std::int32_t* yIndex;
  Real* xWeights;
  Real* yWeights;
  Real* accumulator;
  Real* intermediate;
};

// The buffer comes by value, so the caller's copy does not advance. Braced initialisers run from
// left to right, which fixes the order of the Take calls and thus the layout.
template <class Real>
Arrays<Real> Carve(ResizeWorkBuffer buffer, const Plan& plan) {
  return {.xIndex = buffer.Take<std::int32_t>(plan.columnEntries, kAlignment),
          .yIndex = buffer.Take<std::int32_t>(plan.rowEntries, kAlignment),
          .xWeights = buffer.Take<Real>(plan.columnEntries, kAlignment),
          .yWeights = buffer.Take<Real>(plan.rowEntries, kAlignment),
          .accumulator = buffer.Take<Real>(plan.accumulatorValues, kAlignment),
          .intermediate = buffer.Take<Real>(plan.intermediateValues, kAlignment)};
}

// Overloaded on the element type, so that ClearArrays can serve weights of either precision.
template <PixBuild Build>
PixStatus Clear(std::int32_t* values, int count) {
  return PIX_TWIN(Build, SetInt32Checked)(0, values, count);
}
template <PixBuild Build>
PixStatus Clear(float* values, int count) {
  return PIX_TWIN(Build, SetFloat32Checked)(0, values, count);
}
template <PixBuild Build>
PixStatus Clear(double* values, int count) {
  return PIX_TWIN(Build, SetFloat64Checked)(0, values, count);
}

// The intermediate image needs no clearing: the kernel writes each value before it reads it.
template <PixBuild Build, class Real>
PixStatus ClearArrays(const Arrays<Real>& arrays, const Plan& plan) {
  // Each step runs only while the status is zero, so the first nonzero one, even a positive
  // warning, is what the caller gets.
  PixStatus status = Clear<Build>(arrays.xIndex, plan.columnEntries);
  if (status == PixStatusOk) status = Clear<Build>(arrays.yIndex, plan.rowEntries);
  if (status == PixStatusOk) status = Clear<Build>(arrays.xWeights, plan.columnEntries);
  if (status == PixStatusOk) status = Clear<Build>(arrays.yWeights, plan.rowEntries);
  if (status == PixStatusOk) status = Clear<Build>(arrays.accumulator, plan.accumulatorValues);
  return status;
}

template <class Real>
ResizeAntialiasBorderCounts FillTables(const ResizeRequest& request, const Plan& plan,
                                       const Arrays<Real>& arrays) {
  // The counts have no value until BuildWeightsOfMode stores them through the pointers below.
  ResizeAntialiasBorderCounts borders;
  BuildWeightsOfMode<Real>(
      request.xInvFactor, request.yInvFactor, request.xOffset, request.yOffset, request.dstX0,
      request.dstY0, request.dstWidth, request.dstHeight, request.srcWidth, request.srcHeight,
      request.mode, request.PlaneFormat().pixelStride, request.planar != 0, plan.x.taps,
      plan.y.taps, plan.x.radius, plan.y.radius, plan.x.scale, plan.y.scale, arrays.xIndex,
      arrays.yIndex, arrays.xWeights, arrays.yWeights, &borders.leftColumns, &borders.rightColumns,
      &borders.topRows, &borders.bottomRows);
  return borders;
}

// One build's kernels for one element type.
template <class T>
struct KernelSet {
  using AnyMath = MathIntegerC3C4<PixBuildSse2>;  // The signatures do not depend on it.

  decltype(Kernel<T, C1, AnyMath>)& oneChannel;
  decltype(KernelC3<T, AnyMath>)& threeChannels;
  decltype(Kernel<T, C4, AnyMath>)& fourChannels;
};

// Planes differ only in their source and destination pointers; tables, border counts and scratch
// arrays are the same for each.
template <class T>
void RunKernel(const KernelSet<T>& kernels, const ResizeRequest& request, int plane,
               const Plan& plan, const Arrays<RealFor<T>>& arrays,
               const ResizeAntialiasBorderCounts& borders) {
  // The pack is empty for one and four channels. The three-channel kernel alone takes the pixel
  // stride as an extra argument, because three channels may lie in wider pixels.
  const auto run = [&](auto& kernel, auto... elementsPerPixel) {
    kernel(request.Source<T>(plane), request.Destination<T>(plane), request.SrcStepIn<T>(),
           request.DstStepIn<T>(), request.dstWidth, request.dstHeight, request.srcHeight,
           elementsPerPixel..., plan.x.taps, plan.y.taps, arrays.xIndex, arrays.yIndex,
           arrays.xWeights, arrays.yWeights, arrays.intermediate, arrays.accumulator,
           borders.leftColumns, borders.rightColumns, borders.topRows, borders.bottomRows);
  };
  const PixelFormat format = request.PlaneFormat();
  if (format.channels == 3) {
    run(kernels.threeChannels, format.pixelStride);
  } else {
    run(format.channels == 1 ? kernels.oneChannel : kernels.fourChannels);
  }
}

template <PixBuild Build, class T>
PixStatus ResizeWith(const ResizeRequest& request, const KernelSet<T>& kernels) {
  const Plan plan = PlanOf(request);
  const auto arrays = Carve<RealFor<T>>(ResizeWorkBuffer(request.buffer), plan);
  // This comes before the tables are filled and before any kernel runs, so a failure here leaves
  // the destination untouched.
  if (const PixStatus status = ClearArrays<Build>(arrays, plan)) return status;
  const ResizeAntialiasBorderCounts borders = FillTables(request, plan, arrays);
  // The accumulator is cleared only before the first plane; later planes find in it what the
  // previous kernel left.
  for (int plane = 0; plane < request.PlaneCount(); ++plane) {
    RunKernel(kernels, request, plane, plan, arrays, borders);
  }
  return PixStatusOk;
}

}  // namespace
}  // namespace antialias

// Adds up the arrays that Carve takes, each rounded up to the alignment. PlanOf's example with
// float weights needs 15 + 2 * (2400 + 1600) + 1600 + 320000 = 329615 bytes.
std::int64_t AntialiasBufferSize(const ResizeRequest& request) {
  using antialias::kAlignment;
  const antialias::Plan plan = antialias::PlanOf(request);
  // The count is widened first, so even a saturated one times 8 cannot overflow.
  const auto bytes = [](std::int64_t count, int size) { return AlignUp(count * size, kAlignment); };
  const auto table = [&](int size) {
    return bytes(plan.columnEntries, size) + bytes(plan.rowEntries, size);
  };
  // Must agree with RealFor, which sets the element size when the buffer is carved.
  const int realSize = request.dataType == Pix64f ? sizeof(double) : sizeof(float);
  // The first 15 bytes let a buffer that starts anywhere be moved up to a 16-byte boundary.
  return (kAlignment - 1) + table(sizeof(std::int32_t)) + table(realSize) +
         bytes(plan.accumulatorValues, realSize) + bytes(plan.intermediateValues, realSize);
}

template <PixBuild Build>
PixStatus ResizeAntialiased(const ResizeRequest& request) {
  using namespace antialias;
  if (!request.buffer) return PixStatusNullPointer;
  // Must precede the size computation, which would otherwise work with zero or negative counts.
  if (request.dstWidth <= 0 || request.dstHeight <= 0) return PixStatusBadSize;
  // Also proves that no count was saturated: INT_MAX entries of four bytes would already exceed
  // this limit. ResizeWith can therefore rely on the plan it computes again.
  if (AntialiasBufferSize(request) > INT_MAX) return PixStatusBadFactor;
  switch (request.dataType) {
    case Pix8u:
      return ResizeWith<Build, std::uint8_t>(request,
                                             {PIX_TWIN(Build, ResizeAntialiasKernel_8u_C1),
                                              PIX_TWIN(Build, ResizeAntialiasKernel_8u_C3),
                                              PIX_TWIN(Build, ResizeAntialiasKernel_8u_C4)});
    case Pix16u:
      return ResizeWith<Build, std::uint16_t>(request,
                                              {PIX_TWIN(Build, ResizeAntialiasKernel_16u_C1),
                                               PIX_TWIN(Build, ResizeAntialiasKernel_16u_C3),
                                               PIX_TWIN(Build, ResizeAntialiasKernel_16u_C4)});
    case Pix16s:
      return ResizeWith<Build, std::int16_t>(request,
                                             {PIX_TWIN(Build, ResizeAntialiasKernel_16s_C1),
                                              PIX_TWIN(Build, ResizeAntialiasKernel_16s_C3),
                                              PIX_TWIN(Build, ResizeAntialiasKernel_16s_C4)});
    case Pix32f:
      return ResizeWith<Build, float>(request, {PIX_TWIN(Build, ResizeAntialiasKernel_32f_C1),
                                                PIX_TWIN(Build, ResizeAntialiasKernel_32f_C3),
                                                PIX_TWIN(Build, ResizeAntialiasKernel_32f_C4)});
    case Pix64f:
      return ResizeWith<Build, double>(request, {PIX_TWIN(Build, ResizeAntialiasKernel_64f_C1),
                                                 PIX_TWIN(Build, ResizeAntialiasKernel_64f_C3),
                                                 PIX_TWIN(Build, ResizeAntialiasKernel_64f_C4)});
    default:
      // No kernel takes such elements, and the buffer may be sized for floats. The library has no
      // status of its own for an element type, so it reports the pixel format as a whole.
      return PixStatusBadChannels;
  }
}

// The header only declares the template, so each build that AntialiasDriver is instantiated for
// needs its line here to link.
template PixStatus ResizeAntialiased<PixBuildSse2>(const ResizeRequest&);
template PixStatus ResizeAntialiased<PixBuildSsse3>(const ResizeRequest&);
template PixStatus ResizeAntialiased<PixBuildSse41>(const ResizeRequest&);
template PixStatus ResizeAntialiased<PixBuildAvx>(const ResizeRequest&);

}  // namespace pix
