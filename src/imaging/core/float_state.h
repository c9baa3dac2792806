// The calling thread's floating-point control and status, and tests of floating-point values.
#pragma once

#include <cmath>
#include <cstdint>

namespace pix {

// Toward zero, whatever the rounding mode. NaN and values beyond int give INT32_MIN.
constexpr std::int32_t TruncateToInt32X87(long double value) {
  const bool fits = value > INT32_MIN - 1.0L && value < INT32_MAX + 1.0L;
  return fits ? static_cast<std::int32_t>(value) : INT32_MIN;
}

inline bool DoubleIsNaN(double value) { return std::isnan(value); }
inline bool DoubleIsFinite(double value) { return std::isfinite(value); }

// The SSE control and status register. The setters return its old value.
std::uint32_t MxcsrGet();
void MxcsrLoad(std::uint32_t value);
std::uint32_t MxcsrSetDefault();
std::uint32_t MxcsrSetMasked(std::uint32_t value, std::uint32_t mask);
std::uint32_t MxcsrRoundingUpdate(std::uint32_t value);
bool CpuHasDenormalsAreZero();

// The x87 control and status words.
std::uint16_t X87ControlWordGet();
void X87ControlWordLoad(std::uint16_t word);
// Changes the bits of `mask` and returns the old word.
std::uint16_t X87ControlWordSetMasked(std::uint16_t value, std::uint16_t mask);
// Replaces the bits of `mask` with all of `value`, unless they equal it already.
void X87ControlWordUpdate(std::uint16_t value, std::uint16_t mask);
std::uint16_t X87StatusWordGet();
std::uint16_t X87StatusWordGetAndClear();

// The same words in the encoding of the C runtime's floating-point control functions.
// FloatControlAbstract changes the bits of `mask` and returns the new value.
std::uint32_t FloatControlAbstract(std::uint32_t value, std::uint32_t mask);
std::uint32_t FloatStatusAbstract();
std::uint32_t FloatStatusAbstractClear();

}  // namespace pix
