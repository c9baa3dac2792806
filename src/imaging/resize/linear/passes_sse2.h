// The passes through which every video frame goes, in SSE2. They give exactly what the portable
// passes give.
#pragma once

#include <cstdint>

#include "imaging/resize/kernel_table.h"

namespace pix {

void LinearRowPass8uC4Sse2(const std::uint8_t* row, int count, const std::int32_t* offsets,
                           const Q14Pair* weights, std::int16_t* out);

void LinearColumnPass8uSse2(std::uint8_t* dst, int count, int weight, const std::int16_t* upper,
                            const std::int16_t* lower);

// Both passes at once, for weights of one half: `count` pixels, each the mean of a 2 x 2 square.
void HalveRows8uC4Sse2(std::uint8_t* dst, int count, const std::uint8_t* upper,
                       const std::uint8_t* lower);

}  // namespace pix
