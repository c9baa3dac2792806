// The ways of blending two samples. Blend::Of(first, second, weight) takes two values of type In
// and gives one of type Out; the weight is that of the second sample.
#pragma once

#include <cstdint>
#include <type_traits>

#include "imaging/core/rounding.h"
#include "imaging/resize/kernel_table.h"

namespace pix {

// The fractional bits that an 8-bit image's row buffers keep between the two passes.
inline constexpr int kRowFractionBits = 6;

constexpr Q14Pair ToQ14Pair(Q14Pair pair) { return pair; }
constexpr Q14Pair ToQ14Pair(int weight) {
  return {static_cast<std::uint16_t>(kQ14One - weight), static_cast<std::uint16_t>(weight)};
}

// Drops `Shift` bits of the weighted sum; ties go up, also below zero. The weight is a Q14Pair or
// an int, and WeightType the one that a pass takes. The result lies between the samples, so it
// needs no clamping.
template <class Input, class Output, class WeightType, int Shift = kQ14Bits>
struct FixedPointBlend {
  using In = Input;
  using Out = Output;
  using Weight = WeightType;

  static Out Of(In first, In second, auto weight) {
    const Q14Pair pair = ToQ14Pair(weight);
    return static_cast<Out>((first * pair.left + second * pair.right + (1 << (Shift - 1))) >>
                            Shift);
  }
};

using RowBlend8u =
    FixedPointBlend<std::uint8_t, std::int16_t, Q14Pair, kQ14Bits - kRowFractionBits>;
using ColumnBlend8u = FixedPointBlend<std::int16_t, std::uint8_t, int, kQ14Bits + kRowFractionBits>;

// first + (second - first) * t, each step in the precision of Work.
template <class Input, class Output, class Rounding = TowardZero, class Work = RealFor<Input>>
struct DifferenceBlend {
  using In = Input;
  using Out = Output;
  using Weight = RealFor<In>;

  static Out Of(Work first, Work second, Work t) {
    return Rounding::template To<Out>(first + (second - first) * t);
  }
};

// first * (1 - t) + second * t, which can differ from the difference form in the last bit.
template <class Work>
struct TwoWeightBlend {
  using In = float;
  using Out = float;
  using Weight = float;

  static Out Of(Work first, Work second, Work t) {
    return static_cast<Out>(first * (1 - t) + second * t);
  }
};

}  // namespace pix
