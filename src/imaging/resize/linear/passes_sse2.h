// The two passes through which every video frame goes, in SSE2. Both give exactly what their
// portable forms give.
#pragma once

#include <cstdint>

#include "imaging/resize/kernel_table.h"

namespace pix {

void LinearRowPass8uC4Sse2(const std::uint8_t* row, int count, const std::int32_t* offsets,
                           const Q14Pair* weights, std::int16_t* out);

void LinearColumnPass8uSse2(std::uint8_t* dst, int count, int weight, const std::int16_t* upper,
                            const std::int16_t* lower);

}  // namespace pix
