// How the elements of a pixel lie in memory, as types for the kernel templates.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace pix {

template <int Channels, int Stride, int Planes>
struct PixelLayout {
  static constexpr int kChannels = Channels;  // elements of a pixel that are read and written
  static constexpr int kStride = Stride;      // elements from one pixel to the next
  static constexpr int kPlanes = Planes;
};

using C1 = PixelLayout<1, 1, 1>;
using C3 = PixelLayout<3, 3, 1>;
using AC4 = PixelLayout<3, 4, 1>;  // the fourth element is left alone
using C4 = PixelLayout<4, 4, 1>;
using P3 = PixelLayout<1, 1, 3>;
using P4 = PixelLayout<1, 1, 4>;

// Calls visit(index) for every channel of `length` pixels. No call may depend on another.
template <class Layout, class Visit>
[[gnu::always_inline]] inline void ForEachChannel(int length, Visit visit) {
  const std::ptrdiff_t count = std::ptrdiff_t{length} * Layout::kStride;
  std::ptrdiff_t index = 0;
  if constexpr (Layout::kChannels == Layout::kStride) {
    // A loop of fixed length is one that the compiler vectorises.
    constexpr int kChunk = 16;
    for (; index + kChunk <= count; index += kChunk) {
#pragma GCC ivdep
      for (int k = 0; k < kChunk; ++k) visit(index + k);
    }
    for (; index < count; ++index) visit(index);
  } else {
    for (; index < count; index += Layout::kStride) {
      for (int c = 0; c < Layout::kChannels; ++c) visit(index + c);
    }
  }
}

// Steps between rows are in bytes, may be negative, and need not be whole elements.
template <class T>
T* AdvanceBytes(T* pointer, std::ptrdiff_t bytes) {
  using Byte = std::conditional_t<std::is_const_v<T>, const std::uint8_t, std::uint8_t>;
  return reinterpret_cast<T*>(reinterpret_cast<Byte*>(pointer) + bytes);
}

// `alignment` is a power of two.
template <class Integer>
constexpr Integer AlignUp(Integer value, std::type_identity_t<Integer> alignment) {
  return (value + alignment - 1) & ~(alignment - 1);
}

// The bytes from `pointer` up to the next multiple of `alignment`, a power of two; 0 when it is
// one.
inline std::size_t BytesToAlign(const void* pointer, std::size_t alignment) {
  return -reinterpret_cast<std::uintptr_t>(pointer) & (alignment - 1);
}

}  // namespace pix
