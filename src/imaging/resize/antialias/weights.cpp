#include "imaging/resize/antialias/weights.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "imaging/core/rounding.h"
#include "imaging/resize/mapping.h"

namespace pix::antialias {
namespace {

double Sinc(double angle) { return angle == 0 ? 1 : std::sin(angle) / angle; }

// The taps of one position, before they are clamped to the image.
struct TapRange {
  double centre;  // Source pixel k lies at k: there is no half-pixel term.
  std::int64_t first;
  int count;
};

TapRange TapRangeOf(const Axis& axis, const Support& support, int position) {
  const double unshifted = (axis.first + position + 0.5) * axis.invFactor;
  const double start = unshifted + (axis.offset - support.radius);
  const double first = start < 0 ? std::floor(start) : std::ceil(start);
  const double last = std::trunc(unshifted + (support.radius + axis.offset));
  // When the ends round apart, the range has one tap more than the table. That tap lies on the
  // very edge of the support and weighs next to nothing.
  const double count = std::clamp<double>(last - first + 1, 0, support.taps);
  return {unshifted + axis.offset, static_cast<std::int64_t>(first), static_cast<int>(count)};
}

// Float weights are rounded both before and after the division, but their sum is not.
template <class Real>
void FillWeights(Filter& filter, const TapRange& range, double scale, Real* weights) {
  double sum = 0;
  for (int tap = 0; tap < range.count; ++tap) {
    const double distance = range.centre - static_cast<double>(range.first + tap);
    const double weight = filter(distance * scale) * scale;
    weights[tap] = static_cast<Real>(weight);
    sum += weight;
  }
  if (sum == 0) return;
  for (int tap = 0; tap < range.count; ++tap) {
    weights[tap] = static_cast<Real>(weights[tap] / sum);
  }
}

}  // namespace

double TentWeight(double distance) {
  const double x = std::abs(distance);
  return x < 1 ? 1 - x : 0;
}

double Lanczos3Weight(double distance) {
  const double x = std::abs(distance);
  return x < 3 ? Sinc(std::numbers::pi * x) * Sinc(x / 3 * std::numbers::pi) : 0;
}

Support SupportOf(int mode, double invFactor) {
  const double stretch = std::max(invFactor, 1.0);
  const double radius = FilterRadius(mode) * stretch;
  return {radius, 1 / stretch, Saturate<int>(2 * std::ceil(radius) + 1)};
}

template <class Real>
void FillAxis(Filter& filter, const Axis& axis, const Support& support, int unit,
              const ResizeAntialiasWeightTable<Real>& table, std::int32_t& before,
              std::int32_t& after) {
  const double scale = axis.invFactor > 1 ? support.scale : 1;
  for (int position = 0; position < axis.count; ++position) {
    const TapRange range = TapRangeOf(axis, support, position);
    const auto row = table.From(position);
    for (int tap = 0; tap < range.count; ++tap) {
      const auto source = std::clamp<std::int64_t>(range.first + tap, 0, axis.sourceSize - 1);
      row.indices[tap] = static_cast<std::int32_t>(source * unit);
    }
    FillWeights(filter, range, scale, row.weights);
    before += range.first < 0;
    after += range.first > axis.sourceSize - support.taps;
  }
}

template void FillAxis(Filter&, const Axis&, const Support&, int,
                       const ResizeAntialiasWeightTable<float>&, std::int32_t&, std::int32_t&);
template void FillAxis(Filter&, const Axis&, const Support&, int,
                       const ResizeAntialiasWeightTable<double>&, std::int32_t&, std::int32_t&);

}  // namespace pix::antialias
