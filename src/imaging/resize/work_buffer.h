// Carves the caller's scratch memory into aligned arrays, because no resize allocates.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "imaging/core/layouts.h"

namespace pix {

// The block must be as long as PixResizeGetBufferSize reports; it may have any alignment.
class ResizeWorkBuffer {
 public:
  explicit ResizeWorkBuffer(void* start) : next_(static_cast<std::uint8_t*>(start)) {}

  template <class T>
  T* Take(std::size_t count, std::size_t alignment) {
    std::uint8_t* const start = next_ + BytesToAlign(next_, alignment);
    next_ = start + count * sizeof(T);
    return reinterpret_cast<T*>(start);
  }

  template <class T, std::size_t Rows>
  std::array<T*, Rows> TakeRows(std::size_t countPerRow, std::size_t alignment) {
    std::array<T*, Rows> rows{};
    for (T*& row : rows) {
      row = Take<T>(countPerRow, alignment);
    }
    return rows;
  }

 private:
  std::uint8_t* next_;
};

}  // namespace pix
