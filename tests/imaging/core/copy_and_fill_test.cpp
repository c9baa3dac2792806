/*
 * Tests the copy, fill and move kernels for exact results, the rules that decide when to stream
 * past the cache, and the checked wrappers' error codes. The kernels run on real buffers with
 * guard bytes around the target. The rules only compute with addresses, so they get invented ones
 * and a processor described by a cache descriptor. The same expectations are applied to the
 * variants of an operation, so a new variant only has to join a list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <vector>

#include "imaging/core/checked.h"
#include "imaging/core/described_processor.h"
#include "support/test_image.h"

namespace pix {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t KiB = 1024;
constexpr std::size_t MiB = 1024 * KiB;

// Whether write(dst) stores `expected` at dst and nothing around it, for every alignment of dst.
testing::AssertionResult WritesExactly(const Bytes& expected, auto write) {
  // The guard bytes on both sides reveal a vector store that reaches beyond the range.
  constexpr std::size_t kMargin = 32;
  // Sixteen consecutive offsets give each alignment to a 16-byte boundary once, wherever the
  // vector's memory begins.
  for (std::size_t offset = kMargin; offset < kMargin + 16; ++offset) {
    Bytes actual(offset + expected.size() + kMargin, 0xEE);
    Bytes wanted = actual;
    std::ranges::copy(expected, wanted.begin() + offset);
    // The kernel must also return its destination, as memcpy does.
    if (write(&actual[offset]) != &actual[offset] || actual != wanted) {
      return testing::AssertionFailure() << expected.size() << " bytes at offset " << offset;
    }
  }
  return testing::AssertionSuccess();
}

// Builds the expected bytes with memcpy, independently of the kernels under test.
Bytes Repeated(const auto& element, int count) {
  Bytes bytes(count * sizeof element);
  for (int i = 0; i < count; ++i) std::memcpy(&bytes[i * sizeof element], &element, sizeof element);
  return bytes;
}

TEST(Copy, KernelsWriteExactlyTheirRange) {
  // The lengths lie on and around 16-byte steps, where the handling of heads and tails changes.
  // The last is 128 KiB + 17, a long copy with an uneven end.
  for (std::size_t length : {1, 3, 15, 16, 17, 31, 64, 65, 131089}) {
    const Bytes src = test::RandomValues<std::uint8_t>(length, 1);
    for (auto* copy : {PIX_ALL_TWINS(CopyBytes), CopyBytesForInt32_Ssse3, CopyBytesStreaming_Avx,
                       CopyBytes_X87, CopyPastCache}) {
      EXPECT_TRUE(WritesExactly(src, [&](void* dst) { return copy(src.data(), dst, length); }));
    }
  }
}

// Runs the given kernels over several counts. FillPastCache takes the element as bytes and the
// length in bytes, not in elements, so it is called separately.
template <class T>
void ExpectFills(T value, std::initializer_list<void* (*)(T, void*, int)> fills) {
  for (int count : {1, 2, 3, 7, 8, 17, 100}) {
    const Bytes expected = Repeated(value, count);
    for (auto* fill : fills) {
      EXPECT_TRUE(WritesExactly(expected, [&](void* dst) { return fill(value, dst, count); }));
    }
    EXPECT_TRUE(WritesExactly(expected, [&](void* dst) {
      return FillPastCache(std::as_bytes(std::span(&value, 1)), dst, expected.size());
    }));
  }
}

TEST(Fill, KernelsRepeatTheElementAtAnyAlignment) {
  ExpectFills<std::uint8_t>(0x5A, {FillInt8_Avx});
  ExpectFills<std::int16_t>(0x0102, {PIX_ALL_TWINS(FillInt16)});
  // The bytes of the wider values differ from one another, so a pattern that starts at the wrong
  // byte at an odd address is noticed.
  ExpectFills<std::int32_t>(0x01020304, {PIX_ALL_TWINS(FillInt32), FillInt32Streaming_Avx});
  ExpectFills<std::int64_t>(0x0102030405060708, {PIX_ALL_TWINS(FillInt64)});
  ExpectFills<Int128>({0x0102030405060708, 0x1112131415161718}, {PIX_ALL_TWINS(FillInt128)});
  EXPECT_TRUE(WritesExactly(Bytes(37), [](void* dst) { return FillZero_Avx(dst, 37); }));
}

// The rules look only at where an address lies between two 16-byte boundaries.
const void* Address(std::uintptr_t offset) { return reinterpret_cast<const void*>(4096 + offset); }

constexpr std::uint8_t k512KiB = 0x43;
constexpr std::uint8_t k8MiB = 0xE4;

TEST(Streaming, EachCopyRuleStartsAtItsOwnLength) {
  // firstStreamed is the shortest length that streams, so each row is tried at that length and one
  // byte below it.
  const struct {
    CopyRule* streams;
    std::uint8_t cache;
    int srcOffset, dstOffset;
    std::size_t firstStreamed;
  } cases[] = {
      {CopyStreams, k8MiB, 0, 0, 4 * MiB},
      {CopyStreams, k8MiB, 1, 1, 4 * MiB + 15},
      {CopyStreams, k512KiB, 0, 0, 256 * KiB},
      {CopyStreams_Ssse3, k8MiB, 0, 0, 4 * MiB + 1},
      {CopyStreams_Sse41, k8MiB, 0, 4, 4 * MiB + 12},
      {CopyStreams_Sse41, k512KiB, 0, 0, 1 * MiB},
      {CopyStreams_Avx, k8MiB, 0, 3, 8 * MiB + 1},
      {CopyStreams_Avx, k512KiB, 0, 0, 1 * MiB + 1},
  };
  for (const auto& [streams, cache, srcOffset, dstOffset, length] : cases) {
    SCOPED_TRACE(length);
    const void* src = Address(srcOffset);
    const void* dst = Address(dstOffset);
    EXPECT_FALSE(streams(src, dst, length - 1, WithDescriptor(cache)));
    EXPECT_TRUE(streams(src, dst, length, WithDescriptor(cache)));
    // On another vendor's processor even the longest copy is not streamed.
    EXPECT_FALSE(streams(src, dst, INT32_MAX, WithDescriptor(cache).OfAnotherVendor()));
    EXPECT_FALSE(streams(src, dst, INT32_MAX, WithDescriptor(0x2C)));
  }
  // The row above with a source at 0 and a target at 4 streams from 4 MiB + 12, but with both at 4
  // not even 64 MiB is enough.
  EXPECT_FALSE(CopyStreams_Sse41(Address(4), Address(4), 64 * MiB, WithDescriptor(k8MiB)));
}

TEST(Streaming, EachFillRuleStartsAtItsOwnLength) {
  const struct {
    FillRule* streams;
    std::uint8_t cache;
    int offset;
    std::size_t elementSize, firstStreamed;
  } cases[] = {
      {FillStreams, k8MiB, 0, 4, 8 * MiB + 4},     {FillStreams, k8MiB, 4, 4, 8 * MiB + 16},
      {FillStreams, k512KiB, 0, 4, 1 * MiB + 4},   {FillStreams, k512KiB, 4, 8, 1 * MiB + 16},
      {FillStreams_Avx, k8MiB, 4, 4, 8 * MiB + 4}, {FillStreams_Avx, k512KiB, 0, 4, 2 * MiB + 4},
  };
  for (const auto& [streams, cache, offset, size, length] : cases) {
    SCOPED_TRACE(length);
    // Fills grow by whole elements, so the next shorter length is one element less, not one byte.
    EXPECT_FALSE(streams(Address(offset), length - size, size, WithDescriptor(cache)));
    EXPECT_TRUE(streams(Address(offset), length, size, WithDescriptor(cache)));
    // An address that is not a multiple of the element size is not streamed, however long the
    // fill.
    EXPECT_FALSE(streams(Address(offset + 1), 64 * MiB, size, WithDescriptor(cache)));
    EXPECT_FALSE(streams(Address(offset), 64 * MiB, size, WithDescriptor(cache).OfAnotherVendor()));
  }
}

// A null pointer with a count of 0 breaks both rules, and the pointer's error must win. The bad
// counts aim at the last element, which has to be 0 at the end, so a stray write would show.
template <class T>
void ExpectCheckedSets(T value, std::initializer_list<PixStatus (*)(T, T*, int)> sets) {
  for (auto* set : sets) {
    std::vector<T> array(4);
    EXPECT_EQ(set(value, nullptr, 0), PixStatusNullPointer);
    EXPECT_EQ(set(value, &array[3], 0), PixStatusBadSize);
    EXPECT_EQ(set(value, &array[3], -1), PixStatusBadSize);
    EXPECT_EQ(set(value, array.data(), 3), PixStatusOk);
    EXPECT_EQ(array, (std::vector<T>{value, value, value, 0}));
  }
}

TEST(Checked, SetsTestThePointerAndThenTheCount) {
  ExpectCheckedSets<std::int32_t>(0x01020304, {PIX_ALL_TWINS(SetInt32Checked)});
  ExpectCheckedSets<float>(0.1f, {PIX_ALL_TWINS(SetFloat32Checked)});
  ExpectCheckedSets<double>(0.1, {PIX_ALL_TWINS(SetFloat64Checked)});
}

// Like ExpectCheckedSets, but either pointer may be null. The fourth element of the target stays 0
// both after the refused calls and after a copy of three.
template <class T>
void ExpectCheckedTransfer(auto* transfer) {
  const T src[] = {1, 2, 3, 4};
  std::vector<T> dst(4);
  EXPECT_EQ(transfer(nullptr, dst.data(), 0), PixStatusNullPointer);
  EXPECT_EQ(transfer(src, nullptr, 0), PixStatusNullPointer);
  EXPECT_EQ(transfer(src, &dst[3], 0), PixStatusBadSize);
  EXPECT_EQ(transfer(src, &dst[3], -1), PixStatusBadSize);
  EXPECT_EQ(transfer(src, dst.data(), 3), PixStatusOk);
  EXPECT_EQ(dst, (std::vector<T>{1, 2, 3, 0}));
}

TEST(Checked, CopiesAndMovesTestThePointersAndThenTheCount) {
  ExpectCheckedTransfer<std::uint8_t>(PixCopy8u);
  // The table's entries must behave exactly like the public function.
  for (auto* copy : CopyDispatchTable) ExpectCheckedTransfer<std::uint8_t>(copy);
  for (auto* move : {PIX_ALL_TWINS(MoveInt16Checked)}) ExpectCheckedTransfer<std::int16_t>(move);
  for (auto* transfer :
       {PIX_ALL_TWINS(MoveInt32Checked), PIX_ALL_TWINS(CopyInt32Checked), CopyInt32Checked_X87}) {
    ExpectCheckedTransfer<std::int32_t>(transfer);
  }
}

TEST(Checked, MovesMayOverlapInEitherDirection) {
  std::vector<std::int32_t> original(103);
  std::iota(original.begin(), original.end(), 0);
  // Shifts 100 of 103 elements down by three, up by three and onto themselves. A plain forward
  // copy would overwrite its own source in the second case.
  for (const auto& [from, to] : {std::pair{3, 0}, {0, 3}, {2, 2}}) {
    std::vector actual = original, expected = original;
    // Copies out of the untouched original, so the expected result does not depend on overlap.
    std::copy_n(&original[from], 100, &expected[to]);
    EXPECT_EQ(MoveInt32Checked(&actual[from], &actual[to], 100), PixStatusOk);
    EXPECT_EQ(actual, expected);
  }
}

}  // namespace
}  // namespace pix
