/*
 * Turns and mirrors pictures by moving their pixels. Flips and the half turn work within the
 * picture's own block, while a quarter turn needs a second block and can fail when memory is
 * short. A quarter turn is a transposition followed by one flip, and the choice of flip sets its
 * direction.
 */
#include "media/turn.h"

#include <algorithm>
#include <utility>

namespace morvane {
namespace {

bool Transpose(Image& image) {
  Image transposed;
  if (!transposed.Allocate(image.size().Transposed())) return false;
  const ConstImageView source = image.view();
  const ImageView target = transposed.view();
  for (int y = 0; y < target.size.height; ++y) {
    for (int x = 0; x < target.size.width; ++x) target.Row(y)[x] = source.Row(x)[y];
  }
  // The picture is replaced only once the new one is complete, so a failed allocation leaves it
  // untouched.
  image = std::move(transposed);
  return true;
}

}  // namespace

void MirrorRows(ImageView image) {
  for (int y = 0; y < image.size.height; ++y) std::ranges::reverse(image.Row(y));
}

void FlipRows(ImageView image) {
  for (int top = 0, bottom = image.size.height - 1; top < bottom; ++top, --bottom) {
    std::ranges::swap_ranges(image.Row(top), image.Row(bottom));
  }
}

void Rotate180(ImageView image) {
  MirrorRows(image);
  FlipRows(image);
}

bool TurnImage(Image& image, int angle) {
  if (angle == 180) Rotate180(image.view());
  if (angle != 90 && angle != 270) return true;

  if (!Transpose(image)) return false;
  // Transposing puts the top right pixel at the bottom left; reversing the row order then brings
  // it to the top left, which makes a left turn.
  if (angle == 90) {
    FlipRows(image.view());
  } else {
    MirrorRows(image.view());
  }
  return true;
}

bool TurnAndFlip(Image& image, const Orientation& orientation) {
  // The flips below are applied even when the turn failed.
  const bool turned = TurnImage(image, orientation.angle);
  if (orientation.flipHorizontal) MirrorRows(image.view());
  if (orientation.flipVertical) FlipRows(image.view());
  return turned;
}

}  // namespace morvane
