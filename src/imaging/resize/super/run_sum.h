// How a run of whole columns is added up, which is all that sets the processor builds apart.
#pragma once

#include <array>
#include <cstddef>
#include <tuple>

#include "imaging/core/builds.h"
#include "imaging/core/layouts.h"
#include "imaging/core/ordered_sum.h"

namespace pix::super {

// The columns of as many whole blocks as the run holds are dealt in turn into `Lanes` partial sums,
// which Fold combines. The columns that remain are then added one at a time.
template <int Block, int Lanes, class Fold>
struct Grouping {
  static constexpr int kBlock = Block;
  static constexpr int kLanes = Lanes;
  using LaneOrder = Fold;
};

using CrossedFour = Sum<Chain<0, 2>, Chain<1, 3>>;
using CrossedEight = Sum<Sum<Chain<0, 4>, Chain<2, 6>>, Sum<Chain<1, 5>, Chain<3, 7>>>;
using FoldedEight = Sum<Sum<Chain<0, 4>, Chain<1, 5>>, Sum<Chain<2, 6>, Chain<3, 7>>>;
template <int Lane>
using Quarter = Sum<Chain<Lane, Lane + 8>, Chain<Lane + 4, Lane + 12>>;
using FoldedSixteen = Sum<Sum<Quarter<0>, Quarter<1>>, Sum<Quarter<2>, Quarter<3>>>;

using OneByOne = Grouping<1, 1, Tap<0>>;
using EvenAndOdd = Grouping<2, 2, Chain<0, 1>>;

template <PixBuild Build, class... InBuildOrder>
using ChosenBy = std::tuple_element_t<Build, std::tuple<InBuildOrder...>>;

template <PixBuild Build>
using GroupingC1 = ChosenBy<Build, Grouping<8, 8, CrossedEight>, Grouping<8, 8, FoldedEight>,
                            Grouping<8, 8, FoldedEight>, Grouping<16, 16, FoldedSixteen>>;
template <PixBuild Build>
using GroupingC3 =
    ChosenBy<Build, EvenAndOdd, EvenAndOdd, Grouping<8, 4, Pairwise>, Grouping<16, 8, FoldedEight>>;
template <PixBuild Build>
using GroupingC4 =
    ChosenBy<Build, EvenAndOdd, EvenAndOdd, Grouping<4, 4, Pairwise>, Grouping<8, 8, FoldedEight>>;

// The channels of one pixel of the accumulator row, added side by side.
template <class Entry, class Layout>
struct PixelSum {
  std::array<Entry, Layout::kChannels> channels{};

  static PixelSum Load(const Entry* row, std::ptrdiff_t x) {
    PixelSum pixel;
    for (int c = 0; c < Layout::kChannels; ++c) pixel.channels[c] = row[x * Layout::kStride + c];
    return pixel;
  }

  void Store(Entry* row, std::ptrdiff_t x) const {
    for (int c = 0; c < Layout::kChannels; ++c) row[x * Layout::kStride + c] = channels[c];
  }

  friend PixelSum operator+(PixelSum sum, const PixelSum& term) {
    for (int c = 0; c < Layout::kChannels; ++c) sum.channels[c] += term.channels[c];
    return sum;
  }
};

// Adds `count` pixels of `row`, from pixel `first` on, to `sum`.
template <class Grouping, class Entry, class Layout>
[[gnu::always_inline]] inline PixelSum<Entry, Layout> AddRun(PixelSum<Entry, Layout> sum,
                                                             const Entry* row, int first,
                                                             int count) {
  using Pixel = PixelSum<Entry, Layout>;
  const int end = first + count;
  int x = first;
  if (count >= Grouping::kBlock) {
    std::array<Pixel, Grouping::kLanes> lanes{sum};
    for (const int blocksEnd = end - count % Grouping::kBlock; x < blocksEnd;) {
#pragma GCC unroll 16
      for (Pixel& lane : lanes) lane = lane + Pixel::Load(row, x++);
    }
    sum = Grouping::LaneOrder::Of([&](int lane) { return lanes[lane]; });
  }
  for (; x < end; ++x) sum = sum + Pixel::Load(row, x);
  return sum;
}

}  // namespace pix::super
