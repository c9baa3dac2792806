/*
 * Checks the aligned allocator by putting a fake heap behind it. The fixture swaps the two
 * functions in PixMemoryFunctions for ones that return a chosen pointer and record sizes and freed
 * blocks, and restores the real ones afterwards. The tests can thus place a block at any address
 * and see exactly what reaches the heap.
 */
#include "imaging/core/allocator.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace pix {
namespace {

// Stands in for the heap: hands out `next`, and records what it is asked.
class Allocator : public testing::Test {
 protected:
  // The records are static because the replacement functions cannot capture, so they outlive a
  // test and must be cleared here.
  Allocator() {
    requested.clear();
    freed.clear();
    PixMemoryFunctions.allocate = [](std::size_t size) -> void* {
      requested.push_back(size);
      return next;
    };
    PixMemoryFunctions.free = [](void* block) { freed.push_back(block); };
  }
  ~Allocator() override { PixMemoryFunctions = heap_; }

  static inline std::uint8_t* next;
  static inline std::vector<std::size_t> requested;
  static inline std::vector<void*> freed;

 private:
  // Member initialisers run before the constructor's body, so this saves the real functions before
  // they are replaced.
  const MemoryFunctions heap_ = PixMemoryFunctions;
};

TEST_F(Allocator, BlocksAreAlignedInsideTheirAllocationWhereverItLies) {
  std::uint8_t memory[256];
  // 64 offsets cover each position relative to a 32-byte boundary twice.
  for (int offset = 0; offset < 64; ++offset) {
    next = memory + offset;
    auto* block = static_cast<std::uint8_t*>(PixMalloc(100));
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % 32, 0u);
    // Space for a pointer stays free in front of the block, whose address differs from the one
    // that the heap must get back.
    EXPECT_GE(block, next + sizeof(void*));
    EXPECT_LE(block + 100, next + requested.back());

    freed.clear();
    // Takes the table's entries in turn, as each must find the original pointer.
    FreeDispatchTable[offset % FreeDispatchTable.size()](block);
    EXPECT_EQ(freed, std::vector<void*>{next});
  }
}

TEST_F(Allocator, ImpossibleSizesNeverReachTheHeap) {
  // The last value is positive, but the 40 bytes added for alignment and the pointer would push it
  // past INT_MAX.
  for (int count : {0, -5, INT_MIN, INT_MAX - 35}) {
    EXPECT_EQ(PixMalloc(count), nullptr);
    EXPECT_EQ(AllocBytes(count), nullptr);
    EXPECT_EQ(AllocInt32Array(count), nullptr);
  }
  // Four times this count is 2^32 + 4, which would shrink to 4 bytes in 32-bit arithmetic.
  EXPECT_EQ(AllocInt32Array(0x40000001), nullptr);
  PixFree(nullptr);
  EXPECT_TRUE(requested.empty());
  EXPECT_TRUE(freed.empty());
}

TEST_F(Allocator, AnExhaustedHeapGivesNull) {
  next = nullptr;
  EXPECT_EQ(AllocInt32Array_Ssse3(10), nullptr);
  EXPECT_EQ(AllocBytes_Ssse3(40), nullptr);
  // Ten integers and 40 bytes lead to the same request, and each call asks only once.
  EXPECT_EQ(requested, std::vector<std::size_t>(2, 40 + 32 + sizeof(void*)));
}

}  // namespace
}  // namespace pix
