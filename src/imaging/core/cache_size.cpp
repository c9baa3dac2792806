/*
 * Finds the size of the largest data cache by CPUID. Leaf 4, which describes each cache by its
 * geometry, is preferred; processors that stop at leaf 2 or 3 report descriptor bytes, which are
 * looked up in a table sorted from large to small. The answer for the running processor is kept
 * after the first call, while other Processor objects are asked afresh.
 */
#include "imaging/core/cache_size.h"

#include <algorithm>
#include <array>
#include <bit>

namespace pix {
namespace {

constexpr int KiB = 1024;
constexpr int MiB = 1024 * KiB;

// clang-format off
constexpr CacheDescriptor kDescriptors[] = {
    {0xEC, 24 * MiB},
    {0xEB, 18 * MiB},
    {0x4D, 16 * MiB},
    {0xEA, 12 * MiB}, {0x4C, 12 * MiB},
    {0xE4, 8 * MiB}, {0xDE, 8 * MiB}, {0x4B, 8 * MiB}, {0x47, 8 * MiB},
    {0x4E, 6 * MiB}, {0x4A, 6 * MiB},
    {0xE3, 4 * MiB}, {0xDD, 4 * MiB}, {0xD8, 4 * MiB}, {0x49, 4 * MiB}, {0x29, 4 * MiB},
    {0x46, 4 * MiB},
    {0x48, 3 * MiB},
    {0xE2, 2 * MiB}, {0xDC, 2 * MiB}, {0xD7, 2 * MiB}, {0xD2, 2 * MiB}, {0x25, 2 * MiB},
    {0x7D, 2 * MiB}, {0x85, 2 * MiB}, {0x45, 2 * MiB},
    {0xD6, 1 * MiB}, {0xD1, 1 * MiB}, {0x23, 1 * MiB}, {0x87, 1 * MiB}, {0x7C, 1 * MiB},
    {0x78, 1 * MiB}, {0x84, 1 * MiB}, {0x44, 1 * MiB},
    {0xD0, 512 * KiB}, {0x22, 512 * KiB}, {0x7B, 512 * KiB}, {0x80, 512 * KiB}, {0x86, 512 * KiB},
    {0x3E, 512 * KiB}, {0x7F, 512 * KiB}, {0x83, 512 * KiB}, {0x43, 512 * KiB},
    {0x3D, 384 * KiB},
    {0x21, 256 * KiB}, {0x7A, 256 * KiB}, {0x82, 256 * KiB}, {0x3C, 256 * KiB}, {0x3F, 256 * KiB},
    {0x42, 256 * KiB},
    {0x3A, 192 * KiB},
    {0x79, 128 * KiB}, {0x39, 128 * KiB}, {0x3B, 128 * KiB}, {0x41, 128 * KiB},
};
// clang-format on
constexpr int kCopyDescriptorCount = 43;
// The copy table is a prefix of the full one, so the order and the count of entries matter: its
// 43rd entry must be the last of 512 KiB. These checks fail when an edit shifts that boundary.
static_assert(std::size(kDescriptors) == 55);
static_assert(kDescriptors[kCopyDescriptorCount - 1].size == 512 * KiB &&
              kDescriptors[kCopyDescriptorCount].size < 512 * KiB);

// Leaf 4 describes one cache per subleaf. Returns 0 when none of them holds data.
int LargestDescribedCache(const Processor& cpu) {
  constexpr int kNoMoreCaches = 0;
  constexpr int kInstructionCache = 2;
  int largest = 0;
  // The bound ends the loop even if a processor never reports the type that means no more caches.
  for (std::uint32_t subleaf = 0; subleaf < 32; ++subleaf) {
    const CpuidRecord cache = cpu.Query(4, subleaf);
    const int type = BitField(cache.eax, 0, 4);
    if (type == kNoMoreCaches) break;
    if (type == kInstructionCache) continue;
    // The fields hold each number less one. Fields of 7 ways, 0 partitions, 63 bytes and 63 sets
    // mean 8 * 1 * 64 * 64 = 32768 bytes.
    const std::uint32_t ways = BitField(cache.ebx, 22, 31) + 1;
    const std::uint32_t partitions = BitField(cache.ebx, 12, 21) + 1;
    const std::uint32_t lineSize = BitField(cache.ebx, 0, 11) + 1;
    const std::uint32_t sets = cache.ecx + 1;
    largest = std::max(largest, static_cast<int>(ways * partitions * lineSize * sets));
  }
  return largest;
}

DataCacheSize AskDataCacheSize(const Processor& cpu) {
  if (!CpuidAvailable() || CpuidMaxLeaf(cpu) < 2 || !CpuIsReferenceVendor(cpu)) {
    return {PixStatusCacheInfoUnsupported, 0};
  }
  // Both ways signal failure by a value that is not positive: 0 from leaf 4, -1 from the
  // descriptors.
  const int bytes = CpuidMaxLeaf(cpu) >= 4 ? LargestDescribedCache(cpu)
                                           : CacheSizeFromDescriptors(CacheDescriptorTable, cpu);
  if (bytes <= 0) return {PixStatusCacheInfoMissing, 0};
  return {PixStatusOk, bytes};
}

}  // namespace

constinit const std::span<const CacheDescriptor> CacheDescriptorTable{kDescriptors};
constinit const std::span<const CacheDescriptor> CopyCacheDescriptorTable{kDescriptors,
                                                                          kCopyDescriptorCount};

int CacheSizeFromDescriptors(std::span<const CacheDescriptor> table, const Processor& cpu) {
  CpuidRecord leaf = cpu.Query(2);
  const int queriesNeeded = BitField(leaf.eax, 0, 7);
  // The low byte of EAX says how often leaf 2 must be queried for the full list. Only lists that
  // come in one query are read.
  if (queriesNeeded != 1) return -1;
  // The count is not a descriptor, so it is cleared before the bytes are compared.
  leaf.eax &= ~0xFFu;
  for (std::uint32_t* word : {&leaf.eax, &leaf.ebx, &leaf.ecx, &leaf.edx}) {
    // A set top bit means that the register holds no descriptors.
    const bool invalid = BitField(*word, 31, 31);
    if (invalid) *word = 0;
  }
  const auto reported = std::bit_cast<std::array<std::uint8_t, sizeof leaf>>(leaf);
  // The search walks the table and looks for each entry among the reported bytes, so the table's
  // order decides, not the registers'. If 0x43 and 0x7D are both reported, 0x7D comes first in the
  // table and the result is 2 MiB.
  const auto match = std::ranges::find_first_of(table, reported, {}, &CacheDescriptor::descriptor);
  return match == table.end() ? -1 : match->size;
}

DataCacheSize DataCacheSizeOf(const Processor& cpu) {
  // Compared by address: only the object that ThisProcessor returns may use the remembered answer.
  if (&cpu != &ThisProcessor()) return AskDataCacheSize(cpu);
  static const DataCacheSize remembered = AskDataCacheSize(cpu);
  return remembered;
}

// On a failed query the size is still written, as 0; only a null pointer leaves nothing written.
PixStatus QueryDataCacheSize(int* size) {
  if (!size) return PixStatusNullPointer;
  const DataCacheSize cache = DataCacheSizeOf(ThisProcessor());
  *size = cache.bytes;
  return cache.status;
}

}  // namespace pix
