// How each processor build adds up a run of whole columns.
#pragma once

#include <array>
#include <cstddef>

#include "imaging/core/builds.h"
#include "imaging/core/lane_sum.h"
#include "imaging/core/layouts.h"
#include "imaging/core/ordered_sum.h"

namespace pix::super {

using FoldedEight = Sum<Sum<Chain<0, 4>, Chain<1, 5>>, Sum<Chain<2, 6>, Chain<3, 7>>>;
// Joins four lanes that lie four apart: Quarter<1> takes 1, 9, 5 and 13. Lanes 0 to 3 together
// cover all sixteen once.
template <int Lane>
using Quarter = Sum<Chain<Lane, Lane + 8>, Chain<Lane + 4, Lane + 12>>;
using FoldedSixteen = Sum<Sum<Quarter<0>, Quarter<1>>, Sum<Quarter<2>, Quarter<3>>>;

// A grouping decides only the order in which a run is added, so integer sums come out the same,
// but float sums may differ in their last bits between builds.
template <PixBuild Build>
using GroupingC1 = ChosenBy<Build, LaneOrder<8, 8, CrossedEight>, LaneOrder<8, 8, FoldedEight>,
                            LaneOrder<8, 8, FoldedEight>, LaneOrder<16, 16, FoldedSixteen>>;
// Whole-ratio float kernels use this one for four channels as well.
template <PixBuild Build>
using GroupingC3 = ChosenBy<Build, EvenAndOdd, EvenAndOdd, LaneOrder<8, 4, Pairwise>,
                            LaneOrder<16, 8, FoldedEight>>;
template <PixBuild Build>
using GroupingC4 = ChosenBy<Build, EvenAndOdd, EvenAndOdd, LaneOrder<4, 4, Pairwise>,
                            LaneOrder<8, 8, FoldedEight>>;

// The channels of one pixel of the accumulator row, added side by side.
template <class Entry, class Layout>
struct PixelSum {
  // The braces zero the channels, so a default PixelSum is a valid start for a run.
  std::array<Entry, Layout::kChannels> channels{};

  static PixelSum Load(const Entry* row, std::ptrdiff_t x) {
    PixelSum pixel;
    for (int c = 0; c < Layout::kChannels; ++c) pixel.channels[c] = row[x * Layout::kStride + c];
    return pixel;
  }

  // Only the layout's channels are written; where the stride is wider, the entries between pixels
  // keep their values.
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
  // The run is read through a callback by pixel index, so a grouping needs to know nothing of
  // layouts. SumGroups may pass a count of 0 for its head.
  return Grouping::Add(sum, first, count,
                       [row](int x) { return PixelSum<Entry, Layout>::Load(row, x); });
}

}  // namespace pix::super
