// The window of horizontally filtered source rows that every separable kernel slides downwards.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "imaging/resize/block.h"

namespace pix {

// One row buffer per vertical tap, the topmost first.
template <class Value, std::size_t Taps>
using RowWindow = std::array<Value*, Taps>;

// How many rows the window moves from one origin to the next, counting no further than `limit`.
inline int RowsAdvanced(std::int64_t from, std::int64_t to, std::int64_t step, int limit) {
  const std::int64_t distance = step > 0 ? to - from : from - to;
  const std::int64_t rowLength = step > 0 ? step : -step;
  int rows = 0;
  while (rows < limit && rows * rowLength < distance) {
    ++rows;
  }
  return rows;
}

// Fills a block row by row, filtering each source row at most once.
//   filterRow(offset, buffer) filters the source row that starts `offset` elements from block.src.
//   blendRows(y, window) combines the window into row y of the block.
template <class T, class Value, std::size_t Taps, class RowPass, class ColumnPass>
void SlideRows(const Block<T>& block, RowWindow<Value, Taps> window, RowPass filterRow,
               ColumnPass blendRows) {
  constexpr int kTaps = static_cast<int>(Taps);
  constexpr int kTapsAboveOrigin = kTaps / 2 - 1;
  if (block.IsEmpty()) {
    return;
  }

  std::ptrdiff_t origin = block.rowOffsets[0];
  for (int y = 0; y < block.height; ++y) {
    const int entering =
        y == 0 ? kTaps : RowsAdvanced(origin, block.rowOffsets[y], block.srcStep, kTaps);
    if (entering > 0) {
      origin = block.rowOffsets[y];
      std::rotate(window.begin(), window.begin() + entering, window.end());
      for (int tap = kTaps - entering; tap < kTaps; ++tap) {
        filterRow(origin + std::ptrdiff_t{tap - kTapsAboveOrigin} * block.srcStep, window[tap]);
      }
    }
    blendRows(y, window);
  }
}

}  // namespace pix
