// The order of addition of a sum of any length, as a vector loop would form it.
#pragma once

#include <array>

#include "imaging/core/ordered_sum.h"

namespace pix {

// The terms of as many whole blocks as there are go in turn into `Lanes` partial sums, which Fold
// combines. The terms that remain are then added one at a time.
template <int Block, int Lanes, class Fold>
struct LaneOrder {
  static_assert(Block % Lanes == 0);
  static constexpr int kLanes = Lanes;

  // Adds term(first) to term(first + count - 1) to `sum`, from which the first lane starts.
  template <class Value>
  [[gnu::always_inline]] static Value Add(Value sum, int first, int count, auto term) {
    const int end = first + count;
    int next = first;
    if (count >= Block) {
      std::array<Value, Lanes> lanes{sum};
      for (const int blocksEnd = end - count % Block; next < blocksEnd;) {
#pragma GCC unroll 16
        for (Value& lane : lanes) lane = lane + term(next++);
      }
      sum = Fold::Of([&](int lane) { return lanes[lane]; });
    }
    for (; next < end; ++next) sum = sum + term(next);
    return sum;
  }
};

using OneByOne = LaneOrder<1, 1, Tap<0>>;
using EvenAndOdd = LaneOrder<2, 2, Chain<0, 1>>;

// Folds that add the upper half of the lanes to the lower, again and again.
using CrossedFour = Sum<Chain<0, 2>, Chain<1, 3>>;
using CrossedEight = Sum<Sum<Chain<0, 4>, Chain<2, 6>>, Sum<Chain<1, 5>, Chain<3, 7>>>;

}  // namespace pix
