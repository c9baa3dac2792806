// The weights of the four-point Lagrange cubic.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "imaging/core/builds.h"

namespace pix {

struct alignas(16) LagrangeTable {
  static constexpr int kStepsPerPixel = 512;
  static constexpr int kLastEntry = 3 * kStepsPerPixel;

  // The Q14 weights of a window's first two pixels, for a point k / 512 beyond the first. By
  // symmetry, entry kLastEntry - k holds those of the last two. Each is rounded alone, so the four
  // add up to 16383, 16384 or 16385.
  struct Entry {
    std::int16_t outer;
    std::int16_t inner;
  };
  std::array<Entry, kLastEntry + 1> entries;
  std::array<std::uint8_t, 12> padding;

  using Vector = std::array<float, 4>;
  Vector scale;  // from a distance to an entry
  Vector shift;  // from the window's first pixel to its second

  // The coefficients of the weights as polynomials in the distance from the second pixel. The
  // lanes run from the window's last pixel to its first.
  Vector constant;
  Vector linear;
  Vector quadratic;
  Vector cubic;
};
static_assert(offsetof(LagrangeTable, scale) == 6160 && sizeof(LagrangeTable) == 6256);

extern const LagrangeTable WarpCubicWeightTable;
PIX_TWINS(WarpCubicWeightTable);

}  // namespace pix
