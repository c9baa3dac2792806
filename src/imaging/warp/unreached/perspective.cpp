#include "imaging/warp/unreached/perspective.h"

namespace pix {
namespace {

// A point before the division by w.
struct Homogeneous {
  double w;
  double x;
  double y;

  friend Homogeneous operator+(Homogeneous p, Homogeneous q) {
    return {p.w + q.w, p.x + q.x, p.y + q.y};
  }
};

}  // namespace

void WarpPerspectiveSpanCoords(float* coords, int count, double a, double b, double c, double d,
                               double e, double f) {
  const auto store = [=](int i, Homogeneous point, double reciprocal) {
    coords[i] = static_cast<float>(reciprocal * point.x);
    coords[count + i] = static_cast<float>(reciprocal * point.y);
  };

  const Homogeneous step{b, d, f};
  const Homogeneous twoSteps = step + step;
  Homogeneous even{a, c, e};
  Homogeneous odd = even + step;
  int i = 0;
  for (; count - i >= 2; i += 2) {
    // One division serves both points.
    const double shared = 1 / (even.w * odd.w);
    store(i, even, shared * odd.w);
    store(i + 1, odd, shared * even.w);
    even = even + twoSteps;
    odd = odd + twoSteps;
  }
  if (i < count) store(i, even, 1 / even.w);
}

}  // namespace pix
