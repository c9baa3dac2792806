// What the interpolating samplers share: positions between pixels, and 8-bit fixed point.
#pragma once

#include "imaging/core/rounding.h"

namespace pix {

// A coordinate as a pixel and the distance beyond it.
template <class Real>
struct Position {
  int base;
  Real fraction;
};

// Lets a running sum that fell just short of a whole number still count from that pixel.
inline constexpr double kPositionBias = 1e-7;

inline int BiasedBase(double coordinate) { return Truncate(coordinate + kPositionBias); }

// 8-bit elements take Q14 weights in two passes. Bits are dropped after the first, so that the
// second again multiplies 16-bit numbers.
inline constexpr int kFirstPassShift = 8;
inline constexpr int kSecondPassShift = 2 * kQ14Bits - kFirstPassShift;
inline constexpr int kSecondPassHalf = 1 << (kSecondPassShift - 1);

}  // namespace pix
