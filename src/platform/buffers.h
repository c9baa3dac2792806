// Buffer sizes that come from a host's records: checked, and a bad one reported as null.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>

#include "platform/resources.h"

namespace morvane {

using HeapBytes = std::unique_ptr<std::uint8_t[], ReleaseWith<std::free>>;

// The imaging library counts bytes in an int.
constexpr std::int64_t kLargestBuffer = std::numeric_limits<int>::max();

// The bytes of a BGRA frame. None when a side is not positive or the frame is too large.
constexpr std::optional<int> FrameBytes(int width, int height) {
  constexpr int kPixelBytes = 4;
  const std::int64_t pixels = std::int64_t{width} * height;
  if (width <= 0 || height <= 0 || pixels > kLargestBuffer / kPixelBytes) return std::nullopt;
  return static_cast<int>(pixels * kPixelBytes);
}

// Zero-filled. Null when the size is not positive, is too large or cannot be had.
inline HeapBytes AllocateBytes(std::int64_t size) {
  if (size <= 0 || size > kLargestBuffer) return nullptr;
  return HeapBytes(static_cast<std::uint8_t*>(std::calloc(static_cast<std::size_t>(size), 1)));
}

}  // namespace morvane
