// One way to address the channels of an image, whether they are interleaved or planar.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "imaging/warp/pixel_format.h"

namespace pix {

// The first pixel of one plane of a planar image argument.
inline void* PlaneOf(const void* image, int plane) {
  return static_cast<void* const*>(image)[plane];
}

// T is const for a source. Steps are in bytes and need not be whole elements, so elements are
// moved with memcpy.
template <class T>
class ImageView {
  using Element = std::remove_const_t<T>;
  using Byte = std::conditional_t<std::is_const_v<T>, const std::uint8_t, std::uint8_t>;
  using Argument = std::conditional_t<std::is_const_v<T>, const void*, void*>;

 public:
  ImageView(Argument image, int step, ChannelLayout layout) : layout_(layout), step_(step) {
    for (int c = 0; c < layout.channels; ++c) {
      origins_[c] = layout.planar ? static_cast<Byte*>(PlaneOf(image, c))
                                  : static_cast<Byte*>(image) + c * sizeof(T);
    }
  }

  ChannelLayout Layout() const { return layout_; }
  int Channels() const { return layout_.channels; }
  int Step() const { return step_; }

  // The same image with its origin moved.
  ImageView From(int x, int y) const { return FromByte(Distance(x, y)); }
  ImageView FromByte(std::ptrdiff_t distance) const {
    ImageView moved = *this;
    moved.offset_ += distance;
    return moved;
  }

  Byte* Address(int x, int y, int channel) const {
    return origins_[channel] + (offset_ + Distance(x, y));
  }

  Element Load(int x, int y, int channel) const {
    Element value;
    std::memcpy(&value, Address(x, y, channel), sizeof value);
    return value;
  }

  // Stores valueOf(channel) in each channel of pixel x of the first row.
  template <class ValueOf>
  void StorePixel(int x, ValueOf valueOf) const {
    for (int c = 0; c < layout_.channels; ++c) {
      const Element value = valueOf(c);
      std::memcpy(Address(x, 0, c), &value, sizeof value);
    }
  }

 private:
  std::ptrdiff_t Distance(std::ptrdiff_t x, std::ptrdiff_t y) const {
    return y * step_ + x * layout_.stride * std::ptrdiff_t{sizeof(T)};
  }

  std::array<Byte*, 4> origins_{};
  std::ptrdiff_t offset_ = 0;
  ChannelLayout layout_;
  int step_;
};

}  // namespace pix
