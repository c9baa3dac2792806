// An order of addition, written as a type.
//
// Floating-point addition does not associate, so the order is part of a kernel's result. An order
// is a tree of taps; Order::Of(term) adds term(0), term(1), ... in that order. The terms may be
// scalars or vectors.
#pragma once

namespace pix {

template <int Index>
struct Tap {
  [[gnu::always_inline]] static constexpr auto Of(auto&& term) { return term(Index); }
};

// Adds its parts from left to right.
template <class... Parts>
struct Sum {
  [[gnu::always_inline]] static constexpr auto Of(auto&& term) { return (... + Parts::Of(term)); }
};

// Chain<2, 0, 1> is (term(2) + term(0)) + term(1).
template <int... Indices>
using Chain = Sum<Tap<Indices>...>;

using Pairwise = Sum<Chain<0, 1>, Chain<2, 3>>;

}  // namespace pix
