// Images for tests. Each owns exactly the elements its size and step promise, so the sanitizers
// see any access beyond them.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <limits>
#include <random>
#include <type_traits>
#include <vector>

#include "imaging/imaging.h"

namespace test {

// The span of the values that tests put into elements: the whole range of an integer type, and
// 0 to 1 for floats.
template <class T>
inline constexpr double kLowest = std::is_integral_v<T> ? std::numeric_limits<T>::lowest() : 0;
template <class T>
inline constexpr double kHighest = std::is_integral_v<T> ? std::numeric_limits<T>::max() : 1;

// The same values on every target, which the standard distributions do not promise.
template <class T>
std::vector<T> RandomValues(std::size_t count, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<T> values(count);
  for (T& value : values) {
    if constexpr (std::is_integral_v<T>) {
      value = static_cast<T>(random());
    } else {
      value = static_cast<T>(random() / 4294967296.0);
    }
  }
  return values;
}

struct RowLayout {
  int padding = 0;        // elements between one row and the next
  bool bottomUp = false;  // a negative step
};

template <class T>
class Image {
 public:
  // Pixels and padding start as noise; equal seeds give equal images.
  Image(PixSize size, int pixelStride, RowLayout rows = {}, unsigned seed = 1)
      : size_(size), pixelStride_(pixelStride) {
    const int pitch = size.width * pixelStride + rows.padding;
    step_ = rows.bottomUp ? -pitch : pitch;
    origin_ = rows.bottomUp ? pitch * (size.height - 1) : 0;
    elements_ = RandomValues<T>(pitch * size.height - rows.padding, seed);
  }

  PixSize Size() const { return size_; }
  PixRect Whole() const { return {0, 0, size_.width, size_.height}; }
  int PixelStride() const { return pixelStride_; }
  int Step() const { return step_; }
  int ByteStep() const { return step_ * static_cast<int>(sizeof(T)); }

  T* Origin() { return elements_.data() + origin_; }
  const T* Origin() const { return elements_.data() + origin_; }
  T& At(int x, int y, int channel = 0) { return Origin()[y * step_ + x * pixelStride_ + channel]; }
  T At(int x, int y, int channel = 0) const {
    return Origin()[y * step_ + x * pixelStride_ + channel];
  }

  // Every element, padding included, in memory order.
  const std::vector<T>& Elements() const { return elements_; }

  // Stores value(x, y, channel) in the first `channels` elements of each pixel of `area`.
  template <class Value>
  void Paint(PixRect area, int channels, Value value) {
    for (int y = area.y; y < area.y + area.height; ++y) {
      for (int x = area.x; x < area.x + area.width; ++x) {
        for (int c = 0; c < channels; ++c) At(x, y, c) = static_cast<T>(value(x, y, c));
      }
    }
  }

 private:
  PixSize size_;
  int pixelStride_;
  int step_;
  int origin_;
  std::vector<T> elements_;
};

// Whether the first `channels` elements of each pixel of `area` lie within `tolerance` of
// model(x, y, channel), while every other element, padding included, is as it was `before`.
template <class T, class Model>
testing::AssertionResult MatchesModel(const Image<T>& actual, Image<T> before, PixRect area,
                                      int channels, double tolerance, Model model) {
  for (int y = area.y; y < area.y + area.height; ++y) {
    for (int x = area.x; x < area.x + area.width; ++x) {
      for (int c = 0; c < channels; ++c) {
        const double expected = model(x, y, c);
        if (!(std::abs(actual.At(x, y, c) - expected) <= tolerance)) {
          return testing::AssertionFailure() << "(" << x << ", " << y << ") channel " << c << " is "
                                             << +actual.At(x, y, c) << ", not " << expected;
        }
        before.At(x, y, c) = actual.At(x, y, c);
      }
    }
  }
  if (actual.Elements() != before.Elements()) {
    return testing::AssertionFailure() << "an element outside the area was written";
  }
  return testing::AssertionSuccess();
}

}  // namespace test
