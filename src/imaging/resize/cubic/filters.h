// The four cubic filters: the weight of a tap as a function of its distance from the sample point.
//
// Each is one polynomial for distances below 1 and another from 1 to 2. The SSE2 build evaluates
// them nested and the AVX build term by term; the grouping decides the last bit of a weight.
#pragma once

#include <cmath>

namespace pix {

// The cubic through four equally spaced samples.
struct LagrangeFilter {
  static double Inner(double x) { return (0.5 * x * x - x - 0.5) * x + 1; }
  static double Outer(double x) { return (-1.0 / 6 * x * x + x - 11.0 / 6) * x + 1; }

  struct Expanded {
    static double Inner(double x) { return 1 + 0.5 * x * x * x - x * x - 0.5 * x; }
    static double Outer(double x) { return 1 + -1.0 / 6 * x * x * x + x * x - 11.0 / 6 * x; }
  };
};

// B = 1, C = 0. It has no negative lobe, so it blurs but never overshoots.
struct BSplineFilter {
  static double Inner(double x) { return (0.5 * x * x - x) * x + 2.0 / 3; }
  static double Outer(double x) { return (-1.0 / 6 * x * x + x) * x + (4.0 / 3 - x - x); }

  struct Expanded {
    static double Inner(double x) { return 0.5 * x * x * x + 2.0 / 3 - x * x; }
    static double Outer(double x) { return -1.0 / 6 * x * x * x + 4.0 / 3 + x * x - (x + x); }
  };
};

// B = 0, C = 0.5.
struct CatmullRomFilter {
  static double Inner(double x) { return (1.5 * x - 2.5) * x * x + 1; }
  static double Outer(double x) { return ((-0.5 * x + 2.5) * x - 4) * x + 2; }

  struct Expanded {
    static double Inner(double x) { return 1 + 1.5 * x * x * x - 2.5 * x * x; }
    static double Outer(double x) { return -0.5 * x * x * x + 2 + 2.5 * x * x - 4 * x; }
  };
};

// B = 0.5, C = 0.3.
struct B05C03Filter {
  static double Inner(double x) { return (0.95 * x - 1.7) * x * x + 5.0 / 6; }
  static double Outer(double x) { return ((-23.0 / 60 * x + 2) * x - 3.4) * x + 28.0 / 15; }

  struct Expanded {
    static double Inner(double x) { return 0.95 * x * x * x + 5.0 / 6 - 1.7 * x * x; }
    static double Outer(double x) {
      return -23.0 / 60 * x * x * x + 28.0 / 15 + 2 * x * x - 3.4 * x;
    }
  };
};

// The weight of a tap at a distance of either sign. A distance that is not a number weighs 1.
template <class Filter>
double CubicWeight(double distance) {
  const double x = std::abs(distance);
  if (x < 1) return Filter::Inner(x);
  if (x < 2) return Filter::Outer(x);
  return x >= 2 ? 0 : 1;
}

}  // namespace pix
