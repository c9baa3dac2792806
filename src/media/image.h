// BGRA pictures with top-down rows: Image owns its pixels, the views only point at some.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

#include "imaging/core/allocator.h"
#include "media/box.h"

namespace morvane {

// 0xAARRGGBB, which in memory is blue, green, red, alpha.
using Pixel = std::uint32_t;
inline constexpr int kBytesPerPixel = sizeof(Pixel);

// A block from PixMalloc.
using AlignedBytes = pix::AlignedArray<std::uint8_t>;

template <class PixelType>
struct BasicImageView {
  using Byte = std::conditional_t<std::is_const_v<PixelType>, const std::uint8_t, std::uint8_t>;

  PixelType* pixels = nullptr;
  Size size;
  int rowPixels = size.width;  // From one row to the next; more than the width in a part.

  Byte* bytes() const { return reinterpret_cast<Byte*>(pixels); }
  int step() const { return rowPixels * kBytesPerPixel; }
  std::span<PixelType> Row(int y) const {
    return {pixels + std::ptrdiff_t{y} * rowPixels, static_cast<std::size_t>(size.width)};
  }

  // `box` must lie inside the view.
  BasicImageView Part(const Box& box) const {
    return {pixels + std::ptrdiff_t{box.y} * rowPixels + box.x, box.size(), rowPixels};
  }

  operator BasicImageView<const Pixel>() const requires(!std::is_const_v<PixelType>) {
    return {pixels, size, rowPixels};
  }
};
using ImageView = BasicImageView<Pixel>;
using ConstImageView = BasicImageView<const Pixel>;

// A picture with packed rows, or none.
class Image {
 public:
  // Gives the image this size. A new block is black; one of the right length is kept as it is.
  // False, leaving no picture, when the size is empty or too large or memory is short.
  bool Allocate(Size size);
  void Release() { block_.reset(); }

  explicit operator bool() const { return block_ != nullptr; }
  Size size() const { return block_ ? size_ : Size{}; }
  int byteCount() const { return size().width * size().height * kBytesPerPixel; }
  std::uint8_t* bytes() { return block_.get(); }
  const std::uint8_t* bytes() const { return block_.get(); }
  ImageView view() { return {reinterpret_cast<Pixel*>(bytes()), size()}; }
  ConstImageView view() const { return {reinterpret_cast<const Pixel*>(bytes()), size()}; }

 private:
  AlignedBytes block_;
  Size size_;
};

// Copies `source` over `target`, which has the same size.
void CopyImage(ConstImageView source, ImageView target);

// Sets the pixels of `box` that lie inside the image.
void FillBox(ImageView image, const Box& box, Pixel colour);

// Sets every byte to 0.
void ClearImage(ImageView image);
void ClearAround(ImageView image, const Box& kept);

}  // namespace morvane
