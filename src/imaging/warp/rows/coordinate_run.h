// A run of destination pixels whose source points are listed one by one.
#pragma once

#include "imaging/warp/image_view.h"

namespace pix {

// The source points that are sampled, limits included.
struct PointLimits {
  int xMin;
  int yMin;
  int xMax;
  int yMax;

  // Asked this way round, the answer for NaN is no.
  template <class Real>
  bool Accepts(Real x, Real y) const {
    return x >= static_cast<Real>(xMin) && x <= static_cast<Real>(xMax) &&
           y >= static_cast<Real>(yMin) && y <= static_cast<Real>(yMax);
  }
};

template <class T>
struct CoordinateRun {
  ImageView<const T> src;
  ImageView<T> dst;  // starts at the run's first pixel
  const float* xs;
  const float* ys;
  int count;

  // Calls visit(i, x, y) for each point within the limits.
  template <class Visit>
  void ForEachWithin(PointLimits limits, Visit visit) const {
    for (int i = 0; i < count; ++i) {
      if (limits.Accepts(xs[i], ys[i])) visit(i, xs[i], ys[i]);
    }
  }
};

template <class T>
CoordinateRun<T> MakeRun(const void* src, int srcStep, void* dst, ChannelLayout layout,
                         const float* xs, const float* ys, int count) {
  return {{src, srcStep, layout}, {dst, 0, layout}, xs, ys, count};
}

}  // namespace pix
