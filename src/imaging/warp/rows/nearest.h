// Nearest-neighbour sampling. Pixels are copied bit for bit.
#pragma once

#include <cstring>

#include "imaging/core/rounding.h"
#include "imaging/warp/rows/span_walker.h"

namespace pix {

// Copies source pixel (x, y) to pixel i of a run.
template <class T>
void CopyPixel(const ImageView<const T>& src, int x, int y, const ImageView<T>& dst, int i) {
  for (int c = 0; c < dst.Channels(); ++c) {
    std::memcpy(dst.Address(i, 0, c), src.Address(x, y, c), sizeof(T));
  }
}

// Ties go up. The half is added once, to the start of the span.
struct Nearest {
  template <class T>
  static void Fill(WarpSpan<T> span) {
    span.start = span.start + Point{0.5, 0.5};
    span.ForEachPoint([&](int i, Point point) {
      CopyPixel(span.src.pixels, Truncate(point.x), Truncate(point.y), span.dst, i);
    });
  }
};

// Ties go up, and the half is added to each point.
inline int RoundHalfUp(double coordinate) { return Truncate(coordinate + 0.5); }

template <int (&Round)(double)>
struct NearestBy {
  template <class T>
  static void Fill(const WarpSpan<T>& span) {
    span.ForEachPoint([&](int i, Point point) {
      CopyPixel(span.src.pixels, Round(point.x), Round(point.y), span.dst, i);
    });
  }
};

}  // namespace pix
