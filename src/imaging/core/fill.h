// The fill kernels. They check nothing, take any alignment, and return the destination.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "imaging/core/builds.h"
#include "imaging/core/streaming.h"

namespace pix {

// Repeat `element`, whose size divides 16, over `length` bytes.
void* FillThroughCache(std::span<const std::byte> element, void* dst, std::size_t length);
// The bytes written are the same as with FillThroughCache; only the way they reach memory differs.
void* FillPastCache(std::span<const std::byte> element, void* dst, std::size_t length);

// The byte span refers to the parameter itself, so it is valid only during the call. The count
// must not be negative, since the multiplication turns it into an unsigned length.
template <class T>
void* FillCached(T value, void* dst, int count) {
  return FillThroughCache(std::as_bytes(std::span(&value, 1)), dst, count * sizeof(T));
}

// The rule is asked with the length in bytes, while FillCached takes the count of elements and
// multiplies it itself.
template <class T, FillRule& Streams>
void* FillByRule(T value, void* dst, int count) {
  const std::size_t length = count * sizeof(T);
  if (!Streams(dst, length, sizeof(T), ThisProcessor())) return FillCached(value, dst, count);
  return FillPastCache(std::as_bytes(std::span(&value, 1)), dst, length);
}

// A 16-byte element, the largest that the pattern can hold. `low` lies at the lower address.
struct Int128 {
  std::uint64_t low;
  std::uint64_t high;
};

PIX_NAME(FillInt8_Avx, FillCached<std::uint8_t>);

PIX_NAME(FillInt16, FillByRule<std::int16_t, FillStreams>);
PIX_NAME(FillInt16_Ssse3, FillInt16);
PIX_NAME(FillInt16_Sse41, FillInt16);
// The plain AVX names never bypass the cache, whatever the length.
PIX_NAME(FillInt16_Avx, FillCached<std::int16_t>);

PIX_NAME(FillInt32, FillByRule<std::int32_t, FillStreams>);
PIX_NAME(FillInt32_Ssse3, FillInt32);
PIX_NAME(FillInt32_Sse41, FillInt32);
PIX_NAME(FillInt32_Avx, FillCached<std::int32_t>);
// FillInt32_Avx up to 2 MiB.
PIX_NAME(FillInt32Streaming_Avx, FillByRule<std::int32_t, FillStreams_Avx>);

PIX_KERNEL(FillInt64, FillByRule, std::int64_t, FillStreams);
PIX_KERNEL(FillInt128, FillByRule, Int128, FillStreams);

// With one-byte elements the length is also the count.
inline void* FillZero_Avx(void* dst, int length) { return FillInt8_Avx(0, dst, length); }

}  // namespace pix
