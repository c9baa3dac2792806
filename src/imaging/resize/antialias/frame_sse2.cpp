// The antialias kernel for 8-bit pixels of four channels, one pixel to a vector.
//
// Every value is finite, so a tap that weighs 0 changes no sum and is left out. Halving an image
// with the linear filter has two such taps in five.
#include <emmintrin.h>

#include <algorithm>

#include "imaging/core/sse2.h"
#include "imaging/resize/antialias/frame.h"

namespace pix::antialias {
namespace {

constexpr int kStride = C4::kStride;

// The four channels of a pixel, in double.
struct WidePixel {
  __m128d low = _mm_setzero_pd();
  __m128d high = _mm_setzero_pd();

  void Add(const std::uint8_t* pixel, __m128d weight) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i channels = _mm_unpacklo_epi16(_mm_unpacklo_epi8(Load4Bytes(pixel), zero), zero);
    low += _mm_cvtepi32_pd(channels) * weight;
    high += _mm_cvtepi32_pd(_mm_unpackhi_epi64(channels, channels)) * weight;
  }

  __m128 ToFloats() const { return _mm_movelh_ps(_mm_cvtpd_ps(low), _mm_cvtpd_ps(high)); }
};

// Two rows share the work of looking a tap up, and their sums still fit the eight registers of a
// 32-bit processor. They may be the same row.
void FilterTwoRows(const Job<std::uint8_t>& job, int upper, int lower) {
  const std::uint8_t* const upperSrc = job.SrcRow(upper);
  const std::uint8_t* const lowerSrc = job.SrcRow(lower);
  float* const upperOut = job.IntermediateRow(upper * kStride);
  float* const lowerOut = job.IntermediateRow(lower * kStride);
  const int end = job.dstWidth * kStride;
  auto column = job.columns;
  for (int i = 0; i < end; i += kStride, column = column.From(1)) {
    WidePixel upperSum;
    WidePixel lowerSum;
    for (int tap = 0; tap < column.taps; ++tap) {
      if (column.weights[tap] == 0) continue;
      const __m128d weight = _mm_set1_pd(column.weights[tap]);
      upperSum.Add(upperSrc + column.indices[tap], weight);
      lowerSum.Add(lowerSrc + column.indices[tap], weight);
    }
    _mm_storeu_ps(upperOut + i, upperSum.ToFloats());
    _mm_storeu_ps(lowerOut + i, lowerSum.ToFloats());
  }
}

void AddRow(const float* row, float weight, float* accumulator, int width) {
  const __m128 weights = _mm_set1_ps(weight);
  for (int i = 0; i < width * kStride; i += kStride) {
    _mm_storeu_ps(accumulator + i, _mm_loadu_ps(accumulator + i) + _mm_loadu_ps(row + i) * weights);
  }
}

// The two lower floats as ints. The bias would not survive an addition in single precision.
__m128i RoundTwo(__m128 values) {
  return _mm_cvttpd_epi32(_mm_cvtps_pd(values) + _mm_set1_pd(ResizeRoundBias));
}

void StoreBytes(float* accumulator, std::uint8_t* dst, int width) {
  for (int i = 0; i < width * kStride; i += kStride) {
    const __m128 sums = _mm_loadu_ps(accumulator + i);
    const __m128i ints = _mm_unpacklo_epi64(RoundTwo(sums), RoundTwo(_mm_movehl_ps(sums, sums)));
    const __m128i words = _mm_packs_epi32(ints, ints);
    _mm_storeu_si32(dst + i, _mm_packus_epi16(words, words));
    _mm_storeu_ps(accumulator + i, _mm_setzero_ps());
  }
}

}  // namespace

void RunPlain8uC4WithSse2(const Job<std::uint8_t>& job) {
  for (int y = 0; y < job.srcRows; y += 2) {
    FilterTwoRows(job, y, std::min(y + 1, job.srcRows - 1));
  }
  for (int y = 0; y < job.dstHeight; ++y) {
    const auto row = job.rows.From(y);
    for (int tap = 0; tap < row.taps; ++tap) {
      if (row.weights[tap] == 0) continue;
      AddRow(job.IntermediateRow(row.indices[tap]), row.weights[tap], job.accumulator,
             job.dstWidth);
    }
    StoreBytes(job.accumulator, job.DstRow(y), job.dstWidth);
  }
}

}  // namespace pix::antialias
