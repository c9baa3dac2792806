/*
 * Hands out blocks aligned to 32 bytes and takes them back. PixMalloc asks the replaceable
 * function table for a larger allocation, moves up to an aligned address and stores the original
 * pointer just below it, where PixAlignedFree finds it. A block must therefore go back through
 * these functions, not straight to the heap.
 */
#include "imaging/core/allocator.h"

#include <climits>

#include "imaging/core/layouts.h"

namespace {

constexpr int kAlignment = 32;
// Room for the stored pointer plus the padding, which is at most 31 bytes.
constexpr int kOverhead = kAlignment + sizeof(void*);

// The pointer just before a block remembers the allocation that the block lies in.
void*& AllocationOf(void* block) { return static_cast<void**>(block)[-1]; }

}  // namespace

void* PixMalloc(int size) {
  if (size <= 0 || size > INT_MAX - kOverhead) return nullptr;
  void* allocation = pix::PixMemoryFunctions.allocate(size + kOverhead);
  if (!allocation) return nullptr;
  auto* block = static_cast<std::uint8_t*>(allocation) + sizeof(void*);
  // With 8-byte pointers, an allocation at 0x1010 gives 0x1018 here, then 8 bytes of padding: the
  // block is 0x1020 and its pointer sits at 0x1018.
  block += pix::BytesToAlign(block, kAlignment);
  AllocationOf(block) = allocation;
  return block;
}

void PixAlignedFree(void* block) {
  if (block) pix::PixMemoryFunctions.free(AllocationOf(block));
}

void PixFree(void* block) { pix::FreeDispatchTable[pix::PixBuildIndex](block); }

namespace pix {

constinit MemoryFunctions PixMemoryFunctions = {std::malloc, std::calloc, std::realloc, std::free};

std::uint8_t* AllocBytes(int count) { return static_cast<std::uint8_t*>(PixMalloc(count)); }

std::int32_t* AllocInt32Array(int count) {
  constexpr int kElementSize = sizeof(std::int32_t);
  // Dividing the limit keeps the multiplication below from overflowing.
  if (count <= 0 || count > INT_MAX / kElementSize) return nullptr;
  return static_cast<std::int32_t*>(PixMalloc(count * kElementSize));
}

}  // namespace pix
