// The orders of addition that several four-tap and six-tap kernels use.
#pragma once

#include <cstdint>

#include "imaging/core/builds.h"
#include "imaging/core/ordered_sum.h"

namespace pix {

using FourInTapOrder = Chain<0, 1, 2, 3>;
using FourEvenThenOdd = Sum<Chain<0, 2>, Chain<1, 3>>;

using SixInTapOrder = Chain<0, 1, 2, 3, 4, 5>;
using SixEvenThenOdd = Sum<Chain<0, 2, 4>, Chain<1, 3, 5>>;
using SixPairwise = Sum<Pairwise, Chain<4, 5>>;
using SixWithFourPaired = Sum<Pairwise, Tap<4>, Tap<5>>;

// Where the other builds add four terms one after another, the AVX build often adds two pairs.
enum class Grouping { kChained, kPaired };

constexpr Grouping GroupingOf(PixBuild build) {
  return build == PixBuildAvx ? Grouping::kPaired : Grouping::kChained;
}

template <PixBuild Build>
inline constexpr Grouping kGroupingOf = GroupingOf(Build);

// In a one-channel row pass the order may also depend on where an output lies in the call.
struct RowPlace {
  int index;
  int count;
  const void* weights;
};

// Adds term(0), term(1), ... in a fixed order, or in one of those below.
template <class Order>
[[gnu::always_inline]] inline auto AddAt(RowPlace place, auto&& term) {
  if constexpr (requires { Order::At(place, term); }) {
    return Order::At(place, term);
  } else {
    return Order::Of(term);
  }
}

// One order for the outputs that fill whole groups, another for those left over.
template <int GroupSize, class InGroup, class LeftOver>
struct InGroupsOf {
  static auto At(RowPlace place, auto&& term) {
    const bool grouped = place.index < place.count - place.count % GroupSize;
    return grouped ? AddAt<InGroup>(place, term) : AddAt<LeftOver>(place, term);
  }
};

template <class Even, class Odd>
struct ByIndex {
  static auto At(RowPlace place, auto&& term) {
    return place.index % 2 == 0 ? Even::Of(term) : Odd::Of(term);
  }
};

// Whether the output's weight record starts on a 16-byte boundary.
template <class Aligned, class Unaligned>
struct ByRecordAlignment {
  static auto At(RowPlace place, auto&& term) {
    const bool aligned = reinterpret_cast<std::uintptr_t>(place.weights) % 16 == 0;
    return aligned ? Aligned::Of(term) : Unaligned::Of(term);
  }
};

}  // namespace pix
