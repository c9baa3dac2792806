// Fills, moves and copies that check their arguments: the pointers first, then the count.
#pragma once

#include <bit>
#include <cstdint>

#include "imaging/core/builds.h"
#include "imaging/core/copy.h"
#include "imaging/core/fill.h"
#include "imaging/imaging.h"

namespace pix {

// Fill takes a value as the integer of its size, Bits.
template <class T, class Bits, auto& Fill>
PixStatus CheckedSet(T value, T* dst, int count) {
  // A null pointer wins over a bad count when both are wrong.
  if (!dst) return PixStatusNullPointer;
  if (count <= 0) return PixStatusBadSize;
  // The cast keeps the bits and does not convert the number: 1.0f is filled as 0x3F800000.
  Fill(std::bit_cast<Bits>(value), dst, count);
  return PixStatusOk;
}

// A copy or move of `count` elements of type T, or of any type of its size.
template <class T, auto& Transfer, class Pointee = void>
PixStatus CheckedTransfer(const Pointee* src, Pointee* dst, int count) {
  if (!src || !dst) return PixStatusNullPointer;
  // The count must be known to be positive before the multiplication below, which is done in
  // std::size_t: -1 would become an enormous length. A count of 3 with 4-byte elements gives 12
  // bytes.
  if (count <= 0) return PixStatusBadSize;
  Transfer(src, dst, count * sizeof(T));
  return PixStatusOk;
}

// Three builds share one function. The AVX build differs only in its fill, which has its own rule
// for when to bypass the cache.
PIX_NAME(SetInt32Checked, CheckedSet<std::int32_t, std::int32_t, FillInt32>);
PIX_NAME(SetInt32Checked_Ssse3, SetInt32Checked);
PIX_NAME(SetInt32Checked_Sse41, SetInt32Checked);
PIX_NAME(SetInt32Checked_Avx, CheckedSet<std::int32_t, std::int32_t, FillInt32Streaming_Avx>);

// Floats go through the same 32-bit integer fills as SetInt32Checked.
PIX_NAME(SetFloat32Checked, CheckedSet<float, std::int32_t, FillInt32>);
PIX_NAME(SetFloat32Checked_Ssse3, SetFloat32Checked);
PIX_NAME(SetFloat32Checked_Sse41, SetFloat32Checked);
PIX_NAME(SetFloat32Checked_Avx, CheckedSet<float, std::int32_t, FillInt32Streaming_Avx>);

PIX_KERNEL(SetFloat64Checked, CheckedSet, double, std::int64_t, FillInt64);

// Moves accept overlapping ranges, which the copies below do not.
PIX_KERNEL(MoveInt32Checked, CheckedTransfer, std::int32_t, MoveBytes);
PIX_KERNEL(MoveInt16Checked, CheckedTransfer, std::int16_t, MoveBytes);

PIX_NAME(CopyInt32Checked, CheckedTransfer<std::int32_t, CopyBytes>);
// This build picks another kernel for 32-bit elements than PixCopy8u_Ssse3 does for bytes, so the
// two may switch to streaming under different rules.
PIX_NAME(CopyInt32Checked_Ssse3, CheckedTransfer<std::int32_t, CopyBytesForInt32_Ssse3>);
PIX_NAME(CopyInt32Checked_Sse41, CheckedTransfer<std::int32_t, CopyBytes_Sse41>);
PIX_NAME(CopyInt32Checked_Avx, CheckedTransfer<std::int32_t, CopyBytesStreaming_Avx>);
PIX_NAME(CopyInt32Checked_X87, CheckedTransfer<std::int32_t, CopyBytes_X87>);

// Naming the pointee type gives these twins typed byte pointers instead of void, the signature
// that PixCopy8u calls through the table. All four must have the same signature to share it.
PIX_NAME(PixCopy8u_Sse2, CheckedTransfer<std::uint8_t, CopyBytes, std::uint8_t>);
PIX_NAME(PixCopy8u_Ssse3, CheckedTransfer<std::uint8_t, CopyBytes_Ssse3, std::uint8_t>);
PIX_NAME(PixCopy8u_Sse41, CheckedTransfer<std::uint8_t, CopyBytes_Sse41, std::uint8_t>);
PIX_NAME(PixCopy8u_Avx, CheckedTransfer<std::uint8_t, CopyBytesStreaming_Avx, std::uint8_t>);
inline constexpr auto CopyDispatchTable =
    MakeDispatchTable(PixCopy8u_Sse2, PixCopy8u_Ssse3, PixCopy8u_Sse41, PixCopy8u_Avx);

}  // namespace pix
