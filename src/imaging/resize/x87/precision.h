// The arithmetic of the x87 table: wide intermediates, rounded only when they are stored. For
// elements narrower than double the wide type is double, which takes no x87 instructions. For
// double elements it is long double, which is x87 arithmetic: its results follow the precision and
// rounding control of the calling thread's x87 unit.
#pragma once

#include <cstdint>
#include <type_traits>

#include "imaging/core/rounding.h"

namespace pix {

template <class T>
using X87Real = std::conditional_t<std::is_same_v<T, double>, long double, double>;

// Weighted passes add in tap order, except that signed 16-bit columns add their first tap last.
template <class T, class InTapOrder, class FirstTapLast>
struct X87Arithmetic {
  using Element = T;
  using Wide = X87Real<T>;
  using RowC1 = InTapOrder;
  using RowC3 = InTapOrder;
  using RowC4 = InTapOrder;
  using Column = std::conditional_t<std::is_same_v<T, std::int16_t>, FirstTapLast, InTapOrder>;
  using ColumnAC4 = Column;
  using Rounding = BiasInDouble;
};

}  // namespace pix
