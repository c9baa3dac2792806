// Small BGRA pictures for tests.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <vector>

#include "imaging/core/allocator.h"
#include "media/image.h"

namespace morvane::test {

inline constexpr Pixel kBlack = 0xFF000000;
inline constexpr Pixel kWhite = 0xFFFFFFFF;
inline constexpr Pixel kRed = 0xFFFF0000;
inline constexpr Pixel kGreen = 0xFF00FF00;
inline constexpr Pixel kBlue = 0xFF0000FF;
inline constexpr Pixel kYellow = 0xFFFFFF00;

// `pixels` runs row by row from the top. The copy writes as many values as the vector holds, so
// there must be no more than width * height of them.
inline Image MakeImage(Size size, const std::vector<Pixel>& pixels) {
  Image image;
  image.Allocate(size);
  std::ranges::copy(pixels, image.view().pixels);
  return image;
}

inline Image FilledImage(Size size, Pixel colour) {
  return MakeImage(size, std::vector(static_cast<std::size_t>(size.width * size.height), colour));
}

// Red and green above blue and yellow.
inline Image Quadrants(Size size) {
  // The boxes overlap, so their order matters: green takes the top half, blue the left half
  // including some green, and red then covers the top left. Halves round down, so at 5x5 red is
  // 2x2 and yellow 3x3.
  Image image = FilledImage(size, kYellow);
  FillBox(image.view(), {0, 0, size.width, size.height / 2}, kGreen);
  FillBox(image.view(), {0, 0, size.width / 2, size.height}, kBlue);
  FillBox(image.view(), {0, 0, size.width / 2, size.height / 2}, kRed);
  return image;
}

inline std::vector<Pixel> PixelsOf(ConstImageView image) {
  std::vector<Pixel> pixels;
  for (int y = 0; y < image.size.height; ++y) {
    pixels.insert(pixels.end(), image.Row(y).begin(), image.Row(y).end());
  }
  return pixels;
}

// Whether red, green and blue are each within `tolerance`; alpha does not count.
inline bool SameColour(Pixel first, Pixel second, int tolerance = 3) {
  // The shifts pick out blue, green and red. Each byte becomes an int before the subtraction, so
  // that the difference can be negative.
  return std::ranges::all_of(std::initializer_list<int>{0, 8, 16}, [&](int shift) {
    const int difference = int(first >> shift & 0xFF) - int(second >> shift & 0xFF);
    return std::abs(difference) <= tolerance;
  });
}

// The smallest box around the pixels that `matches` accepts; empty when there are none.
template <class Predicate>
Box BoundsWhere(ConstImageView image, Predicate matches) {
  // The corners start inside out, so the first match sets both of them, and last.x stays -1 if
  // nothing matches.
  Point first = {image.size.width, image.size.height};
  Point last = {-1, -1};
  for (int y = 0; y < image.size.height; ++y) {
    for (int x = 0; x < image.size.width; ++x) {
      if (!matches(image.Row(y)[x])) continue;
      first = {std::min(first.x, x), std::min(first.y, y)};
      last = {std::max(last.x, x), std::max(last.y, y)};
    }
  }
  // Both corners are inside the box, hence the 1: matches from x = 3 to x = 5 give a width of 3.
  return last.x < 0 ? Box{} : Box{first.x, first.y, last.x - first.x + 1, last.y - first.y + 1};
}

// Uses the default tolerance of SameColour, so pixels up to 3 off in a channel still count,
// whatever their alpha.
inline Box BoundsOf(ConstImageView image, Pixel colour) {
  return BoundsWhere(image, [colour](Pixel pixel) { return SameColour(pixel, colour); });
}

// Makes the imaging allocator refuse every request while it exists.
class OutOfMemory {
 public:
  OutOfMemory() {
    // The count is static because the lambda captures nothing. It starts again with each object
    // and can still be read after the object is gone.
    refusals = 0;
    pix::PixMemoryFunctions.allocate = [](std::size_t) -> void* {
      ++refusals;
      return nullptr;
    };
  }
  ~OutOfMemory() { pix::PixMemoryFunctions = saved_; }

  static inline int refusals = 0;

 private:
  // Initialised before the constructor's body runs, so it holds the functions as they were before
  // the refusing one went in.
  pix::MemoryFunctions saved_ = pix::PixMemoryFunctions;
};

}  // namespace morvane::test

namespace morvane {

// Stands in the namespace of Box, because GoogleTest finds PrintTo by argument-dependent lookup.
inline void PrintTo(const Box& box, std::ostream* out) {
  *out << "(" << box.x << ", " << box.y << ", " << box.width << ", " << box.height << ")";
}

inline void PrintTo(const Size& size, std::ostream* out) {
  *out << size.width << "x" << size.height;
}

}  // namespace morvane
