// Four pixels of a video frame (8-bit AC4) in one vector.
#pragma once

#include "imaging/core/sse2.h"

namespace pix {

inline constexpr int kFramePixelBytes = 4;
inline constexpr int kFramePixelsPerVector = 4;

// Each destination pixel keeps its fourth byte.
inline void StoreFrameColours(void* dst, __m128i pixels) {
  const __m128i colours = _mm_set1_epi32(0x00FFFFFF);
  const __m128i kept = _mm_andnot_si128(colours, Load16Bytes(dst));
  Store16Bytes(dst, _mm_or_si128(kept, _mm_and_si128(colours, pixels)));
}

}  // namespace pix
