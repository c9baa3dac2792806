// The passes through which every video frame goes, in SSE2. They give exactly what the portable
// passes give.
#pragma once

#include <cstdint>

#include "imaging/resize/block.h"
#include "imaging/resize/kernel_table.h"
#include "imaging/resize/row_window.h"

namespace pix {

void LinearRowPass8uC4Sse2(const std::uint8_t* row, int count, const std::int32_t* offsets,
                           const Q14Pair* weights, std::int16_t* out);

// The interior of a four-channel image in both passes.
void LinearInterior8uC4Sse2(const Block<std::uint8_t>& block, const std::uint16_t* rowWeights,
                            const Q14Pair* columnWeights, const RowWindow<std::int16_t, 2>& rows);

void LinearColumnPass8uSse2(std::uint8_t* dst, int count, int weight, const std::int16_t* upper,
                            const std::int16_t* lower);

// Both passes at once, for weights of one half: `count` pixels, each the mean of a 2 x 2 square.
// Copies four-channel pixels.
void CopyRow8uC4Sse2(std::uint8_t* dst, int count, const std::uint8_t* src);

void HalveRows8uC4Sse2(std::uint8_t* dst, int count, const std::uint8_t* upper,
                       const std::uint8_t* lower);

}  // namespace pix
