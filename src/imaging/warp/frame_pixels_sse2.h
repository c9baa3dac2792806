// Four pixels of a video frame (8-bit AC4) in one vector.
#pragma once

#include <emmintrin.h>

namespace pix {

inline constexpr int kFramePixelBytes = 4;
inline constexpr int kFramePixelsPerVector = 4;

inline __m128i LoadFramePixels(const void* src) {
  return _mm_loadu_si128(static_cast<const __m128i*>(src));
}

// Each destination pixel keeps its fourth byte.
inline void StoreFrameColours(void* dst, __m128i pixels) {
  const __m128i colours = _mm_set1_epi32(0x00FFFFFF);
  const __m128i kept = _mm_andnot_si128(colours, LoadFramePixels(dst));
  _mm_storeu_si128(static_cast<__m128i*>(dst), _mm_or_si128(kept, _mm_and_si128(colours, pixels)));
}

}  // namespace pix
