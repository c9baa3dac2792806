/*
 * Manages the block behind an Image and copies or fills pixels through views. The fills end in
 * FillBox, which clips to the picture, so callers may pass boxes that are empty or partly outside.
 * CopyImage does not clip and relies on both views having the same size.
 */
#include "media/image.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace morvane {

bool Image::Allocate(Size size) {
  const std::int64_t pixelCount = std::int64_t{size.width} * size.height;
  // The limit keeps the byte count, and with it byteCount(), within an int.
  if (size.IsEmpty() || pixelCount > INT_MAX / kBytesPerPixel) {
    Release();
    return false;
  }
  const int wanted = static_cast<int>(pixelCount) * kBytesPerPixel;
  // Only the length counts: going from 4x2 to 2x4 keeps the 32 bytes and their contents. Without a
  // block byteCount() is 0, which never equals a wanted length.
  if (wanted != byteCount()) {
    Release();  // First, so that two large blocks never have to fit a 32-bit address space.
    block_.reset(static_cast<std::uint8_t*>(PixMalloc(wanted)));
    if (!block_) return false;
    std::memset(block_.get(), 0, wanted);
  }
  size_ = size;
  return true;
}

void CopyImage(ConstImageView source, ImageView target) {
  const int rowBytes = source.size.width * kBytesPerPixel;
  if (source.step() == rowBytes && target.step() == rowBytes) {
    PixCopy8u(source.bytes(), target.bytes(), rowBytes * source.size.height);
    return;
  }
  for (int y = 0; y < source.size.height; ++y) {
    std::ranges::copy(source.Row(y), target.Row(y).begin());
  }
}

void FillBox(ImageView image, const Box& box, Pixel colour) {
  const Box visible = Intersection(Box::Covering(image.size), box);
  if (visible.size().IsEmpty()) return;
  const ImageView part = image.Part(visible);
  for (int y = 0; y < visible.height; ++y) std::ranges::fill(part.Row(y), colour);
}

void ClearImage(ImageView image) { FillBox(image, Box::Covering(image.size), 0); }

void ClearAround(ImageView image, const Box& kept) {
  const auto [width, height] = image.size;
  const int right = kept.x + kept.width;
  const int bottom = kept.y + kept.height;
  // Full-width bands above and below, and the two beside `kept`; one without area is skipped by
  // FillBox.
  FillBox(image, {0, 0, width, kept.y}, 0);
  FillBox(image, {0, kept.y, kept.x, kept.height}, 0);
  FillBox(image, {right, kept.y, width - right, kept.height}, 0);
  FillBox(image, {0, bottom, width, height - bottom}, 0);
}

}  // namespace morvane
