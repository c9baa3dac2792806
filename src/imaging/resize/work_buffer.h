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

// The source offset of each destination column and row; these come first in the buffer.
struct OffsetTables {
  OffsetTables(ResizeWorkBuffer& buffer, int width, int height)
      : columns(buffer.Take<std::int32_t>(width, 16)),
        rows(buffer.Take<std::int32_t>(height, 16)) {}

  std::int32_t* columns;
  std::int32_t* rows;
};

}  // namespace pix
