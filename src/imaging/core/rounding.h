// The conversions from a kernel's arithmetic to an image's integer elements.
#pragma once

#include <emmintrin.h>

#include <limits>
#include <type_traits>

namespace pix {

// Limits `value` to the range of T, then drops any fraction. NaN gives the lowest value.
template <class T, class Value>
constexpr T Saturate(Value value) {
  constexpr T kLowest = std::numeric_limits<T>::lowest();
  constexpr T kHighest = std::numeric_limits<T>::max();
  if (!(value > static_cast<Value>(kLowest))) return kLowest;
  return value < static_cast<Value>(kHighest) ? static_cast<T>(value) : kHighest;
}

// The nearest int, ties to even. NaN and values beyond int give INT_MIN, as the processor does.
inline int RoundToEven(float value) { return _mm_cvtss_si32(_mm_set_ss(value)); }
inline int RoundToEven(double value) { return _mm_cvtsd_si32(_mm_set_sd(value)); }

// Toward zero. Unlike a cast it is defined for NaN and values beyond int: they give INT_MIN.
inline int Truncate(float value) { return _mm_cvttss_si32(_mm_set_ss(value)); }
inline int Truncate(double value) { return _mm_cvttsd_si32(_mm_set_sd(value)); }

// Fixed-point weights have 14 fraction bits, so that 1 still fits a signed 16-bit lane.
inline constexpr int kQ14Bits = 14;
inline constexpr int kQ14One = 1 << kQ14Bits;

// Rounding rules. Rule::To<T>(value) is the element of type T that stands for `value`: integers
// saturate, and floating-point elements are merely converted.

// A little more than a half, so that a tie which arithmetic has left just short still rounds up.
inline constexpr double ResizeRoundBias = 0.5000001;
inline constexpr double ResizeRoundEpsilon = 1e-7;

// Halves go away from zero; the bias is added in single precision.
struct BiasInFloat {
  template <class T>
  static T To(float value) {
    constexpr float kBias = static_cast<float>(ResizeRoundBias);
    if constexpr (std::is_floating_point_v<T>) return value;
    return Saturate<T>(std::is_signed_v<T> && value < 0 ? value - kBias : value + kBias);
  }
};

// Halves go away from zero; the bias is added in double precision, below zero in two steps.
struct BiasInDouble {
  template <class T, class Real>
  static T To(Real value) {
    if constexpr (std::is_floating_point_v<T>) return static_cast<T>(value);
    return Saturate<T>(std::is_unsigned_v<T> || value > 0 ? value + ResizeRoundBias
                                                          : (value - ResizeRoundEpsilon) - 0.5);
  }
};

struct TiesToEven {
  template <class T, class Real>
  static T To(Real value) {
    if constexpr (std::is_floating_point_v<T>) return static_cast<T>(value);
    return Saturate<T>(RoundToEven(value));
  }
};

struct TowardZero {
  template <class T, class Real>
  static T To(Real value) {
    if constexpr (std::is_floating_point_v<T>) return static_cast<T>(value);
    return Saturate<T>(value);
  }
};

}  // namespace pix
