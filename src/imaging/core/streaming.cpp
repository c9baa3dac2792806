#include "imaging/core/streaming.h"

#include "imaging/core/cache_size.h"

namespace pix {
namespace {

constexpr std::size_t KiB = 1024;
constexpr std::size_t MiB = 1024 * KiB;

// Stands for the size of a cache that is not known: no run is that large.
constexpr std::uint64_t kUnknownCache = UINT64_MAX;

std::uint64_t ListedCache(const Processor& cpu) {
  if (!CpuIsReferenceVendor(cpu)) return kUnknownCache;
  const int size = CacheSizeFromDescriptors(CopyCacheDescriptorTable, cpu);
  return size > 0 ? size : kUnknownCache;
}

std::uint64_t QueriedCache(const Processor& cpu) {
  const DataCacheSize cache = DataCacheSizeOf(cpu);
  return cache.status == PixStatusOk ? cache.bytes : kUnknownCache;
}

std::size_t LengthOnceAligned(const void* dst, std::size_t length) {
  return length - AlignedBlocks(dst, length).begin;
}

}  // namespace

// A copy passes both its source and its destination through the cache, so half of it is the limit.
bool CopyStreams(const void*, const void* dst, std::size_t length, const Processor& cpu) {
  const std::size_t rest = LengthOnceAligned(dst, length);
  return rest > 128 * KiB && rest >= ListedCache(cpu) / 2;
}

bool CopyStreams_Ssse3(const void*, const void* dst, std::size_t length, const Processor& cpu) {
  const std::size_t rest = LengthOnceAligned(dst, length);
  return rest > 128 * KiB && rest > ListedCache(cpu) / 2;
}

bool CopyStreams_Sse41(const void* src, const void* dst, std::size_t length, const Processor& cpu) {
  const std::size_t head = BytesToAlign(dst, AlignedBlocks::kSize);
  const bool alignedTogether = head != 0 && head == BytesToAlign(src, AlignedBlocks::kSize);
  const std::size_t rest = LengthOnceAligned(dst, length);
  return !alignedTogether && rest >= 1 * MiB && rest >= ListedCache(cpu) / 2;
}

bool CopyStreams_Avx(const void*, const void*, std::size_t length, const Processor& cpu) {
  return length > 1 * MiB && length > QueriedCache(cpu);
}

bool FillStreams(const void* dst, std::size_t length, std::size_t elementSize,
                 const Processor& cpu) {
  // A destination half an element off still streams, all but its first and last half elements.
  const std::size_t misalignment = BytesToAlign(dst, elementSize);
  if (misalignment != 0) {
    if (misalignment != elementSize / 2 || elementSize < 4) return false;
    dst = static_cast<const std::uint8_t*>(dst) + misalignment;
    length -= elementSize;
  }
  return length > 1 * MiB && LengthOnceAligned(dst, length) > ListedCache(cpu);
}

bool FillStreams_Avx(const void* dst, std::size_t length, std::size_t elementSize,
                     const Processor& cpu) {
  return length > 2 * MiB && BytesToAlign(dst, elementSize) == 0 && length > QueriedCache(cpu);
}

}  // namespace pix
