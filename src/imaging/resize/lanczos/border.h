// The Lanczos-3 kernels for the pixels near the edges of the source.
#pragma once

#include <cstdint>
#include <type_traits>

#include "imaging/core/builds.h"
#include "imaging/resize/weighted/border.h"
#include "imaging/resize/weighted/orders.h"

namespace pix {

// The places in BorderOrders<6>::sides, by the origin of a column.
enum LanczosSide { kBeforeFirst, kOnFirst, kOnSecond, kOnThirdLast, kOnSecondLast, kOnLast };

using SignedDownOrder = Chain<0, 4, 5, 3, 2, 1>;

// Chooses the order in which the six weighted taps are added for one channel. Floating-point sums
// round at each step, so the order can change the result: in float, 1e8 + 1 - 1e8 gives 0, but 1e8
// - 1e8 + 1 gives 1.
template <class T>
constexpr BorderOrders<6> LanczosBorderOrdersC1(Grouping grouping) {
  const bool paired = grouping == Grouping::kPaired;
  const AddTerms across = paired ? AddIn<SixWithFourPaired> : AddIn<SixInTapOrder>;
  const AddTerms down =
      std::is_same_v<T, std::int16_t> ? AddIn<SignedDownOrder> : AddIn<Chain<0, 4, 3, 2, 1, 5>>;

  BorderOrders<6> orders{};
  orders.top = {across, down};
  // Only the bottom names a third order; the top and the sides leave that member at its default.
  orders.bottom = {across, down, AddIn<Chain<0, 1, 3, 4, 5, 2>>};
  // Must precede the exceptions below, which it would otherwise overwrite. Without pairing, all
  // six sides keep this entry.
  orders.sides.fill({AddIn<SixInTapOrder>, down});
  if (paired) {
    orders.sides[kOnThirdLast] = {AddIn<SixWithFourPaired>, down};
    if (std::is_integral_v<T>) {
      // The one side whose order down the rows differs from `down`; its order across stays in tap
      // sequence.
      orders.sides[kOnSecond] = {AddIn<SixInTapOrder>, AddIn<SixWithFourPaired>};
    } else {
      // Names taps 0, 3, 4 and 5 only. The six taps run from two pixels before the origin to three
      // after it, so with the origin on pixel 0 they lie at -2 to 3, and taps 0 to 2 do not get
      // past the first pixel.
      orders.sides[kOnFirst] = {AddIn<Sum<Chain<0, 3>, Chain<4, 5>>>, down};
      // With the origin on pixel 1 the taps lie at -1 to 4. Taps 0 and 1 do not get past the first
      // pixel, and the order leaves out tap 1.
      orders.sides[kOnSecond] = {AddIn<Sum<Chain<0, 2>, Chain<3, 4>, Tap<5>>>, down};
      orders.sides[kOnSecondLast] = {AddIn<Pairwise>, down};
    }
  }
  return orders;
}

// Chooses the orders for three and four channels. Here element types differ only in the order down
// the rows, and pairing gives only one side an order of its own.
template <class T>
constexpr BorderOrders<6> LanczosBorderOrdersC3C4(Grouping grouping) {
  constexpr bool kSigned = std::is_same_v<T, std::int16_t>;
  const bool paired = grouping == Grouping::kPaired;
  // The unpaired chain works outwards from the two middle taps, 3 and 2, to the outermost, 5 and
  // 0.
  const AddTerms across = paired ? AddIn<Sum<Chain<1, 2>, Chain<3, 4>, Tap<5>, Tap<0>>>
                                 : AddIn<Chain<3, 2, 4, 1, 5, 0>>;
  const AddTerms topDown = kSigned ? AddIn<SignedDownOrder> : AddIn<SixInTapOrder>;
  // Top and bottom part ways only for paired sums of unsigned or float elements: the top then adds
  // in tap order, the bottom with four taps paired. Signed elements use SignedDownOrder for both.
  const AddTerms down = paired && !kSigned ? AddIn<SixWithFourPaired> : topDown;

  BorderOrders<6> orders{};
  orders.top = {across, topDown};
  orders.bottom = {across, down};
  orders.sides.fill({AddIn<SixInTapOrder>, down});
  if (paired) orders.sides[kOnThirdLast] = {AddIn<SixWithFourPaired>, down};
  return orders;
}

// Each count is the rows or columns within that many zones of an edge. Unlike the cubic kernels,
// these take the column weights first. A single channel is added in orders of its own.
template <class T, Grouping Sums>
void LanczosBorderC3C4(const T* src, T* dst, int srcStep, int dstStep, int srcWidth, int srcHeight,
                       int dstWidth, int dstHeight, const std::int32_t* rowOffsets,
                       const std::int32_t* colOffsets, const ResizeLanczosTaps* colWeights,
                       const ResizeLanczosTaps* rowWeights, int topRows1, int bottomRows1,
                       int leftCols1, int rightCols1, int topRows2, int bottomRows2, int leftCols2,
                       int rightCols2, int topRows3, int bottomRows3, int leftCols3, int rightCols3,
                       int pixelStride, int channels) {
  // Both sets are compile-time constants for each T and Sums, so a call only picks one by its
  // channel count.
  static constexpr BorderOrders<6> kOrdersC1 = LanczosBorderOrdersC1<T>(Sums);
  static constexpr BorderOrders<6> kOrdersC3C4 = LanczosBorderOrdersC3C4<T>(Sums);
  // The parameters run zone by zone, while AxisZones wants the three counts of the low edge and
  // then those of the high edge.
  const AxisZones rows = {{topRows1, topRows2, topRows3}, {bottomRows1, bottomRows2, bottomRows3}};
  const AxisZones columns = {{leftCols1, leftCols2, leftCols3},
                             {rightCols1, rightCols2, rightCols3}};
  // FilterBorder takes the row axis before the column axis, the reverse of this parameter list.
  // Both weight pointers have the same type, so the compiler would not notice a swap.
  FilterBorder<T, 6>({src, dst, srcStep, dstStep, dstWidth, dstHeight, rowOffsets, colOffsets},
                     {pixelStride, channels}, {srcHeight, rows, rowWeights},
                     {srcWidth, columns, colWeights}, channels == 1 ? kOrdersC1 : kOrdersC3C4);
}

// Forwards with a stride and channel count of 1, and so adds in the one-channel orders. The long
// runs of int arguments must keep their sequence, as a swapped pair would still compile.
template <class T, Grouping Sums>
void LanczosBorderC1(const T* src, T* dst, int srcStep, int dstStep, int srcWidth, int srcHeight,
                     int dstWidth, int dstHeight, const std::int32_t* rowOffsets,
                     const std::int32_t* colOffsets, const ResizeLanczosTaps* colWeights,
                     const ResizeLanczosTaps* rowWeights, int topRows1, int bottomRows1,
                     int leftCols1, int rightCols1, int topRows2, int bottomRows2, int leftCols2,
                     int rightCols2, int topRows3, int bottomRows3, int leftCols3, int rightCols3) {
  LanczosBorderC3C4<T, Sums>(src, dst, srcStep, dstStep, srcWidth, srcHeight, dstWidth, dstHeight,
                             rowOffsets, colOffsets, colWeights, rowWeights, topRows1, bottomRows1,
                             leftCols1, rightCols1, topRows2, bottomRows2, leftCols2, rightCols2,
                             topRows3, bottomRows3, leftCols3, rightCols3, 1, 1);
}

// Only the element type is fixed here; kGroupingOf supplies the remaining template argument, Sums,
// for each build.
PIX_KERNEL_BY(kGroupingOf, ResizeLanczosBorder_8u_C1, LanczosBorderC1, std::uint8_t);
PIX_KERNEL_BY(kGroupingOf, ResizeLanczosBorder_16u_C1, LanczosBorderC1, std::uint16_t);
PIX_KERNEL_BY(kGroupingOf, ResizeLanczosBorder_16s_C1, LanczosBorderC1, std::int16_t);
PIX_KERNEL_BY(kGroupingOf, ResizeLanczosBorder_32f_C1, LanczosBorderC1, float);

PIX_KERNEL_BY(kGroupingOf, ResizeLanczosBorder_8u_C3C4, LanczosBorderC3C4, std::uint8_t);
PIX_KERNEL_BY(kGroupingOf, ResizeLanczosBorder_16u_C3C4, LanczosBorderC3C4, std::uint16_t);
PIX_KERNEL_BY(kGroupingOf, ResizeLanczosBorder_16s_C3C4, LanczosBorderC3C4, std::int16_t);
PIX_KERNEL_BY(kGroupingOf, ResizeLanczosBorder_32f_C3C4, LanczosBorderC3C4, float);

}  // namespace pix
