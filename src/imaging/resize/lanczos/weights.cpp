/*
 * Samples the filter into a table at compile time and turns each fraction into six weights by
 * interpolating in that table. For a fraction of 0.25 the taps lie at distances -2.25 to 2.75. The
 * table holds one half of a symmetric filter, so the sign of a distance is dropped.
 */
#include "imaging/resize/lanczos/weights.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "imaging/core/ordered_sum.h"

namespace pix {
namespace {

constexpr int kRadius = 3;
constexpr int kSamplesPerPixel = 100;

// The compiler evaluates the sine, so the table does not depend on a target's runtime.
consteval double Sinc(double x) {
  return __builtin_sin(std::numbers::pi * x) / (std::numbers::pi * x);
}

// Entry 0 is set directly, since the formula would divide zero by zero there. Entries from 300 on
// stay zero.
consteval LanczosTable SampleFilter() {
  LanczosTable table{1};
  for (int i = 1; i < kRadius * kSamplesPerPixel; ++i) {
    const double x = static_cast<double>(i) / kSamplesPerPixel;
    table[i] = static_cast<float>(Sinc(x) * Sinc(x / kRadius));
  }
  // The zero crossings are exact, so that a fraction of 0 copies a pixel.
  table[kSamplesPerPixel] = -0.0f;
  table[2 * kSamplesPerPixel] = 0.0f;
  return table;
}

// A distance of 0.255 reads halfway between entries 25 and 26. Distances beyond 3 stop at position
// 300, whose upper neighbour, 301, must exist.
float Interpolate(const LanczosTable& table, float distance) {
  const float position = std::min<float>(kRadius, std::abs(distance)) * kSamplesPerPixel;
  const int below = static_cast<int>(position);
  return table[below] + (position - static_cast<float>(below)) * (table[below + 1] - table[below]);
}

}  // namespace

constinit const LanczosTable ResizeLanczosTable = SampleFilter();

void ResizeLanczosWeights(const float* fractions, int count, ResizeLanczosTaps* weights,
                          const LanczosTable& table) {
  for (int i = 0; i < count; ++i) {
    ResizeLanczosTaps& record = weights[i];
    const float firstDistance = -fractions[i] - 2;
    for (int tap = 0; tap < 6; ++tap) {
      record[tap] = Interpolate(table, firstDistance + static_cast<float>(tap));
    }
    const float sum = Chain<0, 1, 3, 2, 4, 5>::Of([&](int tap) { return record[tap]; });
    for (float& weight : record) weight /= sum;
  }
}

}  // namespace pix
