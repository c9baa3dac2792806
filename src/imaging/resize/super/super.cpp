/*
 * Checks that a super-sampling request fits its work buffer, and runs the kernel that suits it.
 * ResizeSuper turns the run-time data type into a type T, which selects a constant table of
 * kernels. RunKernels then locates the source window and takes the integral or the fractional
 * path, and PathKernels::Run picks the kernel by channel count and build and calls it for each
 * plane. All planes share one accumulator from the request's buffer. SuperWindowFits has to hold
 * before ResizeSuper is called, as nothing on the way to the kernels checks the size again.
 */
#include "imaging/resize/super/super.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "imaging/core/data_types.h"
#include "imaging/core/layouts.h"
#include "imaging/resize/buffer_size.h"
#include "imaging/resize/super/kernels.h"
#include "imaging/resize/super/window.h"
#include "imaging/resize/work_buffer.h"

namespace pix {
namespace {

constexpr int kAccumulatorAlignment = 16;
// Holds for both kinds of entry, std::int32_t and float. SuperWindowFits relies on it, so a wider
// entry would need a new value here.
constexpr int kEntryBytes = 4;

// Indexed by PixBuild, so the kernels must stand in the order of its values.
template <class Kernel>
using PerBuild = std::array<Kernel*, 4>;

// The kernels of one path for elements of type T. `Scalars` come between the pads and the format.
template <class T, class Entry, class... Scalars>
struct PathKernels {
  // `Format` is empty for one and four channels and a single int, the pixel stride, for three.
  template <class... Format>
  using Kernel = void(const T* src, T* dst, int srcStep, int dstStep, int srcLength, int dstWidth,
                      int dstHeight, int padTop, int padBottom, int padLeft, int padRight,
                      Scalars..., Format..., Entry* accumulator);

  void Run(const ResizeRequest& request, PixBuild build, const super::Window& window,
           Scalars... scalars) const {
    const super::WindowSpan& columns = window.columns;
    const super::WindowSpan& rows = window.rows;
    const PixelFormat format = request.PlaneFormat();
    // Row steps are in bytes and column offsets in elements, so the two are kept apart and applied
    // in that order. Widening before the multiplication keeps a large image from overflowing int.
    const auto rowBytes = std::ptrdiff_t{rows.firstInside} * request.srcStep;
    const auto columnElements = std::ptrdiff_t{columns.firstInside} * format.pixelStride;
    // One row is enough for all planes, since they run one after another and a kernel that uses
    // the accumulator clears it first.
    Entry* const accumulator =
        ResizeWorkBuffer(request.buffer).Take<Entry>(0, kAccumulatorAlignment);
    for (int plane = 0; plane < request.PlaneCount(); ++plane) {
      const T* const src = AdvanceBytes(request.Source<T>(plane), rowBytes) + columnElements;
      // The empty or one-element pack lets one call fit both kernel signatures.
      const auto call = [&](auto* kernel, auto... pixelStride) {
        kernel(src, request.Destination<T>(plane), request.srcStep, request.dstStep, columns.length,
               request.dstWidth, request.dstHeight, rows.padBefore, rows.padAfter,
               columns.padBefore, columns.padAfter, scalars..., pixelStride..., accumulator);
      };
      if (format.channels == 1) {
        call(oneChannel[build]);
      } else if (format.channels == 4) {
        call(fourChannels[build]);
      } else {
        // Three channels may be stored with a wider stride, which only the request knows, so it
        // goes along as an argument.
        call(threeChannels[build], format.pixelStride);
      }
    }
  }

  PerBuild<Kernel<>> oneChannel;
  PerBuild<Kernel<int>> threeChannels;
  PerBuild<Kernel<>> fourChannels;
};

template <class T>
struct TypeKernels {
  // The five doubles are xLead, yLead, xRatio, yRatio and areaScale, in the order Run receives
  // them. The integral path drops the two leads.
  PathKernels<T, float, double, double, double, double, double> fractional;
  PathKernels<T, super::BlockEntry<T>, double, double, double> integral;
};

// The general table holds only null pointers, so an element type that can reach RunKernels needs a
// specialization like those below.
template <class T>
constexpr TypeKernels<T> kKernels{};

// The order is fractional, then integral, and within each one, three and four channels. The one-
// and four-channel kernels have the same type, so the compiler would not notice if they were
// swapped.
template <>
constexpr TypeKernels<std::uint8_t> kKernels<std::uint8_t> = {
    {{PIX_ALL_TWINS(ResizeSuperFractional_8u_C1)},
     {PIX_ALL_TWINS(ResizeSuperFractional_8u_C3)},
     {PIX_ALL_TWINS(ResizeSuperFractional_8u_C4)}},
    {{PIX_ALL_TWINS(ResizeSuperIntegral_8u_C1)},
     {PIX_ALL_TWINS(ResizeSuperIntegral_8u_C3)},
     {PIX_ALL_TWINS(ResizeSuperIntegral_8u_C4)}}};

template <>
constexpr TypeKernels<std::uint16_t> kKernels<std::uint16_t> = {
    {{PIX_ALL_TWINS(ResizeSuperFractional_16u_C1)},
     {PIX_ALL_TWINS(ResizeSuperFractional_16u_C3)},
     {PIX_ALL_TWINS(ResizeSuperFractional_16u_C4)}},
    {{PIX_ALL_TWINS(ResizeSuperIntegral_16u_C1)},
     {PIX_ALL_TWINS(ResizeSuperIntegral_16u_C3)},
     {PIX_ALL_TWINS(ResizeSuperIntegral_16u_C4)}}};

template <>
constexpr TypeKernels<std::int16_t> kKernels<std::int16_t> = {
    {{PIX_ALL_TWINS(ResizeSuperFractional_16s_C1)},
     {PIX_ALL_TWINS(ResizeSuperFractional_16s_C3)},
     {PIX_ALL_TWINS(ResizeSuperFractional_16s_C4)}},
    {{PIX_ALL_TWINS(ResizeSuperIntegral_16s_C1)},
     {PIX_ALL_TWINS(ResizeSuperIntegral_16s_C3)},
     {PIX_ALL_TWINS(ResizeSuperIntegral_16s_C4)}}};

template <>
constexpr TypeKernels<float> kKernels<float> = {{{PIX_ALL_TWINS(ResizeSuperFractional_32f_C1)},
                                                 {PIX_ALL_TWINS(ResizeSuperFractional_32f_C3)},
                                                 {PIX_ALL_TWINS(ResizeSuperFractional_32f_C4)}},
                                                {{PIX_ALL_TWINS(ResizeSuperIntegral_32f_C1)},
                                                 {PIX_ALL_TWINS(ResizeSuperIntegral_32f_C3)},
                                                 {PIX_ALL_TWINS(ResizeSuperIntegral_32f_C4)}}};

template <class T>
void RunKernels(const TypeKernels<T>& kernels, const ResizeRequest& request, PixBuild build) {
  const super::Window window = super::LocateWindow(request.Columns(), request.Rows());
  // A window that is integral needs no leads, as its blocks begin on pixel boundaries.
  if (window.isIntegral) {
    kernels.integral.Run(request, build, window, request.xInvFactor, request.yInvFactor,
                         request.superArea);
  } else {
    kernels.fractional.Run(request, build, window, window.columns.lead, window.rows.lead,
                           request.xInvFactor, request.yInvFactor, request.superArea);
  }
}

}  // namespace

// Compares the padded accumulator row with the buffer size reported for this region width.
bool SuperWindowFits(const ResizeRequest& request, int srcRoiWidth) {
  // The bounds are tested first because the window's spans are handed to the kernels as ints.
  if (!super::HasIntBounds(request.Columns()) || !super::HasIntBounds(request.Rows())) return false;
  const super::WindowSpan columns = super::LocateWindow(request.Columns(), request.Rows()).columns;
  // The sum is taken in 64 bits, as two deep pads and the length can exceed int together.
  const std::int64_t pixels = std::int64_t{columns.padBefore} + columns.length + columns.padAfter;
  const std::int64_t rowBytes = pixels * request.PlaneFormat().pixelStride * kEntryBytes;
  // The size is asked for a region one row high and always for the SSE2 build, so the answer does
  // not depend on the build that runs later.
  const std::optional<int> bufferBytes =
      ResizeBufferSize({srcRoiWidth, 1}, {request.dstWidth, request.dstHeight}, request.channels,
                       InterpSuper, PixBuildSse2);
  // The extra 16 bytes leave room to move the row up to an aligned start. A padded row of 100
  // pixels with stride 4 takes 1600 bytes and so needs 1616. If no size could be computed, the
  // window does not fit.
  return bufferBytes && rowBytes + kAccumulatorAlignment <= *bufferBytes;
}

// The kernels return nothing, so the status is always PixStatusOk and the caller must have checked
// the request. The lambda's argument serves only to carry the element type.
PixStatus ResizeSuper(const ResizeRequest& request, PixBuild build) {
  WithElementType(request.dataType, [&]<class T>(T) { RunKernels(kKernels<T>, request, build); });
  return PixStatusOk;
}

}  // namespace pix
