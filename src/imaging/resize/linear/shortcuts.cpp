/*
 * Compares the resize tables with the patterns of a plain copy and of an exact halving, and on a
 * match runs one SSE2 row routine per destination row.
 */
#include "imaging/resize/linear/shortcuts.h"

#include <algorithm>
#include <cstddef>

#include "imaging/core/layouts.h"
#include "imaging/resize/linear/blends.h"
#include "imaging/resize/linear/passes_sse2.h"

namespace pix {

bool FillByShortcut(const Block<std::uint8_t>& block, const std::uint16_t* rowWeights,
                    const Q14Pair* columnWeights) {
  if (block.IsEmpty()) return false;

  const auto isUniform = [&](int pixelsPerColumn, int weight) {
    for (int x = 0; x < block.width; ++x) {
      // Widened to 64 bits so that the product cannot overflow an int. Halving expects the
      // four-channel offsets to advance by 8: 0, 8, 16.
      const std::int64_t distance = std::int64_t{x} * pixelsPerColumn * C4::kStride;
      if (block.columnOffsets[x] != block.columnOffsets[0] + distance) return false;
      if (columnWeights[x].right != weight) return false;
    }
    return std::all_of(rowWeights, rowWeights + block.height,
                       [&](int rowWeight) { return rowWeight == weight; });
  };
  const bool copies = isUniform(1, 0);
  if (!copies && !isUniform(2, kQ14One / 2)) return false;

  for (int y = 0; y < block.height; ++y) {
    // Row offsets were not compared, so each row looks up its own.
    const std::uint8_t* upper = block.src + block.rowOffsets[y] + block.columnOffsets[0];
    if (copies) {
      CopyRow8uC4Sse2(block.DstRow(y), block.width, upper);
    } else {
      HalveRows8uC4Sse2(block.DstRow(y), block.width, upper, upper + block.srcStep);
    }
  }
  return true;
}

}  // namespace pix
