#include "imaging/resize/linear/passes_sse2.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <utility>

#include "imaging/core/layouts.h"
#include "imaging/core/sse2.h"
#include "imaging/resize/linear/blends.h"
#include "imaging/resize/linear/passes.h"

namespace pix {
namespace {

// The weights of one pixel, a pair for each of its channels.
__m128i SpreadWeights(Q14Pair pair) {
  return _mm_set1_epi32(static_cast<std::int32_t>(pair.left | std::uint32_t{pair.right} << 16));
}

// One pixel, with one bit more than the row buffer keeps.
__m128i WeighPixel(const std::uint8_t* left, __m128i weights) {
  const __m128i pairs = _mm_unpacklo_epi8(Load4Bytes(left), Load4Bytes(left + C4::kStride));
  const __m128i sums = _mm_madd_epi16(_mm_unpacklo_epi8(pairs, _mm_setzero_si128()), weights);
  return _mm_srai_epi32(sums, kQ14Bits - kRowFractionBits - 1);
}

// Two weighed pixels as row values: averaging with zero rounds the extra bit away.
__m128i RoundTwoPixels(__m128i first, __m128i second) {
  return _mm_avg_epu16(_mm_packs_epi32(first, second), _mm_setzero_si128());
}

// Weighs `count` pixels of a row, the weights of pixel x being weightsOf(x).
template <class WeightsOf>
void WeighRow(const std::uint8_t* row, int count, const std::int32_t* offsets, WeightsOf weightsOf,
              std::int16_t* out) {
  const auto weighTwo = [&](int x) {
    return RoundTwoPixels(WeighPixel(row + offsets[x], weightsOf(x)),
                          WeighPixel(row + offsets[x + 1], weightsOf(x + 1)));
  };
  // Four at a time, which measured a few per cent faster than two.
  int x = 0;
  for (; x + 4 <= count; x += 4, out += 4 * C4::kChannels) {
    Store16Bytes(out, weighTwo(x));
    Store16Bytes(out + 2 * C4::kChannels, weighTwo(x + 2));
  }
  if (x + 2 <= count) {
    Store16Bytes(out, weighTwo(x));
    x += 2;
    out += 2 * C4::kChannels;
  }
  if (x < count) {
    const __m128i weighed = WeighPixel(row + offsets[x], weightsOf(x));
    Store8Bytes(out, RoundTwoPixels(weighed, weighed));
  }
}

// The blend equals (upper + 32 + ((lower - upper) * weight >> 14)) >> 6, which stays in 16 bits:
// the high half of the product of the difference and four times the weight is the inner shift.
// One half is the weight that cannot be quadrupled in 16 bits, and its shift is one of the
// difference.
template <bool Half, bool Aligned>
__m128i BlendEightValues(const std::int16_t* upper, const std::int16_t* lower,
                         __m128i scaledWeight) {
  const auto load = Aligned ? LoadAligned16Bytes : Load16Bytes;
  const __m128i above = load(upper);
  const __m128i difference = _mm_sub_epi16(load(lower), above);
  const __m128i change =
      Half ? _mm_srai_epi16(difference, 1) : _mm_mulhi_epi16(difference, scaledWeight);
  const __m128i rounded = _mm_add_epi16(above, _mm_set1_epi16(1 << (kRowFractionBits - 1)));
  return _mm_srai_epi16(_mm_add_epi16(rounded, change), kRowFractionBits);
}

template <bool Half, bool Aligned>
void BlendRows(std::uint8_t* dst, int count, int weight, const std::int16_t* upper,
               const std::int16_t* lower) {
  const __m128i scaledWeight = _mm_set1_epi16(static_cast<std::int16_t>(4 * weight));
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
  WeighRow(
      row, count, offsets, [&](int x) { return SpreadWeights(weights[x]); }, out);
}

void LinearInterior8uC4Sse2(const Block<std::uint8_t>& block, const std::uint16_t* rowWeights,
                            const Q14Pair* columnWeights, const RowWindow<std::int16_t, 2>& rows) {
  // A strip of this many columns keeps its weights in 32 KiB, and most frames are one strip.
  constexpr int kStripWidth = 2048;
  __m128i spreadWeights[kStripWidth];
  for (int first = 0; first < block.width; first += kStripWidth) {
    Block<std::uint8_t> strip = block;
    strip.width = std::min(kStripWidth, block.width - first);
    strip.dst += std::ptrdiff_t{first} * C4::kStride;
    strip.columnOffsets += first;
    std::transform(columnWeights + first, columnWeights + first + strip.width, spreadWeights,
                   SpreadWeights);
    // The same pixels are weighed in every row, so their weights are spread once.
    const auto filterRow = [&](std::ptrdiff_t offset, std::int16_t* out) {
      WeighRow(
          strip.src + offset, strip.width, strip.columnOffsets,
          [&](int x) { return spreadWeights[x]; }, out);
    };
    const auto blendRows = [&](int y, const RowWindow<std::int16_t, 2>& window) {
      LinearColumnPass8uSse2(strip.DstRow(y), strip.width * C4::kChannels, rowWeights[y], window[0],
                             window[1]);
    };
    SlideRows(strip, rows, filterRow, blendRows);
  }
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

void CopyRow8uC4Sse2(std::uint8_t* dst, int count, const std::uint8_t* src) {
  for (; count >= 4; count -= 4, dst += 16, src += 16) Store16Bytes(dst, Load16Bytes(src));
  std::memcpy(dst, src, static_cast<std::size_t>(count) * C4::kStride);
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
