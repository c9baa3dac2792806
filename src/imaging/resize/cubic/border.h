// The cubic kernels for the pixels near the edges of the source.
#pragma once

#include <cstdint>
#include <type_traits>

#include "imaging/core/builds.h"
#include "imaging/resize/weighted/border.h"
#include "imaging/resize/weighted/orders.h"

namespace pix {

// Picks the order in which the four weighted taps are added at each side of the image.
// Floating-point addition is not associative, so another order can change the last bit of a sum,
// and with it a rounded pixel. Chained builds treat top and bottom alike, while paired builds give
// the top an order of its own.
template <class T>
constexpr BorderOrders<4> CubicBorderOrders(Grouping grouping) {
  const AddTerms inTapOrder = AddIn<FourInTapOrder>;
  BorderOrders<4> orders{};
  if (grouping == Grouping::kChained) {
    orders.top = {AddIn<Chain<2, 1, 3, 0>>, inTapOrder};
    orders.bottom = orders.top;
    orders.sides.fill({inTapOrder, inTapOrder});
  } else {
    // Signed 16-bit pixels alone depart from tap order here.
    const AddTerms topDown = std::is_same_v<T, std::int16_t> ? AddIn<Chain<0, 3, 2>> : inTapOrder;
    orders.top = {AddIn<Pairwise>, topDown};
    orders.bottom = {AddIn<Pairwise>, AddIn<Pairwise>};
    orders.sides.fill({inTapOrder, AddIn<Pairwise>});
  }
  return orders;
}

// The outer counts are the rows or columns whose origin is -1 or the last source pixel. The border
// counts include them and reach one pixel further in.
template <class T, Grouping Sums>
void CubicBorderC3C4(const T* src, T* dst, int srcStep, int dstStep, int srcWidth, int srcHeight,
                     int dstWidth, int dstHeight, const std::int32_t* rowOffsets,
                     const std::int32_t* colIndices, const ResizeCubicTaps* rowWeights,
                     const ResizeCubicTaps* colWeights, int topOuterRows, int bottomOuterRows,
                     int leftOuterCols, int rightOuterCols, int topBorderRows, int bottomBorderRows,
                     int leftBorderCols, int rightBorderCols, int pixelStride, int channels) {
  // Depends only on the template arguments, so it is worked out at compile time, once per
  // instantiation.
  static constexpr BorderOrders<4> kOrders = CubicBorderOrders<T>(Sums);
  // Index 0 takes the outer count and index 1 the border count, as in AxisZones; the third depth
  // stays zero, since four taps never need it. In a source of 10 rows, origin 8 belongs to the
  // bottom border because its last tap would read row 10, but only origin 9 counts as outer.
  const AxisZones rows = {{topOuterRows, topBorderRows}, {bottomOuterRows, bottomBorderRows}};
  const AxisZones columns = {{leftOuterCols, leftBorderCols}, {rightOuterCols, rightBorderCols}};
  FilterBorder<T, 4>({src, dst, srcStep, dstStep, dstWidth, dstHeight, rowOffsets, colIndices},
                     {pixelStride, channels}, {srcHeight, rows, rowWeights},
                     {srcWidth, columns, colWeights}, kOrders);
}

// Forwards with a stride and channel count of 1, so single-channel pixels get the same arithmetic
// and orders as the others.
template <class T, Grouping Sums>
void CubicBorderC1(const T* src, T* dst, int srcStep, int dstStep, int srcWidth, int srcHeight,
                   int dstWidth, int dstHeight, const std::int32_t* rowOffsets,
                   const std::int32_t* colIndices, const ResizeCubicTaps* rowWeights,
                   const ResizeCubicTaps* colWeights, int topOuterRows, int bottomOuterRows,
                   int leftOuterCols, int rightOuterCols, int topBorderRows, int bottomBorderRows,
                   int leftBorderCols, int rightBorderCols) {
  CubicBorderC3C4<T, Sums>(src, dst, srcStep, dstStep, srcWidth, srcHeight, dstWidth, dstHeight,
                           rowOffsets, colIndices, rowWeights, colWeights, topOuterRows,
                           bottomOuterRows, leftOuterCols, rightOuterCols, topBorderRows,
                           bottomBorderRows, leftBorderCols, rightBorderCols, 1, 1);
}

// The grouping comes from the build, so the same pixel type may be summed in different orders by
// different builds.
PIX_KERNEL_BY(kGroupingOf, ResizeCubicBorder_8u_C1, CubicBorderC1, std::uint8_t);
PIX_KERNEL_BY(kGroupingOf, ResizeCubicBorder_16u_C1, CubicBorderC1, std::uint16_t);
PIX_KERNEL_BY(kGroupingOf, ResizeCubicBorder_16s_C1, CubicBorderC1, std::int16_t);
PIX_KERNEL_BY(kGroupingOf, ResizeCubicBorder_32f_C1, CubicBorderC1, float);

// These take the stride and the channel count separately, so a pixel may occupy more elements than
// are resampled.
PIX_KERNEL_BY(kGroupingOf, ResizeCubicBorder_8u_C3C4, CubicBorderC3C4, std::uint8_t);
PIX_KERNEL_BY(kGroupingOf, ResizeCubicBorder_16u_C3C4, CubicBorderC3C4, std::uint16_t);
PIX_KERNEL_BY(kGroupingOf, ResizeCubicBorder_16s_C3C4, CubicBorderC3C4, std::int16_t);
PIX_KERNEL_BY(kGroupingOf, ResizeCubicBorder_32f_C3C4, CubicBorderC3C4, float);

}  // namespace pix
