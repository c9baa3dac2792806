// The memory behind PixMalloc, and the owner of a block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "imaging/core/builds.h"
#include "imaging/imaging.h"

namespace pix {

struct MemoryFunctions {
  void* (*allocate)(std::size_t size);
  void* (*allocateZeroed)(std::size_t count, std::size_t size);
  void* (*reallocate)(void* block, std::size_t size);
  void (*free)(void* block);
};

// The C runtime's heap. Only tests replace an entry, to count allocations or to refuse them.
extern MemoryFunctions PixMemoryFunctions;

// Aligned blocks of `count` elements; null when the count is not positive or too large.
std::uint8_t* AllocBytes(int count);
std::int32_t* AllocInt32Array(int count);
PIX_NAME(AllocBytes_Ssse3, AllocBytes);
PIX_NAME(AllocInt32Array_Ssse3, AllocInt32Array);

PIX_NAME(PixFree_Sse2, PixAlignedFree);
PIX_NAME(PixFree_Ssse3, PixAlignedFree);
inline constexpr auto FreeDispatchTable =
    MakeDispatchTable(PixFree_Sse2, PixFree_Ssse3, PixFree_Sse2, PixFree_Sse2);

struct AlignedDeleter {
  void operator()(void* block) const { PixFree_Sse2(block); }
};
template <class T>
using AlignedArray = std::unique_ptr<T[], AlignedDeleter>;

}  // namespace pix
