// Test images in any of the 24 formats of rotation and warp, and the models they are held against.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "imaging/warp/pixel_format.h"
#include "support/test_image.h"

namespace test {

inline std::vector<pix::PixFormatCode> WarpFormats(int lastClass = pix::PixClass64f) {
  std::vector<pix::PixFormatCode> formats;
  for (int elementClass = 0; elementClass <= lastClass; elementClass += 8) {
    for (int layout = 0; layout < 6; ++layout) formats.push_back(elementClass + layout);
  }
  return formats;
}

// The format is a value, so one loop tests them all. Each plane owns exactly the bytes that its
// size and step promise. Padding counts bytes, so a step need not be whole elements.
class WarpImage {
 public:
  // Pixels start as noise over the whole range; equal seeds give equal images.
  WarpImage(pix::PixFormatCode format, PixSize size, RowLayout rows = {}, unsigned seed = 1)
      : format_(format), size_(size) {
    for (int plane = 0; plane < kPlanes[format % 8]; ++plane) {
      planes_.emplace_back(size, PixelBytes(), rows, seed * 4 + plane);
    }
    if (!IsInteger()) {
      const auto noise = RandomValues<double>(size.width * size.height * 4, seed);
      Paint([&](int x, int y, int c) { return noise[(y * size.width + x) * 4 + c]; });
    }
  }

  pix::PixFormatCode Format() const { return format_; }
  PixSize Size() const { return size_; }
  PixRect Whole() const { return {0, 0, size_.width, size_.height}; }
  int Step() const { return planes_[0].Step(); }
  bool IsPlanar() const { return planes_.size() > 1; }
  bool IsInteger() const { return ElementBytes() <= 2; }
  int ElementBytes() const { return std::array{1, 4, 2, 8}[format_ / 8]; }
  int Stride() const { return kStrides[format_ % 8]; }
  int Channels() const { return std::array{1, 3, 3, 3, 4, 4}[format_ % 8]; }
  double Highest() const { return std::array{255, 1, 65535, 1}[format_ / 8]; }

  // What a kernel takes for the image that starts at (x, y).
  void* Argument(int x = 0, int y = 0) {
    for (std::size_t i = 0; i < planes_.size(); ++i) origins_[i] = &planes_[i].At(x, y);
    return IsPlanar() ? origins_.data() : origins_[0];
  }

  double At(int x, int y, int channel = 0) const {
    return WithElementType([&](auto element) {
      std::memcpy(&element, Address(x, y, channel), sizeof element);
      return static_cast<double>(element);
    });
  }

  void Set(int x, int y, int channel, double value) {
    WithElementType([&](auto element) {
      element = static_cast<decltype(element)>(value);
      std::memcpy(Address(x, y, channel), &element, sizeof element);
      return value;
    });
  }

  // Stores value(x, y, channel) everywhere, the fourth element of AC4 included.
  void Paint(const std::function<double(int, int, int)>& value) {
    for (int y = 0; y < size_.height; ++y) {
      for (int x = 0; x < size_.width; ++x) {
        for (int c = 0; c < std::max(Channels(), Stride()); ++c) Set(x, y, c, value(x, y, c));
      }
    }
  }

  // Byte for byte, padding included.
  friend bool operator==(const WarpImage& a, const WarpImage& b) {
    return std::ranges::equal(a.planes_, b.planes_, {}, &Plane::Elements, &Plane::Elements);
  }

 private:
  using Plane = Image<std::uint8_t>;
  static constexpr std::array kPlanes{1, 1, 1, 3, 1, 4};
  static constexpr std::array kStrides{1, 3, 4, 1, 4, 1};

  int PixelBytes() const { return Stride() * ElementBytes(); }

  std::uint8_t* Address(int x, int y, int channel) const {
    auto& plane = const_cast<Plane&>(planes_[IsPlanar() ? channel : 0]);
    return &plane.At(x, y, IsPlanar() ? 0 : channel * ElementBytes());
  }

  template <class Use>
  double WithElementType(Use use) const {
    if (ElementBytes() == 1) return use(std::uint8_t{});
    if (ElementBytes() == 2) return use(std::uint16_t{});
    return ElementBytes() == 4 ? use(float{}) : use(double{});
  }

  pix::PixFormatCode format_;
  PixSize size_;
  std::vector<Plane> planes_;
  std::array<void*, 4> origins_{};
};

// What a model says of one destination pixel: that it is left alone, that it may hold anything, or
// which source point it shows.
struct Expectation {
  enum { kUntouched, kAnything, kSampled } kind = kUntouched;
  double x = 0;
  double y = 0;
};
inline Expectation Sampled(double x, double y) { return {Expectation::kSampled, x, y}; }

// One channel of the source at a point, from the textbook formula of an interpolation.
inline double Interpolate(const WarpImage& src, int mode, double x, double y, int channel) {
  struct Taps {
    int first;
    std::vector<double> weights;
  };
  const auto tapsOf = [mode](double at, int size) -> Taps {
    const int before = static_cast<int>(std::floor(at));
    if (mode == InterpNearest) return {static_cast<int>(std::lround(at)), {1}};
    if (mode == InterpLinear) return {before, {1 - (at - before), at - before}};
    // Lagrange keeps its window inside the image; Catmull-Rom repeats the edge.
    Taps taps{mode == InterpCatmullRom ? before - 1 : std::clamp(before - 1, 0, size - 4), {}};
    for (int k = 0; k < 4; ++k) {
      double lagrange = 1;
      for (int j = 0; j < 4; ++j) lagrange *= j == k ? 1 : (at - taps.first - j) / (k - j);
      const double d = std::abs(at - taps.first - k);
      const double catmullRom =
          d < 1 ? 1.5 * d * d * d - 2.5 * d * d + 1 : -0.5 * d * d * d + 2.5 * d * d - 4 * d + 2;
      taps.weights.push_back(mode == InterpCatmullRom ? catmullRom : lagrange);
    }
    return taps;
  };

  const auto [width, height] = src.Size();
  const Taps columns = tapsOf(x, width);
  const Taps rows = tapsOf(y, height);
  double sum = 0;
  for (int j = 0; j < std::ssize(rows.weights); ++j) {
    for (int i = 0; i < std::ssize(columns.weights); ++i) {
      sum += rows.weights[j] * columns.weights[i] *
             src.At(std::clamp(columns.first + i, 0, width - 1),
                    std::clamp(rows.first + j, 0, height - 1), channel);
    }
  }
  return src.IsInteger() ? std::clamp(sum, 0.0, src.Highest()) : sum;
}

// How far from Interpolate a kernel's arithmetic may take it.
inline double ToleranceOf(const WarpImage& image, int mode) {
  if (mode == InterpNearest) return 0;
  if (image.ElementBytes() == 1 && mode == InterpCubicLagrange) return 2;
  if (image.IsInteger()) return 1;
  return image.ElementBytes() == 4 ? 1e-5 : 1e-12;
}

// Whether `actual` holds what expect(x, y) says, and every other byte is as it was `before`.
inline testing::AssertionResult ShowsSource(const WarpImage& actual, WarpImage before,
                                            const WarpImage& src, int mode,
                                            const std::function<Expectation(int, int)>& expect) {
  for (int y = 0; y < actual.Size().height; ++y) {
    for (int x = 0; x < actual.Size().width; ++x) {
      const Expectation pixel = expect(x, y);
      if (pixel.kind == Expectation::kUntouched) continue;
      for (int c = 0; c < actual.Channels(); ++c) {
        const double value = actual.At(x, y, c);
        before.Set(x, y, c, value);
        if (pixel.kind == Expectation::kAnything) continue;
        const double model = Interpolate(src, mode, pixel.x, pixel.y, c);
        if (!(std::abs(value - model) <= ToleranceOf(src, mode))) {
          return testing::AssertionFailure() << "(" << x << ", " << y << ") channel " << c << " is "
                                             << value << ", not " << model;
        }
      }
    }
  }
  if (actual == before) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "something was written that should have been left alone";
}

inline bool Contains(PixRect rect, double x, double y, double margin = 0) {
  return x >= rect.x - margin && x <= rect.x + (rect.width - 1.0) + margin &&
         y >= rect.y - margin && y <= rect.y + (rect.height - 1.0) + margin;
}

}  // namespace test
