#include <emmintrin.h>

#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>

#include "imaging/warp/frame_pixels_sse2.h"
#include "imaging/warp/rows/bilinear.h"

namespace pix {
namespace {

constexpr int kLanes = kFramePixelsPerVector;

// Up to here a coordinate fits an int in Q14, with a pixel to spare.
constexpr int kLargestCoordinate = (INT_MAX >> kQ14Bits) - 1;

// One axis of four points.
struct Positions {
  std::array<int, kLanes> bases;
  __m128i weights;  // of the base in the low half of each lane, of its neighbour in the high half
};

// The whole coordinate was rounded, where the portable form rounds the fraction. They differ only
// in naming the same pixel by the weights (0, 1) or, one pixel on, by (1, 0).
Positions Split(__m128i coordinates, int last) {
  const __m128i whole = _mm_srai_epi32(coordinates, kQ14Bits);
  const __m128i bases = _mm_add_epi32(whole, _mm_cmpeq_epi32(whole, _mm_set1_epi32(last)));
  const __m128i fractions = _mm_sub_epi32(coordinates, _mm_slli_epi32(bases, kQ14Bits));
  Positions positions;
  Store16Bytes(positions.bases.data(), bases);
  positions.weights = _mm_or_si128(_mm_sub_epi32(_mm_set1_epi32(kQ14One), fractions),
                                   _mm_slli_epi32(fractions, 16));
  return positions;
}

// Lanes 0 and 2, or 1 and 3, of `first` and then of `second`.
__m128i EvenLanes(__m128i first, __m128i second) {
  return _mm_castps_si128(
      _mm_shuffle_ps(_mm_castsi128_ps(first), _mm_castsi128_ps(second), _MM_SHUFFLE(2, 0, 2, 0)));
}
__m128i OddLanes(__m128i first, __m128i second) {
  return _mm_castps_si128(
      _mm_shuffle_ps(_mm_castsi128_ps(first), _mm_castsi128_ps(second), _MM_SHUFFLE(3, 1, 3, 1)));
}

// One vector for each colour, with one point in each lane.
struct Colours {
  __m128i blue, green, red;
};

using Cells = std::array<const std::uint8_t*, kLanes>;

// Blends the two pixels that lie `offset` bytes into each cell.
[[gnu::always_inline]] inline Colours BlendAlongRow(const Cells& cells, std::ptrdiff_t offset,
                                                    __m128i weights) {
  const auto load = [&](int lane) { return Load8Bytes(cells[lane] + offset); };
  // Puts the 16-bit halves of each left pixel beside those of its right neighbour.
  const auto pairUp = [](__m128i first, __m128i second) {
    constexpr int kSwapMiddle = _MM_SHUFFLE(3, 1, 2, 0);
    const __m128i both = _mm_unpacklo_epi64(first, second);
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(both, kSwapMiddle), kSwapMiddle);
  };
  const __m128i front = pairUp(load(0), load(1));
  const __m128i back = pairUp(load(2), load(3));
  const __m128i blueGreen = EvenLanes(front, back);
  const __m128i redFourth = OddLanes(front, back);

  const __m128i lowBytes = _mm_set1_epi16(0xFF);
  const auto blend = [weights](__m128i pairs) {
    return _mm_srli_epi32(_mm_madd_epi16(pairs, weights), kFirstPassShift);
  };
  return {blend(_mm_and_si128(blueGreen, lowBytes)), blend(_mm_srli_epi16(blueGreen, 8)),
          blend(_mm_and_si128(redFourth, lowBytes))};
}

__m128i BlendAlongColumn(__m128i top, __m128i bottom, __m128i weights) {
  const __m128i sums = _mm_madd_epi16(_mm_or_si128(top, _mm_slli_epi32(bottom, 16)), weights);
  return _mm_srli_epi32(_mm_add_epi32(sums, _mm_set1_epi32(kSecondPassHalf)), kSecondPassShift);
}

__m128i BlendPixels(const std::uint8_t* src, std::ptrdiff_t srcStep, const Positions& x,
                    const Positions& y) {
  const auto cell = [&](int lane) {
    return src + y.bases[lane] * srcStep + x.bases[lane] * kFramePixelBytes;
  };
  const Cells cells{cell(0), cell(1), cell(2), cell(3)};
  const Colours top = BlendAlongRow(cells, 0, x.weights);
  const Colours bottom = BlendAlongRow(cells, srcStep, x.weights);
  const __m128i blue = BlendAlongColumn(top.blue, bottom.blue, y.weights);
  const __m128i green = BlendAlongColumn(top.green, bottom.green, y.weights);
  const __m128i red = BlendAlongColumn(top.red, bottom.red, y.weights);
  return _mm_or_si128(blue, _mm_or_si128(_mm_slli_epi32(green, 8), _mm_slli_epi32(red, 16)));
}

// The running source point in Q14. Scaling by a power of two leaves every sum's rounding as it is.
class RunningPoint {
 public:
  RunningPoint(Point start, Point step) : point_(Scaled(start)), step_(Scaled(step)) {}

  // The next two points, rounded: x, y, x, y.
  __m128i TakeTwo() {
    const __m128i first = Take();
    return _mm_unpacklo_epi64(first, Take());
  }

  Point Current() const { return {point_[0] / kQ14One, point_[1] / kQ14One}; }

 private:
  static __m128d Scaled(Point point) { return _mm_set_pd(point.y * kQ14One, point.x * kQ14One); }

  __m128i Take() {
    const __m128i rounded = _mm_cvtpd_epi32(point_);
    point_ = _mm_add_pd(point_, step_);
    return rounded;
  }

  __m128d point_;
  __m128d step_;
};

}  // namespace

void BilinearFrameSse2::Fill(const WarpSpan<std::uint8_t>& span) {
  const int maxX = span.src.maxX;
  const int maxY = span.src.maxY;
  if (maxX > kLargestCoordinate || maxY > kLargestCoordinate) return Bilinear8u::Fill(span);

  const std::uint8_t* src = span.src.pixels.Address(0, 0, 0);
  const int srcStep = span.src.pixels.Step();
  std::uint8_t* dst = span.dst.Address(0, 0, 0);
  const int vectorCount = span.count - span.count % kLanes;
  RunningPoint point(span.start, span.step);
  for (int i = 0; i < vectorCount; i += kLanes) {
    const __m128i front = point.TakeTwo();
    const __m128i back = point.TakeTwo();
    const Positions x = Split(EvenLanes(front, back), maxX);
    const Positions y = Split(OddLanes(front, back), maxY);
    StoreFrameColours(dst + i * kFramePixelBytes, BlendPixels(src, srcStep, x, y));
  }

  Bilinear8u::Fill(WarpSpan<std::uint8_t>{span.src, span.dst.From(vectorCount, 0),
                                          span.count - vectorCount, point.Current(), span.step,
                                          span.work});
}

}  // namespace pix
