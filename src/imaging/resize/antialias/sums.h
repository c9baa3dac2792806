// The orders in which the antialias kernels add up the products of a position's taps.
//
// Floating-point addition does not associate, so every bracket here is part of a result.
#pragma once

#include <array>
#include <cstddef>

#include "imaging/core/layouts.h"
#include "imaging/resize/antialias/arithmetic.h"

namespace pix::antialias {

// Adds product(0), product(1), ... from left to right. There is at least one.
auto SumInOrder(int taps, auto product) {
  auto sum = product(0);
  for (int tap = 1; tap < taps; ++tap) sum += product(tap);
  return sum;
}

template <std::size_t Lanes>
double FoldLanes(std::array<double, Lanes> sums, Fold fold) {
  if (fold == Fold::kEvenAndOdd) {
    for (std::size_t lane = 2; lane < Lanes; ++lane) sums[lane % 2] += sums[lane];
    return sums.front() + sums[1 % Lanes];
  }
  for (std::size_t half = Lanes / 2; half > 0; half /= 2) {
    for (std::size_t lane = 0; lane < half; ++lane) sums[lane] += sums[lane + half];
  }
  return sums.front();
}

// The sum in double of a position that is read through the column table.
template <Grouping Groups, class Real>
double GroupedSum(int taps, const Real* weights, auto product) {
  const int head = static_cast<int>(BytesToAlign(weights, Groups.alignment) / sizeof(Real));
  double sum = 0;
  int tap = 0;
  if (Groups.lanes > 1 && taps >= head + Groups.block) {
    std::array<double, Groups.lanes> sums{};
    while (tap < head) sums.front() += product(tap++);
    const int blocksEnd = taps - (taps - head) % Groups.block;
    while (tap < blocksEnd) {
      for (double& lane : sums) lane += product(tap++);
    }
    sum = FoldLanes(sums, Groups.fold);
  }
  while (tap < taps) sum += product(tap++);
  return sum;
}

}  // namespace pix::antialias
