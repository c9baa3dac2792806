/*
 * Resizes with two taps per axis: it maps both axes to offsets, weights and border zones, fills
 * the borders of every plane, and then fills the interiors. Borders are blended straight from the
 * source, while interiors go through row buffers unless a shortcut fills them. All planes share
 * one set of offsets and weights. The weights are shifted in place between the two stages, so the
 * stages cannot be merged into one loop over the planes.
 */
#include "imaging/resize/linear/linear.h"

#include <cstddef>
#include <type_traits>

#include "imaging/core/checked.h"
#include "imaging/resize/axis.h"
#include "imaging/resize/interior.h"
#include "imaging/resize/kernel_table.h"
#include "imaging/resize/linear/blends.h"
#include "imaging/resize/linear/border.h"
#include "imaging/resize/linear/shortcuts.h"
#include "imaging/resize/work_buffer.h"

namespace pix {
namespace {

constexpr int kTaps = 2;
constexpr std::size_t kAlignment = 32;

template <class Weight>
Weight WeightOf(double fraction) {
  // Keeps a fraction that arithmetic has left just short of a step from losing that step.
  constexpr double kTolerance = 1e-7;
  if constexpr (std::is_same_v<Weight, float>) {
    return FloatFraction(fraction);
  } else if constexpr (std::is_same_v<Weight, Q14Pair>) {
    // Both halves come from one rounded-down weight, so they add up to exactly one: 0.25 gives
    // {12288, 4096}.
    return ToQ14Pair(WeightOf<std::uint16_t>(fraction));
  } else {
    // The cast truncates, so a product of 4095.99999995 would become 4095; with the tolerance it
    // becomes 4096.
    return static_cast<Weight>(fraction * kQ14One + kTolerance);
  }
}

// Moves the weights after the first `dropped` to the start of their array, which is aligned.
template <class Weight>
void DropWeights(Weight* weights, int count, int dropped) {
  // Chosen by size alone: float and Q14Pair weights both take four bytes and move as 32-bit units.
  // The source and destination ranges can overlap.
  auto& move = sizeof(Weight) == sizeof(std::int16_t) ? MoveInt16Checked : MoveInt32Checked;
  move(weights + dropped, weights, count - dropped);
}

// The border kernels are the same in every build.
template <class T>
void FillBorder(const Block<T>& block, const ResizeRequest& request, const BorderZones& zones,
                const auto* rowWeights, const auto* columnWeights) {
  // The one-channel kernel has no stride and channel parameters, so these are an optional tail of
  // the argument list.
  const auto run = [&](auto* kernel, auto... pixelFormat) {
    kernel(block.src, block.dst, block.srcStep, block.dstStep, request.srcWidth, request.srcHeight,
           block.width, block.height, block.rowOffsets, block.columnOffsets, rowWeights,
           columnWeights, zones.top, zones.bottom, zones.left, zones.right, pixelFormat...);
  };
  const PixelFormat format = request.PlaneFormat();
  if (format.channels == 1) {
    run(&LinearBorderC1<T>);
  } else {
    run(&LinearBorderC3C4<T>, format.pixelStride, format.channels);
  }
}

template <class T>
void ResizeLinearAs(const ResizeRequest& request, const KernelTable& table) {
  using RowWeight = typename LinearTypes<T>::RowWeight;
  using ColumnWeight = typename LinearTypes<T>::ColumnWeight;
  const PixelFormat format = request.PlaneFormat();

  ResizeWorkBuffer buffer(request.buffer);
  const OffsetTables offsets(buffer, request.dstWidth, request.dstHeight);
  auto* const columnWeights = buffer.Take<ColumnWeight>(request.dstWidth, kAlignment);
  auto* const rowWeights = buffer.Take<RowWeight>(request.dstHeight, kAlignment);
  // Mapping the axes also writes the offsets and weights, so this comes before anything that reads
  // them. Row offsets count elements of T, as the source step does here, and column offsets
  // advance by the pixel stride.
  const BorderZones zones =
      BorderZonesOf(MapAxis(request.Rows(), request.SrcStepIn<T>(), offsets.rows, rowWeights,
                            WeightOf<RowWeight>),
                    MapAxis(request.Columns(), format.pixelStride, offsets.columns, columnWeights,
                            WeightOf<ColumnWeight>),
                    kTaps);
  const auto blockOf = [&](int plane) {
    return request.BlockOf<T>(plane, offsets.rows, offsets.columns);
  };

  // The borders of all planes come first, as their kernels index the weights from row 0 and column
  // 0, and the shift below overwrites the leading ones.
  for (int plane = 0; plane < request.PlaneCount(); ++plane) {
    FillBorder(blockOf(plane), request, zones, rowWeights, columnWeights);
  }

  DropWeights(columnWeights, request.dstWidth, zones.left);
  DropWeights(rowWeights, request.dstHeight, zones.top);
  const std::size_t interiorWidth = request.dstWidth - zones.left - zones.right;
  const auto rows = buffer.TakeRows<typename LinearTypes<T>::Value, kTaps>(
      interiorWidth * format.channels, kAlignment);
  auto* const kernel = (format.channels == 1 ? table.linearC1 : table.linearC3C4).For<T>();
  for (int plane = 0; plane < request.PlaneCount(); ++plane) {
    const Block<T> interior = InteriorOf(blockOf(plane), zones, format.pixelStride);
    if constexpr (std::is_same_v<T, std::uint8_t>) {
      // A shortcut that returns true has already filled this plane, so the kernel is skipped. AC4
      // images have 3 channels and do not get here.
      if (format.channels == 4 && FillByShortcut(interior, rowWeights, columnWeights)) continue;
    }
    CallInterior(kernel, interior, rowWeights, columnWeights, rows, format);
  }
}

}  // namespace

PixStatus ResizeLinear(const ResizeRequest& request, PixBuild build) {
  // The lambda's unnamed argument serves only to carry the element type.
  WithElementType(request.dataType,
                  [&]<class T>(T) { ResizeLinearAs<T>(request, KernelTableOf(build)); });
  return PixStatusOk;
}

}  // namespace pix
