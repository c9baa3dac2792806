/*
 * Slides a window of row buffers down a list of source origins and checks that the buffers reach
 * the consumer in source order, with no row filtered twice or needlessly. The filter callback
 * writes a row's number into its buffer instead of pixels, so the block needs no image pointers.
 */
#include "imaging/resize/row_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <vector>

namespace {

// Each buffer holds the number of the source row that was filtered into it.
template <std::size_t Taps>
void ExpectEachRowFilteredOnce(int step) {
  // The origins repeat, advance by less than a window and jump beyond one, so that rows are reused
  // in full, in part and not at all.
  const std::vector<int> origins = {2, 2, 3, 5, 8, 8, 12, 17, 23, 30, 31};
  std::vector<std::int32_t> offsets;
  for (int origin : origins) offsets.push_back(origin * step);
  const int height = static_cast<int>(origins.size());
  const pix::Block<int> block{nullptr, nullptr, step, 0, 1, height, offsets.data(), nullptr};

  std::array<int, Taps> buffers{};
  pix::RowWindow<int, Taps> window;
  std::ranges::transform(buffers, window.begin(), [](int& buffer) { return &buffer; });

  std::multiset<int> filtered;
  std::set<int> needed;
  pix::SlideRows(
      block, window,
      [&](std::ptrdiff_t offset, int* buffer) {
        *buffer = static_cast<int>(offset / step);
        filtered.insert(*buffer);
      },
      [&](int y, const auto& rows) {
        // With six taps an origin of 2 needs rows 0 to 5, with two taps rows 2 and 3.
        int expected = origins[y] + 1 - static_cast<int>(Taps) / 2;
        for (const int* row : rows) {
          needed.insert(expected);
          EXPECT_EQ(*row, expected++) << Taps << " taps, step " << step << ", row " << y;
        }
      });
  // The multiset keeps repeats and the set does not, so a row filtered twice makes them differ.
  EXPECT_TRUE(std::ranges::equal(filtered, needed)) << Taps << " taps, step " << step;
}

TEST(SlideRows, FiltersEachNeededRowOnceAndNoOther) {
  for (int step : {1, -1, 40, -40}) {
    ExpectEachRowFilteredOnce<2>(step);
    ExpectEachRowFilteredOnce<4>(step);
    ExpectEachRowFilteredOnce<6>(step);
  }
}

}  // namespace
