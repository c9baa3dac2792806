// Everything in which the antialias kernels of the four builds differ.
#pragma once

#include <algorithm>

#include "imaging/core/builds.h"
#include "imaging/core/lane_sum.h"
#include "imaging/core/layouts.h"

namespace pix::antialias {

enum class Form {
  // Every tap goes through the tables. Columns are summed in double, rows in the precision of the
  // weights, and a half rounds away from zero.
  kPlain,
  // Away from the borders taps are consecutive, and are summed in the precision of the weights.
  // Border columns and rows are summed in double, and a half rounds to even.
  kSplit,
};

template <PixBuild Build>
inline constexpr Form kFormOf = Build == PixBuildSse2 ? Form::kPlain : Form::kSplit;

// The order of a sum in double through the column table: one by one until the weights reach a
// multiple of `Alignment` bytes, and from there by `Lanes`.
template <class Lanes, int Alignment = 1>
struct GatherOrder {
  template <class Real>
  static double Of(int taps, const Real* weights, auto product) {
    const int head = std::min<int>(BytesToAlign(weights, Alignment) / sizeof(Real), taps);
    return Lanes::Add(OneByOne::Add(0.0, 0, head, product), head, taps - head, product);
  }
};

using TapByTap = GatherOrder<OneByOne>;
using Alternating = GatherOrder<EvenAndOdd>;

template <int Block, int Lanes, class Fold>
using From16Bytes = GatherOrder<LaneOrder<Block, Lanes, Fold>, 16>;
template <int Block, int Lanes, class Fold>
using From32Bytes = GatherOrder<LaneOrder<Block, Lanes, Fold>, 32>;

using EvenAndOddLanes = Sum<Chain<0, 2, 4, 6>, Chain<1, 3, 5, 7>>;

template <Form Kind, class Order>
struct Arithmetic {
  static constexpr Form kForm = Kind;
  using Gather = Order;
};

// The SSSE3 build always gathers as the SSE2 build does.
template <PixBuild Build, class Sse2, class Sse41 = Sse2, class Avx = Sse2>
using Gathering = Arithmetic<kFormOf<Build>, ChosenBy<Build, Sse2, Sse2, Sse41, Avx>>;

template <PixBuild Build>
using Math8uC1 = Gathering<Build, Alternating>;
template <PixBuild Build>
using Math16BitC1 = Gathering<Build, Alternating, From16Bytes<8, 8, EvenAndOddLanes>,
                              From32Bytes<8, 8, CrossedEight>>;
template <PixBuild Build>
using MathIntegerC3C4 = Gathering<Build, TapByTap>;

template <PixBuild Build>
using Math32fC1 =
    Gathering<Build, Alternating, From16Bytes<16, 4, CrossedFour>, From32Bytes<8, 8, CrossedEight>>;
template <PixBuild Build>
using Math32fC3C4 = Gathering<Build, TapByTap, TapByTap, From32Bytes<4, 4, CrossedFour>>;

template <PixBuild Build>
using Math64fC1 =
    Gathering<Build, Alternating, From16Bytes<8, 4, CrossedFour>, From32Bytes<16, 8, CrossedEight>>;
template <PixBuild Build>
using Math64fC3 =
    Gathering<Build, Alternating, GatherOrder<EvenAndOdd, 16>, From32Bytes<4, 4, CrossedFour>>;
template <PixBuild Build>
using Math64fC4 =
    Gathering<Build, TapByTap, GatherOrder<EvenAndOdd, 16>, From32Bytes<4, 4, CrossedFour>>;

}  // namespace pix::antialias
