/*
 * Computes the destination pixels whose filter reaches past the source, one at a time and straight
 * from the source, without the row buffers of the interior kernels. A TapFinder for each axis
 * turns a position into tap offsets and weights, WeightedSum adds the weighted pixels across each
 * source row and then down the rows, and FilterBorder stores the result in the block. Rows in the
 * top and bottom bands are filled over their full width, while the rows between get only their
 * left and right ends.
 */
#include "imaging/resize/weighted/border.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <type_traits>

#include "imaging/core/rounding.h"
#include "imaging/resize/weighted/passes_sse2.h"

namespace pix {
namespace {

// The one value that leaves every sum as it is, even a sum of -0.
constexpr ChannelValues kNothing = {-0.0f, -0.0f, -0.0f, -0.0f};

// The choice can change the result: in float, a * p + b * p and (a + b) * p may round differently.
// Interior positions have no taps on a shared pixel and ignore it.
enum class Edge { kKeepTaps, kMergeTaps };

// The taps of one destination row or column.
template <std::size_t Taps>
struct TapSet {
  std::array<std::ptrdiff_t, Taps> offsets;
  TapWeights<float, Taps> weights;
  std::array<bool, Taps> mergedAway{};
};

// Finds the taps along one axis. Zones come from the counts and never from the offsets, whose
// order a negative step reverses.
template <std::size_t Taps>
class TapFinder {
 public:
  TapFinder(const BorderAxis<Taps>& axis, int count, const std::int32_t* offsets, int unit)
      : axis_(axis), count_(count), offsets_(offsets), unit_(unit) {}

  int InteriorBegin() const { return axis_.zones.before[kZonesPerEdge - 1]; }
  int InteriorEnd() const { return count_ - axis_.zones.after[kZonesPerEdge - 1]; }

  // From 0 for origin -1 to Taps - 1 for the last source pixel; none in the interior.
  std::optional<int> ZoneOf(int position) const {
    for (int depth = 0; depth < kZonesPerEdge; ++depth) {
      // The counts are cumulative, so the shallowest match must win. With four taps and before =
      // {2, 5}, positions 0 and 1 are in zone 0, and 2 to 4 in zone 1.
      if (position < axis_.zones.before[depth]) return depth;
      if (position >= count_ - axis_.zones.after[depth]) return kTaps - 1 - depth;
    }
    return std::nullopt;
  }

  TapSet<Taps> TapsOf(int position, Edge edge) const {
    if (const std::optional<int> zone = ZoneOf(position)) {
      // Near an edge the origin follows from the zone alone, and the offset table is not read.
      // With four taps and 10 source pixels, zones 0 and 1 give origins -1 and 0, zones 2 and 3
      // give 8 and 9.
      const int origin = *zone < kZonesPerEdge ? *zone - 1 : axis_.sourceSize - kTaps + *zone;
      return ClampedTaps(origin, axis_.weights[position], edge);
    }
    TapSet<Taps> taps = {{}, axis_.weights[position]};
    for (int tap = 0; tap < kTaps; ++tap) {
      taps.offsets[tap] = offsets_[position] + (tap - kTapsBeforeOrigin) * unit_;
    }
    return taps;
  }

 private:
  static constexpr int kTaps = static_cast<int>(Taps);
  static constexpr int kZonesPerEdge = kTaps / 2;
  static constexpr int kTapsBeforeOrigin = kTaps / 2 - 1;

  TapSet<Taps> ClampedTaps(int origin, const TapWeights<float, Taps>& weights, Edge edge) const {
    const auto pixelOf = [&](int tap) {
      return std::clamp(origin + tap - kTapsBeforeOrigin, 0, axis_.sourceSize - 1);
    };
    TapSet<Taps> taps = {{}, weights};
    int firstOnPixel = 0;
    for (int tap = 0; tap < kTaps; ++tap) {
      taps.offsets[tap] = pixelOf(tap) * unit_;
      if (edge == Edge::kMergeTaps && tap > 0 && pixelOf(tap) == pixelOf(firstOnPixel)) {
        // For origin -1 and four taps the pixels are 0, 0, 0, 1: tap 0 ends up with w0 + w1 + w2,
        // taps 1 and 2 are merged away, and tap 3 stands alone. Clamped pixels never decrease from
        // tap to tap, so equal ones are neighbours and one index is enough to track them.
        taps.weights[firstOnPixel] += weights[tap];
        taps.mergedAway[tap] = true;
      } else {
        firstOnPixel = tap;
      }
    }
    return taps;
  }

  const BorderAxis<Taps>& axis_;
  int count_;
  const std::int32_t* offsets_;
  std::ptrdiff_t unit_;
};

template <class T>
ChannelValues LoadPixel(const T* pixel, int channels) {
  if constexpr (std::is_same_v<T, std::uint8_t>) {
    if (channels == 4) return sse2::LoadPixel(pixel);
  }
  const auto at = [&](int channel) { return static_cast<float>(pixel[channel]); };
  if (channels == 1) return ChannelValues{at(0)};
  // With three channels the fourth element is not read, since a packed source may end right after
  // the third.
  return ChannelValues{at(0), at(1), at(2), channels == 3 ? 0 : at(3)};
}

template <class T, std::size_t Taps>
ChannelValues WeightedSum(const T* src, int channels, const TapSet<Taps>& rows,
                          const TapSet<Taps>& columns, const ZoneOrders& orders) {
  ChannelValues rowTerms[Taps];
  for (std::size_t row = 0; row < Taps; ++row) {
    if (rows.mergedAway[row]) {
      rowTerms[row] = kNothing;
      continue;
    }
    ChannelValues terms[Taps];
    for (std::size_t column = 0; column < Taps; ++column) {
      const T* const pixel = src + rows.offsets[row] + columns.offsets[column];
      terms[column] = columns.mergedAway[column]
                          ? kNothing
                          : LoadPixel(pixel, channels) * columns.weights[column];
    }
    const AddTerms across = row == Taps - 1 ? orders.acrossLastRow : orders.across;
    rowTerms[row] = across(terms) * rows.weights[row];
  }
  return orders.down(rowTerms);
}

}  // namespace

template <class T, std::size_t Taps>
void FilterBorder(const Block<T>& block, PixelFormat format, const BorderAxis<Taps>& rows,
                  const BorderAxis<Taps>& columns, const BorderOrders<Taps>& orders) {
  const TapFinder down(rows, block.height, block.rowOffsets, block.srcStep);
  const TapFinder across(columns, block.width, block.columnOffsets, format.pixelStride);

  for (int y = 0; y < block.height; ++y) {
    const bool top = y < down.InteriorBegin();
    const TapSet rowTaps = down.TapsOf(y, top ? Edge::kMergeTaps : Edge::kKeepTaps);
    const auto writePixel = [&](int x, Edge edge, const ZoneOrders& zone) {
      const ChannelValues sums =
          WeightedSum(block.src, format.channels, rowTaps, across.TapsOf(x, edge), zone);
      T* const pixel = block.DstRow(y) + std::ptrdiff_t{x} * format.pixelStride;
      // Where three channels have a stride of four, the fourth destination element keeps its
      // value.
      for (int channel = 0; channel < format.channels; ++channel) {
        pixel[channel] = BiasInDouble::To<T>(sums[channel]);
      }
    };
    const auto writeSide = [&](int begin, int end) {
      for (int x = begin; x < end; ++x) {
        // ZoneOf has a value here, because both ranges given to writeSide lie outside the
        // interior.
        writePixel(x, Edge::kMergeTaps, orders.sides[*across.ZoneOf(x)]);
      }
    };

    if (top || y >= down.InteriorEnd()) {
      for (int x = 0; x < block.width; ++x) {
        writePixel(x, Edge::kKeepTaps, top ? orders.top : orders.bottom);
      }
    } else {
      writeSide(0, across.InteriorBegin());
      writeSide(across.InteriorEnd(), block.width);
    }
  }
}

template <class T, std::size_t Taps>
using BorderFilter = decltype(FilterBorder<T, Taps>);

// The template's body is visible only in this source file, so a further element type or tap count
// needs its own line here.
template BorderFilter<std::uint8_t, 4> FilterBorder;
template BorderFilter<std::uint16_t, 4> FilterBorder;
template BorderFilter<std::int16_t, 4> FilterBorder;
template BorderFilter<float, 4> FilterBorder;
template BorderFilter<std::uint8_t, 6> FilterBorder;
template BorderFilter<std::uint16_t, 6> FilterBorder;
template BorderFilter<std::int16_t, 6> FilterBorder;
template BorderFilter<float, 6> FilterBorder;

}  // namespace pix
