/*
 * Copies bytes either by plain memcpy or by streaming whole aligned blocks of the destination,
 * with memcpy for the unaligned head and the tail. PixCopy8u reaches these through the checked
 * kernels in the dispatch table.
 */
#include "imaging/core/copy.h"

#include "imaging/core/checked.h"

namespace pix {

void* CopyThroughCache(const void* src, void* dst, std::size_t length) {
  return std::memcpy(dst, src, length);
}

void* CopyPastCache(const void* src, void* dst, std::size_t length) {
  const auto* from = static_cast<const std::uint8_t*>(src);
  auto* to = static_cast<std::uint8_t*>(dst);
  const AlignedBlocks blocks(to, length);
  std::memcpy(to, from, blocks.begin);
  blocks.Stream(to, [from](std::size_t offset) {
    // Only the destination is aligned, so the source needs an unaligned load.
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + offset));
  });
  std::memcpy(to + blocks.end, from + blocks.end, length - blocks.end);
  return dst;
}

}  // namespace pix

PixStatus PixCopy8u(const std::uint8_t* src, std::uint8_t* dst, int length) {
  return pix::CopyDispatchTable[pix::PixBuildIndex](src, dst, length);
}
