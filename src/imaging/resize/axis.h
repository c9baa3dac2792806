// Maps the destination positions of one axis back into the source.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "imaging/resize/block.h"

namespace pix {

// The columns or the rows of a destination rectangle. Positions count from the first of them.
struct Axis {
  int first;  // Destination coordinate of position 0.
  int count;
  double invFactor;
  double offset;  // Source coordinate of destination coordinate 0.
  int sourceSize;

  // Where a position's centre falls when source pixel k covers [k, k + 1).
  double Centre(int position) const { return (first + position + 0.5) * invFactor + offset; }

  // The same point when source pixel k is centred at k. The grouping is part of the result.
  double SamplePoint(int position) const {
    return (first + position + 0.5) * invFactor + (offset - 0.5);
  }
};

// How many positions at either end of an axis sample near the edge of the source. A filter of
// 2 * (k + 1) taps leaves the source at the first before[k] and the last after[k] positions.
struct AxisZones {
  static constexpr int kDepth = 3;
  std::array<int, kDepth> before{};  // Sample point below k.
  std::array<int, kDepth> after{};   // Sample point at or above sourceSize - 1 - k.
};

constexpr BorderZones BorderZonesOf(const AxisZones& rows, const AxisZones& columns, int taps) {
  const int depth = taps / 2 - 1;
  return {rows.before[depth], rows.after[depth], columns.before[depth], columns.after[depth]};
}

inline float FloatFraction(double fraction) { return static_cast<float>(fraction); }

// Splits each sample point into its origin, the source pixel at or before it, and the fraction
// beyond that. Stores origin * unit and toWeight(fraction).
template <class Weight, class ToWeight>
AxisZones MapAxis(const Axis& axis, int unit, std::int32_t* offsets, Weight* weights,
                  ToWeight toWeight) {
  AxisZones zones;
  for (int position = 0; position < axis.count; ++position) {
    // At extreme factors a rounding error spans whole source pixels, and the border kernels expect
    // no origin further out than one pixel before the image.
    const double point = std::clamp<double>(axis.SamplePoint(position), -1, axis.sourceSize);
    const int origin = std::min(static_cast<int>(std::floor(point)), axis.sourceSize - 1);
    offsets[position] = origin * unit;
    weights[position] = toWeight(point - origin);
    for (int k = 0; k < AxisZones::kDepth; ++k) {
      zones.before[k] += origin < k;
      zones.after[k] += origin >= axis.sourceSize - 1 - k;
    }
  }
  return zones;
}

// Stores, times `unit`, the source pixel under each position's centre.
inline void MapAxisToNearest(const Axis& axis, int unit, std::int32_t* offsets) {
  // Sends a centre that falls exactly on a boundary to the pixel before it.
  constexpr double kBoundaryBias = 1e-10;
  for (int position = 0; position < axis.count; ++position) {
    const double centre = axis.Centre(position) - kBoundaryBias;
    offsets[position] = static_cast<int>(std::clamp<double>(centre, 0, axis.sourceSize - 1)) * unit;
  }
}

}  // namespace pix
