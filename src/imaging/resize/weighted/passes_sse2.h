// The passes for 8-bit pixels of four channels in SSE2. One pixel fills one vector, so every
// element is summed in the same order as in the portable passes.
#pragma once

#include <emmintrin.h>

#include <array>
#include <cstddef>
#include <cstdint>

#include "imaging/core/rounding.h"
#include "imaging/core/sse2.h"
#include "imaging/resize/kernel_table.h"

namespace pix::sse2 {

inline __m128 LoadPixel(const std::uint8_t* pixel) {
  const __m128i zero = _mm_setzero_si128();
  return _mm_cvtepi32_ps(_mm_unpacklo_epi16(_mm_unpacklo_epi8(Load4Bytes(pixel), zero), zero));
}

template <int Lane>
__m128 Broadcast(__m128 values) {
  return _mm_castsi128_ps(_mm_shuffle_epi32(_mm_castps_si128(values), Lane * 0x55));
}

// Stores the products of two neighbouring pixels, given as words, with the weights in lanes
// FirstLane and FirstLane + 1.
template <int FirstLane>
void WeighPair(__m128i words, __m128 weights, __m128* products) {
  const __m128i zero = _mm_setzero_si128();
  products[0] = _mm_cvtepi32_ps(_mm_unpacklo_epi16(words, zero)) * Broadcast<FirstLane>(weights);
  products[1] =
      _mm_cvtepi32_ps(_mm_unpackhi_epi16(words, zero)) * Broadcast<FirstLane + 1>(weights);
}

template <class Order, std::size_t Taps>
void FilterRow(const std::uint8_t* row, int count, const std::int32_t* offsets,
               const TapWeights<float, Taps>* weights, float* out) {
  constexpr int kBytesBeforeOrigin = 4 * (static_cast<int>(Taps) / 2 - 1);
  const __m128i zero = _mm_setzero_si128();
  for (int x = 0; x < count; ++x, out += 4) {
    const std::uint8_t* const pixels = row + offsets[x] - kBytesBeforeOrigin;
    __m128 products[Taps];

    const __m128i firstFour = Load16Bytes(pixels);
    const __m128 firstWeights = _mm_loadu_ps(weights[x].data());
    WeighPair<0>(_mm_unpacklo_epi8(firstFour, zero), firstWeights, products);
    WeighPair<2>(_mm_unpackhi_epi8(firstFour, zero), firstWeights, products + 2);
    if constexpr (Taps == 6) {
      const __m128i lastTwo = _mm_loadu_si64(pixels + 16);
      const __m128 lastWeights = _mm_loadu_ps(weights[x].data() + 2);
      WeighPair<2>(_mm_unpacklo_epi8(lastTwo, zero), lastWeights, products + 4);
    }
    _mm_storeu_ps(out, Order::Of([&](int tap) { return products[tap]; }));
  }
}

inline __m128i Round(TiesToEven, __m128 sums) { return _mm_cvtps_epi32(sums); }

// Negative sums saturate to 0 whichever way they are biased.
inline __m128i Round(BiasInFloat, __m128 sums) {
  return _mm_cvttps_epi32(sums + _mm_set1_ps(static_cast<float>(ResizeRoundBias)));
}

// Writes as many whole vectors as fit into `count` bytes, and returns how many bytes that was.
template <class Order, class Rounding, std::size_t Taps>
int BlendRows(std::uint8_t* dst, int count, const TapWeights<float, Taps>& weights,
              const std::array<const float*, Taps> rows) {
  __m128 wideWeights[Taps];
  for (std::size_t tap = 0; tap < Taps; ++tap) wideWeights[tap] = _mm_set1_ps(weights[tap]);

  const auto fourAt = [&](std::ptrdiff_t i) {
    const auto product = [&](int tap) { return _mm_loadu_ps(rows[tap] + i) * wideWeights[tap]; };
    return Round(Rounding{}, Order::Of(product));
  };
  std::ptrdiff_t i = 0;
  for (; i <= count - 16; i += 16) {
    const __m128i low = _mm_packs_epi32(fourAt(i), fourAt(i + 4));
    const __m128i high = _mm_packs_epi32(fourAt(i + 8), fourAt(i + 12));
    Store16Bytes(dst + i, _mm_packus_epi16(low, high));
  }
  return static_cast<int>(i);
}

}  // namespace pix::sse2
