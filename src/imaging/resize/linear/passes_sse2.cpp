#include "imaging/resize/linear/passes_sse2.h"

#include <utility>

#include "imaging/core/layouts.h"
#include "imaging/core/sse2.h"
#include "imaging/resize/linear/blends.h"
#include "imaging/resize/linear/passes.h"

namespace pix {
namespace {

// One of four pixels, with one bit more than the row buffer keeps.
template <int Pixel>
__m128i WeighPixel(const std::uint8_t* row, const std::int32_t* offsets, __m128i fourWeights) {
  const std::uint8_t* left = row + offsets[Pixel];
  const __m128i pairs = _mm_unpacklo_epi8(Load4Bytes(left), Load4Bytes(left + C4::kStride));
  const __m128i weights = _mm_shuffle_epi32(fourWeights, _MM_SHUFFLE(Pixel, Pixel, Pixel, Pixel));
  const __m128i sums = _mm_madd_epi16(_mm_unpacklo_epi8(pairs, _mm_setzero_si128()), weights);
  return _mm_srai_epi32(sums, kQ14Bits - kRowFractionBits - 1);
}

// Averaging with zero rounds the extra bit away.
template <int First>
__m128i BlendTwoPixels(const std::uint8_t* row, const std::int32_t* offsets, __m128i fourWeights) {
  const __m128i doubled = _mm_packs_epi32(WeighPixel<First>(row, offsets, fourWeights),
                                          WeighPixel<First + 1>(row, offsets, fourWeights));
  return _mm_avg_epu16(doubled, _mm_setzero_si128());
}

// The blend equals (upper + 32 + ((lower - upper) * weight >> 14)) >> 6, which stays in 16 bits:
// the high half of the product of the difference and four times the weight is the inner shift.
// One half is the weight that cannot be quadrupled in 16 bits, so its difference is doubled
// instead.
template <bool Half, bool Aligned>
__m128i BlendEightValues(const std::int16_t* upper, const std::int16_t* lower,
                         __m128i scaledWeight) {
  const auto load = Aligned ? LoadAligned16Bytes : Load16Bytes;
  const __m128i above = load(upper);
  const __m128i difference = _mm_sub_epi16(load(lower), above);
  const __m128i factor = Half ? _mm_add_epi16(difference, difference) : difference;
  const __m128i change = _mm_mulhi_epi16(factor, scaledWeight);
  const __m128i rounded = _mm_add_epi16(above, _mm_set1_epi16(1 << (kRowFractionBits - 1)));
  return _mm_srai_epi16(_mm_add_epi16(rounded, change), kRowFractionBits);
}

template <bool Half, bool Aligned>
void BlendRows(std::uint8_t* dst, int count, int weight, const std::int16_t* upper,
               const std::int16_t* lower) {
  const __m128i scaledWeight = _mm_set1_epi16(static_cast<std::int16_t>((Half ? 2 : 4) * weight));
  for (; count >= 16; count -= 16, dst += 16, upper += 16, lower += 16) {
    Store16Bytes(
        dst, _mm_packus_epi16(BlendEightValues<Half, Aligned>(upper, lower, scaledWeight),
                              BlendEightValues<Half, Aligned>(upper + 8, lower + 8, scaledWeight)));
  }
  LinearColumnPass<C1, ColumnBlend8u>(dst, count, weight, upper, lower);
}

// The means of four pairs of neighbouring pixels, rounded up.
struct PairMeans {
  explicit PairMeans(const std::uint8_t* pixels) {
    const __m128 first = _mm_castsi128_ps(Load16Bytes(pixels));
    const __m128 second = _mm_castsi128_ps(Load16Bytes(pixels + 16));
    const __m128i lefts = _mm_castps_si128(_mm_shuffle_ps(first, second, _MM_SHUFFLE(2, 0, 2, 0)));
    const __m128i rights = _mm_castps_si128(_mm_shuffle_ps(first, second, _MM_SHUFFLE(3, 1, 3, 1)));
    means = _mm_avg_epu8(lefts, rights);
    wasRounded = _mm_xor_si128(lefts, rights);
  }

  __m128i means;
  __m128i wasRounded;  // in the lowest bit of each byte
};

// The mean of two means is one too high where both steps rounded up.
__m128i AverageFourSquares(const PairMeans& upper, const PairMeans& lower) {
  const __m128i roundedTwice = _mm_and_si128(_mm_or_si128(upper.wasRounded, lower.wasRounded),
                                             _mm_xor_si128(upper.means, lower.means));
  return _mm_sub_epi8(_mm_avg_epu8(upper.means, lower.means),
                      _mm_and_si128(roundedTwice, _mm_set1_epi8(1)));
}

}  // namespace

void LinearRowPass8uC4Sse2(const std::uint8_t* row, int count, const std::int32_t* offsets,
                           const Q14Pair* weights, std::int16_t* out) {
  for (; count >= 4; count -= 4, offsets += 4, weights += 4, out += 16) {
    const __m128i fourWeights = Load16Bytes(weights);
    Store16Bytes(out, BlendTwoPixels<0>(row, offsets, fourWeights));
    Store16Bytes(out + 8, BlendTwoPixels<2>(row, offsets, fourWeights));
  }
  LinearRowPass<C4, RowBlend8u>(row, count, offsets, weights, out);
}

void LinearColumnPass8uSse2(std::uint8_t* dst, int count, int weight, const std::int16_t* upper,
                            const std::int16_t* lower) {
  // Blending from the lower row with the complementary weight gives the same sum, so no weight
  // needs to exceed one half.
  if (weight > kQ14One / 2) {
    std::swap(upper, lower);
    weight = kQ14One - weight;
  }
  // Aligned loads can be folded into the arithmetic.
  const bool aligned = BytesToAlign(upper, 16) == 0 && BytesToAlign(lower, 16) == 0;
  if (weight == kQ14One / 2) {
    (aligned ? BlendRows<true, true> : BlendRows<true, false>)(dst, count, weight, upper, lower);
  } else {
    (aligned ? BlendRows<false, true> : BlendRows<false, false>)(dst, count, weight, upper, lower);
  }
}

void HalveRows8uC4Sse2(std::uint8_t* dst, int count, const std::uint8_t* upper,
                       const std::uint8_t* lower) {
  for (; count >= 4; count -= 4, dst += 16, upper += 32, lower += 32) {
    Store16Bytes(dst, AverageFourSquares(PairMeans(upper), PairMeans(lower)));
  }
  for (; count > 0; --count, dst += 4, upper += 8, lower += 8) {
    for (int c = 0; c < C4::kChannels; ++c) {
      const int sum = upper[c] + upper[C4::kStride + c] + lower[c] + lower[C4::kStride + c];
      dst[c] = static_cast<std::uint8_t>((sum + 2) / 4);
    }
  }
}

}  // namespace pix
