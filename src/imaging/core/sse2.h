// Integer vector loads and stores at any alignment, without a cast at every call.
#pragma once

#include <emmintrin.h>

#include <cstdint>
#include <cstring>

namespace pix {

inline __m128i Load16Bytes(const void* src) {
  return _mm_loadu_si128(static_cast<const __m128i*>(src));
}

// From an address that is a multiple of 16.
inline __m128i LoadAligned16Bytes(const void* src) {
  return _mm_load_si128(static_cast<const __m128i*>(src));
}

// Into the low bytes; the others are zero.
inline __m128i Load8Bytes(const void* src) {
  return _mm_loadl_epi64(static_cast<const __m128i*>(src));
}

inline __m128i Load4Bytes(const void* src) {
  std::int32_t bytes;
  std::memcpy(&bytes, src, sizeof bytes);
  return _mm_cvtsi32_si128(bytes);
}

inline void Store16Bytes(void* dst, __m128i bytes) {
  _mm_storeu_si128(static_cast<__m128i*>(dst), bytes);
}

// The low eight bytes.
inline void Store8Bytes(void* dst, __m128i bytes) {
  _mm_storel_epi64(static_cast<__m128i*>(dst), bytes);
}

}  // namespace pix
