// The border kernels of the cubic and Lanczos-3 modes: the destination pixels for which a tap
// leaves the source and takes the nearest edge pixel instead.
//
// Taps that land on the same edge pixel are either weighted one by one or merged, which means that
// their weights are added first. The top band merges rows, the two sides merge columns, and the
// bottom band merges nothing. With the orders of addition, that decides the last bit of a sum.
#pragma once

#include <array>
#include <cstddef>

#include "imaging/resize/axis.h"
#include "imaging/resize/block.h"
#include "imaging/resize/kernel_table.h"

namespace pix {

// One value for each channel of a pixel.
using ChannelValues = float __attribute__((vector_size(16)));

// Adds one term per tap. Merged taps have their term at the first of them, and the others add
// nothing, so an order may leave those out or not.
using AddTerms = ChannelValues (*)(const ChannelValues* terms);

template <class Order>
ChannelValues AddIn(const ChannelValues* terms) {
  return Order::Of([&](int tap) { return terms[tap]; });
}

// How the pixels of one zone are summed: first across each source row, then down the rows.
struct ZoneOrders {
  AddTerms across;
  AddTerms down;
  AddTerms acrossLastRow = across;
};

template <std::size_t Taps>
struct BorderOrders {
  ZoneOrders top;
  ZoneOrders bottom;
  // From left to right, one for each origin near a side: -1, 0, ... and ..., srcWidth - 1.
  std::array<ZoneOrders, Taps> sides;
};

// The rows or the columns of the destination rectangle.
template <std::size_t Taps>
struct BorderAxis {
  int sourceSize;
  AxisZones zones;
  const TapWeights<float, Taps>* weights;
};

// Fills the border zones of a block. The source is at least Taps pixels wide and high.
template <class T, std::size_t Taps>
void FilterBorder(const Block<T>& block, PixelFormat format, const BorderAxis<Taps>& rows,
                  const BorderAxis<Taps>& columns, const BorderOrders<Taps>& orders);

}  // namespace pix
