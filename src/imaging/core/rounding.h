// The conversions from a kernel's arithmetic to an image's integer elements.
#pragma once

#include <emmintrin.h>

#include <limits>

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

}  // namespace pix
