/*
 * Fills memory by repeating a 16-byte pattern built from one element, either with ordinary stores
 * or by streaming the aligned middle.
 */
#include "imaging/core/fill.h"

#include <array>
#include <bit>
#include <cstring>

namespace pix {
namespace {

// The 16 bytes that a fill with `element` holds from byte `offset` on.
__m128i PatternAt(std::span<const std::byte> element, std::size_t offset) {
  std::array<std::byte, sizeof(__m128i)> pattern;
  // The mask replaces a remainder, as the element's size is a power of two. A 4-byte element at
  // offset 6 starts with its byte 2.
  for (std::byte& byte : pattern) byte = element[offset++ & (element.size() - 1)];
  return std::bit_cast<__m128i>(pattern);
}

}  // namespace

void* FillThroughCache(std::span<const std::byte> element, void* dst, std::size_t length) {
  const __m128i pattern = PatternAt(element, 0);
  auto* to = static_cast<std::uint8_t*>(dst);
  for (; length >= sizeof pattern; length -= sizeof pattern, to += sizeof pattern) {
    std::memcpy(to, &pattern, sizeof pattern);
  }
  // Fewer than 16 bytes remain, and they are the start of the pattern.
  std::memcpy(to, &pattern, length);
  return dst;
}

void* FillPastCache(std::span<const std::byte> element, void* dst, std::size_t length) {
  auto* to = static_cast<std::uint8_t*>(dst);
  const AlignedBlocks blocks(to, length);
  // The head may end inside an element, so the pattern starts at that phase. Whole patterns
  // follow, so the tail can use it too.
  const __m128i pattern = PatternAt(element, blocks.begin);
  FillThroughCache(element, to, blocks.begin);
  blocks.Stream(to, [pattern](std::size_t) { return pattern; });
  std::memcpy(to + blocks.end, &pattern, length - blocks.end);
  return dst;
}

}  // namespace pix
