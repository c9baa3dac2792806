// The cubic through four samples, in Newton's forward-difference form:
//   x0 + c1 * d1 + c2 * d2 + c3 * d3
// where d1 to d3 are the first to third differences of the samples, and c1 to c3 depend only on the
// fraction past x1. The passes differ in how they group it, and the grouping is part of the result.
#pragma once

#include "imaging/core/rounding.h"

namespace pix {

// ---- The weights at a fraction ----

template <class RealType>
struct WeightsByDivision {
  using Real = RealType;

  explicit WeightsByDivision(Real t) : c1(t + 1), c2((t / 2) * c1), c3(((t - 1) * c2) / 3) {}

  Real c1;
  Real c2;
  Real c3;
};

// One step below the float that is nearest to a third.
inline constexpr float kAlmostThird = 0.3333333f;

// These two multiply by that in place of dividing, and differ in which factor of c3 takes it.
struct WeightsScalingFraction : WeightsByDivision<float> {
  explicit WeightsScalingFraction(float t) : WeightsByDivision(t) {
    c3 = ((t - 1) * kAlmostThird) * c2;
  }
};

struct WeightsScalingC2 : WeightsByDivision<float> {
  explicit WeightsScalingC2(float t) : WeightsByDivision(t) { c3 = (t - 1) * (c2 * kAlmostThird); }
};

// ---- The groupings ----

struct FourWideRowValue {
  static float Of(const auto& w, float x0, float x1, float x2, float x3) {
    const float d1 = x1 - x0;
    const float d2 = (x2 - x1) - d1;
    const float d3 = ((x3 - x2) - x2) + (x1 - d2);
    return (x0 + w.c1 * d1) + (w.c2 * d2 + w.c3 * d3);
  }
};

struct FourWideColumnValue {
  static float Of(const auto& w, float x0, float x1, float x2, float x3) {
    const float d1 = x1 - x0;
    const float d2 = (x2 - x1) - d1;
    const float d3 = (x3 - d2) + ((x1 - x2) - x2);
    return (x0 + w.c1 * d1) + (w.c2 * d2 + w.c3 * d3);
  }
};

// The middle difference passes through the type Stored on its way into d3.
template <class Stored>
struct ScalarRowValue {
  template <class Real>
  static Real Of(const auto& w, Real x0, Real x1, Real x2, Real x3) {
    const Real d1 = x1 - x0;
    const Real d2 = (x2 - x1) - d1;
    const Real d3 = (x3 - (static_cast<Stored>(x2 - x1) + x2)) - d2;
    return ((x0 + w.c1 * d1) + w.c2 * d2) + w.c3 * d3;
  }
};

struct ScalarColumnValue {
  template <class Real>
  static Real Of(const auto& w, Real x0, Real x1, Real x2, Real x3) {
    const Real d1 = x1 - x0;
    const Real d2 = (x2 - x1) - d1;
    const Real d3 = (((x3 - x2) - x2) + x1) - d2;
    return ((x0 + w.c1 * d1) + w.c2 * d2) + w.c3 * d3;
  }
};

struct ScalarColumnValueAC4 {
  template <class Real>
  static Real Of(const auto& w, Real x0, Real x1, Real x2, Real x3) {
    const Real d1 = x1 - x0;
    const Real d2 = (x2 - d1) - x1;
    const Real d3 = (((x3 - d2) - x2) - x2) + x1;
    return ((w.c1 * d1 + w.c2 * d2) + x0) + w.c3 * d3;
  }
};

// ---- One way of evaluating the cubic ----

template <class Weights, class Value, class Rounding = BiasInDouble>
class NewtonForm {
 public:
  using Real = typename Weights::Real;

  explicit NewtonForm(float fraction) : weights_(fraction) {}

  template <class T>
  T At(Real x0, Real x1, Real x2, Real x3) const {
    return Rounding::template To<T>(Value::Of(weights_, x0, x1, x2, x3));
  }

 private:
  Weights weights_;
};

}  // namespace pix
