#include "imaging/resize/linear/passes_sse2.h"

#include <emmintrin.h>

#include "imaging/resize/linear/blends.h"
#include "imaging/resize/linear/passes.h"

namespace pix {
namespace {

__m128i Load(const void* from) { return _mm_loadu_si128(static_cast<const __m128i*>(from)); }
__m128i LoadHalf(const void* from) { return _mm_loadl_epi64(static_cast<const __m128i*>(from)); }
void Store(void* to, __m128i values) { _mm_storeu_si128(static_cast<__m128i*>(to), values); }

// One pixel from its left and right samples, which alternate in `samples`.
template <int Pixel>
__m128i BlendPixel(__m128i samples, __m128i weightsOfFourPixels) {
  constexpr int kShift = kQ14Bits - kRowFractionBits;
  const __m128i weights =
      _mm_shuffle_epi32(weightsOfFourPixels, _MM_SHUFFLE(Pixel, Pixel, Pixel, Pixel));
  const __m128i sums = _mm_madd_epi16(samples, weights);
  return _mm_srai_epi32(_mm_add_epi32(sums, _mm_set1_epi32(1 << (kShift - 1))), kShift);
}

// One 8-byte load fetches both source pixels of a destination pixel.
template <int First>
__m128i BlendTwoPixels(const std::uint8_t* row, const std::int32_t* offsets, __m128i weights) {
  const __m128i leftsThenRights =
      _mm_unpacklo_epi32(LoadHalf(row + offsets[First]), LoadHalf(row + offsets[First + 1]));
  const __m128i samples = _mm_unpacklo_epi8(leftsThenRights, _mm_srli_si128(leftsThenRights, 8));
  const __m128i zero = _mm_setzero_si128();
  return _mm_packs_epi32(BlendPixel<First>(_mm_unpacklo_epi8(samples, zero), weights),
                         BlendPixel<First + 1>(_mm_unpackhi_epi8(samples, zero), weights));
}

// The blend equals (upper + 32 + ((lower - upper) * weight >> 14)) >> 6, which stays in 16 bits:
// the high half of the product of the doubled operands is the inner shift.
__m128i BlendEightValues(const std::int16_t* upper, const std::int16_t* lower,
                         __m128i doubledWeight) {
  const __m128i above = Load(upper);
  const __m128i difference = _mm_sub_epi16(Load(lower), above);
  const __m128i change = _mm_mulhi_epi16(_mm_add_epi16(difference, difference), doubledWeight);
  const __m128i rounded = _mm_add_epi16(above, _mm_set1_epi16(1 << (kRowFractionBits - 1)));
  return _mm_srai_epi16(_mm_add_epi16(rounded, change), kRowFractionBits);
}

}  // namespace

void LinearRowPass8uC4Sse2(const std::uint8_t* row, int count, const std::int32_t* offsets,
                           const Q14Pair* weights, std::int16_t* out) {
  for (; count >= 4; count -= 4, offsets += 4, weights += 4, out += 16) {
    const __m128i weightsOfFourPixels = Load(weights);
    Store(out, BlendTwoPixels<0>(row, offsets, weightsOfFourPixels));
    Store(out + 8, BlendTwoPixels<2>(row, offsets, weightsOfFourPixels));
  }
  LinearRowPass<C4, RowBlend8u>(row, count, offsets, weights, out);
}

void LinearColumnPass8uSse2(std::uint8_t* dst, int count, int weight, const std::int16_t* upper,
                            const std::int16_t* lower) {
  // The full weight is the one that cannot be doubled in 16 bits.
  if (weight == kQ14One) {
    upper = lower;
    weight = 0;
  }
  const __m128i doubledWeight = _mm_set1_epi16(static_cast<std::int16_t>(2 * weight));
  for (; count >= 16; count -= 16, dst += 16, upper += 16, lower += 16) {
    Store(dst, _mm_packus_epi16(BlendEightValues(upper, lower, doubledWeight),
                                BlendEightValues(upper + 8, lower + 8, doubledWeight)));
  }
  LinearColumnPass<C1, ColumnBlend8u>(dst, count, weight, upper, lower);
}

}  // namespace pix
