// The size of the processor's largest data cache, which decides when a copy or fill bypasses it.
#pragma once

#include <cstdint>
#include <span>

#include "imaging/core/processor.h"
#include "imaging/imaging.h"

namespace pix {

// A byte that identification leaf 2 may report, and the cache that it stands for.
struct CacheDescriptor {
  std::uint8_t descriptor;
  int size;
};

// Largest cache first. The copy table leaves out the caches below 512 KiB.
extern const std::span<const CacheDescriptor> CacheDescriptorTable;
extern const std::span<const CacheDescriptor> CopyCacheDescriptorTable;

// The size of the first entry of `table` that the processor reports, or -1.
int CacheSizeFromDescriptors(std::span<const CacheDescriptor> table,
                             const Processor& cpu = ThisProcessor());

struct DataCacheSize {
  PixStatus status;
  int bytes;  // 0 unless the status is PixStatusOk

  friend bool operator==(DataCacheSize, DataCacheSize) = default;
};

// The largest data or unified cache. This processor is asked only once.
DataCacheSize DataCacheSizeOf(const Processor& cpu);
PixStatus QueryDataCacheSize(int* size);

}  // namespace pix
