// Two common frame resizes whose interior needs no row buffers: the same size, and exact halving.
#pragma once

#include <cstdint>

#include "imaging/resize/block.h"
#include "imaging/resize/kernel_table.h"

namespace pix {

// Fills a block of four-byte pixels with the bytes that the interior kernel would give, if its
// tables describe one of the two. Otherwise returns false and writes nothing.
bool FillByShortcut(const Block<std::uint8_t>& block, const std::uint16_t* rowWeights,
                    const Q14Pair* columnWeights);

}  // namespace pix
