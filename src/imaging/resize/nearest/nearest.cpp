/*
 * Works out one source offset per destination row and column, then has a kernel gather the pixels
 * of each plane through those two tables.
 */
#include "imaging/resize/nearest/nearest.h"

#include "imaging/resize/axis.h"
#include "imaging/resize/kernel_table.h"
#include "imaging/resize/work_buffer.h"

namespace pix {
namespace {

const auto& SlotsFor(const KernelTable& table, int channels) {
  if (channels == 1) return table.nearestC1;
  return channels == 3 ? table.nearestC3 : table.nearestC4;
}

template <class T>
void ResizeNearestAs(const ResizeRequest& request, const KernelTable& table) {
  using Bits = NearestElement<T>;
  const PixelFormat format = request.PlaneFormat();
  ResizeWorkBuffer buffer(request.buffer);
  const OffsetTables offsets(buffer, request.dstWidth, request.dstHeight);
  // The tables count in elements of T, as the kernels do, and depend on no plane, so one pair
  // serves them all.
  MapAxisToNearest(request.Rows(), request.SrcStepIn<T>(), offsets.rows);
  MapAxisToNearest(request.Columns(), format.pixelStride, offsets.columns);

  // T selects the slot, but the pointers are passed as Bits, the type whose bits the kernel
  // copies.
  auto* const kernel = SlotsFor(table, format.channels).For<T>();
  for (int plane = 0; plane < request.PlaneCount(); ++plane) {
    kernel(request.Source<Bits>(plane), request.Destination<Bits>(plane), request.DstStepIn<T>(),
           request.dstWidth, request.dstHeight, offsets.rows, offsets.columns, format.pixelStride);
  }
}

}  // namespace

PixStatus ResizeNearest(const ResizeRequest& request, PixBuild build) {
  WithElementType(request.dataType,
                  [&]<class T>(T) { ResizeNearestAs<T>(request, KernelTableOf(build)); });
  return PixStatusOk;
}

}  // namespace pix
