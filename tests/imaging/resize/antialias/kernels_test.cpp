// What sets the builds apart: how they round, and in which order they add.
#include "imaging/resize/antialias/kernels.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <span>
#include <vector>

#include "support/resize.h"
#include "support/test_image.h"

namespace pix::antialias {
namespace {

// One accumulated sum with the value that a store must write for it, first in the SSE2 build and
// then in the other three.
struct RoundingCase {
  float sum;
  int inSse2;
  int inLaterBuilds;
};

template <class T>
void ExpectRounding(std::array<void (*)(float*, T*, int), 4> stores,
                    std::initializer_list<RoundingCase> cases) {
  for (const auto& [sum, inSse2, inLaterBuilds] : cases) {
    for (std::size_t build = 0; build < stores.size(); ++build) {
      float accumulator = sum;
      // No case expects 77, so a store that writes nothing fails.
      T stored = 77;
      stores[build](&accumulator, &stored, 1);
      EXPECT_EQ(stored, build == PixBuildSse2 ? inSse2 : inLaterBuilds) << sum << ", " << build;
      // A store also sets the sums it has read back to 0, so that the row can be used for adding
      // again.
      EXPECT_EQ(accumulator, 0);
    }
  }
}

// Floats just below one half lie 2^-25 apart, so these two are neighbours, three and four steps
// under it. The SSE2 build must send the first to 1 and the second to 0, which pins its bias to a
// single step.
constexpr float kLowestThatRoundsUp = 0.5f - 3 * 0x1p-25f;
constexpr float kHighestThatRoundsDown = 0.5f - 4 * 0x1p-25f;

TEST(AntialiasStores, RoundWithABiasInTheSse2BuildAndToEvenInTheOthers) {
  // The tie 2.5 separates the builds, while 3.5 gives 4 either way because 4 is even. The float
  // just below 1.5 must still give 1, so the bias may not be too large either. Sums outside the
  // range stop at 0 and 255.
  ExpectRounding<std::uint8_t>({PIX_ALL_TWINS(ResizeAntialiasStoreRow_8u_C1)},
                               {{2.5f, 3, 2},
                                {3.5f, 4, 4},
                                {kLowestThatRoundsUp, 1, 0},
                                {kHighestThatRoundsDown, 0, 0},
                                {1.5f - 0x1p-23f, 1, 1},
                                {-3.7f, 0, 0},
                                {257.3f, 255, 255}});
  ExpectRounding<std::uint16_t>(
      {PIX_ALL_TWINS(ResizeAntialiasStoreRow_16u_C1)},
      {{65534.5f, 65535, 65534}, {-3.7f, 0, 0}, {65537.3f, 65535, 65535}});
  // For signed values the bias follows the sign, so -2.5 goes away from zero to -3 in the SSE2
  // build and to the even -2 in the others. Ties at the ends of the range must not wrap around.
  ExpectRounding<std::int16_t>({PIX_ALL_TWINS(ResizeAntialiasStoreRow_16s_C1)},
                               {{-0.f, 0, 0},
                                {-2.5f, -3, -2},
                                {-1.5f, -2, -2},
                                {-kLowestThatRoundsUp, -1, 0},
                                {-kHighestThatRoundsDown, 0, 0},
                                {32766.5f, 32767, 32766},
                                {32767.5f, 32767, 32767},
                                {-32768.5f, -32768, -32768}});
}

// Carries two pixels through a row pass, and on through a column pass and through a store.
template <class T, class... Stride>
void ExpectPixelsCarried(const test::Format& format, auto& rowPass, auto& columnPass, auto& store,
                         Stride... stride) {
  const test::Image<T> src({4, 1}, format.pixelStride);
  const test::Image<T> before({3, 1}, format.pixelStride, {}, 2);
  // Both passes share these tables of three taps for each of two positions. Only the first tap
  // weighs anything: it names pixel 0 for the first position and pixel 1 for the second, so the
  // row pass copies two pixels. The column pass reads its row indices from the same table, and the
  // leading 0 picks the first row.
  const RealFor<T> firstTapOnly[] = {1, 0, 0, 1, 0, 0};
  const std::int32_t indices[] = {0, 0, 0, format.pixelStride, 0, 0};
  std::vector<RealFor<T>> rows(3 * 2 * format.pixelStride);
  // Both results start from the same contents and are three pixels wide although two are written,
  // so a write past the end shows in the third.
  test::Image<T> blended = before, stored = before;
  rowPass(src.Origin(), rows.data(), 3, 2, indices, firstTapOnly, stride...);
  columnPass(rows.data(), blended.Origin(), 3, 2, indices, firstTapOnly, stride...);
  // The store comes last because it clears the sums it reads, and the column pass needs them too.
  store(rows.data(), stored.Origin(), 2, stride...);
  const auto source = [&](int x, int y, int channel) { return src.At(x, y, channel); };
  // Outside the two pixels, and in channels that the format does not count, the image must still
  // equal its earlier contents.
  EXPECT_TRUE(MatchesModel(blended, before, {0, 0, 2, 1}, format.channels, 0, source))
      << format.name;
  EXPECT_EQ(stored.Elements(), blended.Elements()) << format.name;
}

// Runs the AVX passes with their own store, then the SSSE3 passes with the store that has no
// suffix. A stride is passed on only where one is given, as the functions for one and four
// channels take none.
#define EXPECT_PIXELS_CARRIED(T, name, format, ...)                                        \
  ExpectPixelsCarried<T>(format, ResizeAntialiasRowPass_##name##_Avx,                      \
                         ResizeAntialiasColumnPass_##name##_Avx,                           \
                         ResizeAntialiasStoreRow_##name##_Avx __VA_OPT__(, ) __VA_ARGS__); \
  ExpectPixelsCarried<T>(format, ResizeAntialiasRowPass_##name##_Ssse3,                    \
                         ResizeAntialiasColumnPass_##name##_Ssse3,                         \
                         ResizeAntialiasStoreRow_##name __VA_OPT__(, ) __VA_ARGS__)

TEST(AntialiasPasses, EachFollowsTheLayoutOfItsName) {
  EXPECT_PIXELS_CARRIED(std::uint8_t, 8u_C1, test::kC1);
  EXPECT_PIXELS_CARRIED(std::uint8_t, 8u_C3, test::kC3, 3);
  // The C3 functions serve both layouts, and the stride of 3 or 4 tells them whether a fourth
  // element has to be skipped.
  EXPECT_PIXELS_CARRIED(std::uint8_t, 8u_C3, test::kAC4, 4);
  EXPECT_PIXELS_CARRIED(std::uint8_t, 8u_C4, test::kC4);
  EXPECT_PIXELS_CARRIED(std::uint16_t, 16u_C1, test::kC1);
  EXPECT_PIXELS_CARRIED(std::uint16_t, 16u_C3, test::kC3, 3);
  EXPECT_PIXELS_CARRIED(std::uint16_t, 16u_C3, test::kAC4, 4);
  EXPECT_PIXELS_CARRIED(std::uint16_t, 16u_C4, test::kC4);
  EXPECT_PIXELS_CARRIED(std::int16_t, 16s_C1, test::kC1);
  EXPECT_PIXELS_CARRIED(std::int16_t, 16s_C3, test::kC3, 3);
  EXPECT_PIXELS_CARRIED(std::int16_t, 16s_C3, test::kAC4, 4);
  EXPECT_PIXELS_CARRIED(std::int16_t, 16s_C4, test::kC4);
  EXPECT_PIXELS_CARRIED(float, 32f_C1, test::kC1);
  EXPECT_PIXELS_CARRIED(float, 32f_C3, test::kC3, 3);
  EXPECT_PIXELS_CARRIED(float, 32f_C3, test::kAC4, 4);
  EXPECT_PIXELS_CARRIED(float, 32f_C4, test::kC4);
  EXPECT_PIXELS_CARRIED(double, 64f_C1, test::kC1);
  EXPECT_PIXELS_CARRIED(double, 64f_C3, test::kC3, 3);
  EXPECT_PIXELS_CARRIED(double, 64f_C3, test::kAC4, 4);
  EXPECT_PIXELS_CARRIED(double, 64f_C4, test::kC4);
}

TEST(AntialiasKernels, RowsAreBlendedWithEachBuildsPrecision) {
  // Rounded to a float, the second product cancels the first exactly.
  const float src[] = {-(1 + 0x1p-11f), 1 + 0x1p-12f, 0};
  const float yWeights[] = {1, 1 + 0x1p-12f, 0};
  const float xWeights[] = {1, 0, 0};
  const std::int32_t xIndex[] = {0, 0, 0};
  const std::int32_t yIndex[] = {0, 1, 2};
  // The exact second product is (1 + 2^-12)^2 = 1 + 2^-11 + 2^-24. The last term is half a step of
  // a float at this size, so rounding to even drops it and the sum with the first product is 0.
  // Starting dst at 1 shows a kernel that writes nothing.
  const auto blend = [&](auto& kernel, int topCount) {
    float dst = 1, accumulator = 0, intermediate[3];
    kernel(src, &dst, 1, 1, 1, 1, 3, 3, 3, xIndex, yIndex, xWeights, yWeights, intermediate,
           &accumulator, 1, 1, topCount, 0);
    return dst;
  };
  EXPECT_EQ(blend(ResizeAntialiasKernel_32f_C1, 1), 0);
  EXPECT_EQ(blend(ResizeAntialiasKernel_32f_C1_Avx, 0), 0);
  // With one row counted at the top, the AVX kernel keeps the 2^-24 that rounding would lose.
  EXPECT_EQ(blend(ResizeAntialiasKernel_32f_C1_Avx, 1), 0x1p-24f);
}

// An order of addition is written as tap numbers and brackets, and adds from left to right.
double Evaluate(const char*& order, std::span<const double> products) {
  // Each opening bracket starts a sum of its own that is added to the outer one as a whole. So "(0
  // 2 4) (1 3 5) 6" means p0 + p2 + p4, plus the sum of p1, p3 and p5, plus p6. The cursor is a
  // reference, so the outer call goes on behind the bracket that the inner one has read.
  double sum = 0;
  while (*order != '\0') {
    const char next = *order++;
    if (next == ')') break;
    if (next == '(') {
      sum += Evaluate(order, products);
    } else if (next != ' ') {
      char* end = nullptr;
      // The first digit has already been consumed, hence the step back. Reading with strtol also
      // takes in numbers of two digits such as 10.
      sum += products[std::strtol(order - 1, &end, 10)];
      order = end;
    }
  }
  return sum;
}

// Where the column under test stands.
struct Place {
  bool interior;
  int column;
  int columnCount;
  int weightsPastBoundary;  // How many weights after a multiple of 32 bytes the table starts.
};
// A border column stands alone, and its grouping can depend on how the weights are aligned.
constexpr Place Border(int weightsPastBoundary) { return {false, 0, 1, weightsPastBoundary}; }
// An interior column is placed among others, because the grouping can depend on where it stands in
// the row. Its weights start on a boundary of 32 bytes.
constexpr Place Inside(int column, int columnCount) { return {true, column, columnCount, 0}; }

// Filters a row of ones, so that the weights are the products.
template <class T, int Channels, auto& Tested>
double SumBy(std::span<const double> products, Place place) {
  using Real = RealFor<T>;
  const int taps = static_cast<int>(products.size());
  const std::vector<T> ones(taps * Channels, 1);
  // All indices stay 0, which does no harm because every source element is 1.
  const std::vector<std::int32_t> indices(taps * place.columnCount);
  // Sixteen spare elements leave room for moving the table. Reaching a multiple of 32 bytes takes
  // at most 7 floats, and the cases add up to 7 more.
  std::vector<Real> storage(indices.size() + 16), out(place.columnCount * Channels);
  Real* const weights =
      AdvanceBytes(storage.data(), BytesToAlign(storage.data(), 32)) + place.weightsPastBoundary;
  for (int tap = 0; tap < taps; ++tap) {
    // Only the column under test gets weights; its neighbours keep zeros and are not looked at.
    weights[place.column * taps + tap] = static_cast<Real>(products[tap]);
  }
  const auto run = [&](auto... elementsPerPixel) {
    // The destination height is 0, so nothing is blended down the columns and the missing
    // destination, row tables and accumulator are not needed. The sums are read from the
    // intermediate row. The flag after the accumulator makes one column count as left border, or
    // none for an interior place.
    Tested(ones.data(), nullptr, 0, 0, place.columnCount, 0, 1, elementsPerPixel..., taps, 3,
           indices.data(), nullptr, weights, nullptr, out.data(), nullptr, !place.interior, 0, 0,
           0);
  };
  // Only the kernels for three channels take the number of elements per pixel.
  if constexpr (Channels == 3) {
    run(3);
  } else {
    run();
  }
  return out[place.column * Channels];
}

struct OrderCase {
  double (*sum)(std::span<const double>, Place);
  Place place;
  int taps;
  const char* order;
};

// Two huge products that cancel swallow every 1 that meets them before they meet each other. Trying
// each pair of taps so tells any two orders apart.
void ExpectOrders(std::initializer_list<OrderCase> cases) {
  for (const auto& [sum, place, taps, order] : cases) {
    for (int first = 0; first < taps; ++first) {
      for (int second = 0; second < first; ++second) {
        // For the order "0 1 2", huge values at taps 0 and 1 cancel before tap 2 arrives and leave
        // 1. At taps 0 and 2 they swallow the 1 between them and leave 0. Both sides of the
        // comparison are exact, so no tolerance is needed.
        std::vector<double> products(taps, 1);
        products[first] = 0x1p80;
        products[second] = -0x1p80;
        // Evaluate moves its cursor, so every pair starts from a fresh copy.
        const char* cursor = order;
        ASSERT_EQ(sum(products, place), Evaluate(cursor, products)) << order;
      }
    }
  }
}

// Border sums depend on the build, the tap count and the alignment of the weights. Border(3)
// starts 12 bytes past a boundary of 32, so one tap brings the table to a multiple of 16. In the
// order for 19 taps, tap 0 accordingly joins the first lane, taps 1 to 16 are dealt over four
// lanes, and 17 and 18 are added one by one. Short tables such as 9 taps may be added in plain
// order instead.
TEST(AntialiasKernels, BorderColumnsAreSummedInEachBuildsGrouping) {
  using std::int16_t, std::uint16_t, std::uint8_t;
  constexpr const char* kInOrder7 = "0 1 2 3 4 5 6";
  constexpr const char* kAlternating7 = "(0 2 4) (1 3 5) 6";
  ExpectOrders({
      {SumBy<uint8_t, 1, ResizeAntialiasKernel_8u_C1_Avx>, Border(1), 7, kAlternating7},
      {SumBy<uint8_t, 4, ResizeAntialiasKernel_8u_C4>, Inside(0, 1), 7, kInOrder7},
      {SumBy<uint16_t, 1, ResizeAntialiasKernel_16u_C1_Ssse3>, Border(0), 7, kAlternating7},
      {SumBy<uint16_t, 1, ResizeAntialiasKernel_16u_C1_Sse41>, Border(0), 7, kInOrder7},
      {SumBy<uint16_t, 1, ResizeAntialiasKernel_16u_C1_Sse41>, Border(2), 11,
       "(0 1 2 4 6 8) (3 5 7 9) 10"},
      {SumBy<int16_t, 1, ResizeAntialiasKernel_16s_C1_Avx>, Border(7), 11,
       "((0 1 5) (3 7)) ((2 6) (4 8)) 9 10"},
      {SumBy<float, 1, ResizeAntialiasKernel_32f_C1_Sse41>, Border(3), 19,
       "((0 1 5 9 13) (3 7 11 15)) ((2 6 10 14) (4 8 12 16)) 17 18"},
      {SumBy<float, 1, ResizeAntialiasKernel_32f_C1_Sse41>, Border(0), 9, "0 1 2 3 4 5 6 7 8"},
      {SumBy<float, 1, ResizeAntialiasKernel_32f_C1_Avx>, Border(0), 9,
       "((0 4) (2 6)) ((1 5) (3 7)) 8"},
      {SumBy<float, 3, ResizeAntialiasKernel_32f_C3_Sse41>, Border(0), 7, kInOrder7},
      {SumBy<float, 4, ResizeAntialiasKernel_32f_C4_Avx>, Border(6), 7, "(0 1 2 4) (3 5) 6"},
      {SumBy<double, 1, ResizeAntialiasKernel_64f_C1_Sse41>, Border(1), 13,
       "((0 1 5) (3 7)) ((2 6) (4 8)) 9 10 11 12"},
      {SumBy<double, 1, ResizeAntialiasKernel_64f_C1_Avx>, Border(0), 17,
       "(((0 8) (4 12)) ((2 10) (6 14))) (((1 9) (5 13)) ((3 11) (7 15))) 16"},
      {SumBy<double, 1, ResizeAntialiasKernel_64f_C1_Avx>, Border(0), 9, "0 1 2 3 4 5 6 7 8"},
      {SumBy<double, 3, ResizeAntialiasKernel_64f_C3_Sse41>, Border(1), 7, "(0 1 3 5) (2 4 6)"},
      {SumBy<double, 3, ResizeAntialiasKernel_64f_C3>, Inside(0, 1), 7, kAlternating7},
      {SumBy<double, 3, ResizeAntialiasKernel_64f_C3_Avx>, Border(1), 7, "(0 1 2 3 5) (4 6)"},
      {SumBy<double, 4, ResizeAntialiasKernel_64f_C4>, Inside(0, 1), 7, kInOrder7},
      {SumBy<double, 4, ResizeAntialiasKernel_64f_C4_Sse41>, Border(1), 7, "(0 1 3 5) (2 4 6)"},
      {SumBy<double, 4, ResizeAntialiasKernel_64f_C4_Avx>, Border(1), 7, "(0 1 2 3 5) (4 6)"},
  });
}

// Here the grouping follows the tap count and the place in the row. With five taps, column 3 of 7
// is added as (0 1) (2 3) 4, but column 4 of the same row as (0 4 2) (1 3). Changing how many
// columns a loop takes at once therefore changes results, even when every product stays the same.
TEST(AntialiasKernels, InteriorColumnsAreSummedByTapCountAndPlace) {
  constexpr auto kFloats = SumBy<float, 1, ResizeAntialiasKernel_32f_C1_Ssse3>;
  constexpr auto kDoubles = SumBy<double, 1, ResizeAntialiasKernel_64f_C1_Avx>;
  ExpectOrders({
      {SumBy<double, 3, ResizeAntialiasKernel_64f_C3_Ssse3>, Inside(0, 1), 5, "0 1 2 3 4"},
      {kFloats, Inside(0, 1), 3, "0 1 2"},
      {kFloats, Inside(3, 7), 5, "(0 1) (2 3) 4"},
      {kFloats, Inside(4, 7), 5, "(0 4 2) (1 3)"},
      {kFloats, Inside(0, 2), 7, "(0 4) (2 6) (1 5 3)"},
      {kFloats, Inside(1, 3), 9, "(0 4) (1 5) 8 ((2 6) (3 7))"},
      {kFloats, Inside(2, 3), 9, "(4 8 0) (2 6) ((1 5) (3 7))"},
      {kFloats, Inside(1, 3), 11, "(0 4 8) (1 5 9) ((2 6 10) (3 7))"},
      {kFloats, Inside(2, 3), 11, "(4 8 0) (6 10 2) ((5 9 1) (3 7))"},
      {kFloats, Inside(0, 2), 13, "(0 4) (8 12) (2 6 10) ((1 5 9) (3 7 11))"},
      {kFloats, Inside(0, 2), 15, "(0 4) (8 12) ((2 6) (10 14)) ((1 5) (9 13) (3 7 11))"},
      {kFloats, Inside(0, 2), 17, "(0 4) (8 12 16) ((2 6) (10 14)) ((1 5) (9 13) ((3 7) (11 15)))"},
      {kFloats, Inside(0, 2), 21,
       "(0 8 17 19) (4 12) ((2 10) (6 14)) ((1 9 18 20) (5 13) ((3 11) (7 15))) 16"},
      {kDoubles, Inside(2, 7), 3, "0 1 2"},
      {kDoubles, Inside(3, 7), 3, "1 2 0"},
      {kDoubles, Inside(4, 7), 3, "0 2 1"},
      {kDoubles, Inside(1, 3), 5, "(1 3) (2 4) 0"},
      {kDoubles, Inside(2, 3), 5, "(0 2 4) (1 3)"},
      {kDoubles, Inside(0, 3), 7, "(0 2 4) (1 3 5) 6"},
      {kDoubles, Inside(2, 3), 7, "(0 2) (4 6) (1 3 5)"},
      {kDoubles, Inside(0, 2), 9, "(0 2 8) (4 6) ((1 3) (5 7))"},
      {kDoubles, Inside(0, 2), 13, "(0 4 9 11) (2 6) ((1 5 10 12) (3 7)) 8"},
  });
}

// The values of one interior column of three pixels, whose channels all hold elements[tap].
template <class T, int Channels, auto& Tested>
std::vector<float> InteriorColumn(std::array<T, 3> elements, std::array<float, 3> weights) {
  std::vector<T> src;
  for (const T element : elements) src.insert(src.end(), Channels, element);
  // The indices are all 0, yet the three elements differ: an interior column takes only its first
  // position from the table and reads on from there. A lookup for each tap would use the first
  // element three times.
  const std::int32_t indices[3] = {};
  std::vector<float> out(Channels);
  const auto run = [&](auto... elementsPerPixel) {
    Tested(src.data(), nullptr, 0, 0, 1, 0, 1, elementsPerPixel..., 3, 3, indices, nullptr,
           weights.data(), nullptr, out.data(), nullptr, 0, 0, 0, 0);
  };
  if constexpr (Channels == 3) {
    run(3);
  } else {
    run();
  }
  return out;
}

TEST(AntialiasKernels, InteriorColumnsOfIntegersAreSummedInSinglePrecision) {
  using std::int16_t, std::uint16_t, std::uint8_t;
  // Each product is rounded to a float, and so is each sum, in whatever order: for these three
  // taps every order agrees. Summed in double, whether of the products or of their floats, the
  // columns would hold 91.700005, 28881.201 and -22479.6.
  constexpr std::array kWeights{0.2f, 0.3f, 0.5f};
  // The bytes give 37.2 + 7.5 + 47 = 91.7, which no float holds exactly. The expected value and
  // 91.700005 are neighbouring floats around it, so the comparison has to be exact to tell single
  // precision from double.
  constexpr std::array<uint8_t, 3> kBytes{186, 25, 94};
  constexpr std::array<uint16_t, 3> kWords{40111, 6765, 37659};
  constexpr std::array<int16_t, 3> kSigned{-12244, -16251, -30311};
  constexpr float kFromBytes = 91.69999694824219f;
  constexpr float kFromWords = 28881.19921875f;
  constexpr float kFromSigned = -22479.6015625f;
  const struct {
    std::vector<float> values;
    float expected;
  } cases[] = {
      {InteriorColumn<uint8_t, 1, ResizeAntialiasKernel_8u_C1_Ssse3>(kBytes, kWeights), kFromBytes},
      {InteriorColumn<uint8_t, 3, ResizeAntialiasKernel_8u_C3_Sse41>(kBytes, kWeights), kFromBytes},
      {InteriorColumn<uint8_t, 4, ResizeAntialiasKernel_8u_C4_Avx>(kBytes, kWeights), kFromBytes},
      {InteriorColumn<uint16_t, 1, ResizeAntialiasKernel_16u_C1_Sse41>(kWords, kWeights),
       kFromWords},
      {InteriorColumn<uint16_t, 3, ResizeAntialiasKernel_16u_C3_Avx>(kWords, kWeights), kFromWords},
      {InteriorColumn<uint16_t, 4, ResizeAntialiasKernel_16u_C4_Ssse3>(kWords, kWeights),
       kFromWords},
      {InteriorColumn<int16_t, 1, ResizeAntialiasKernel_16s_C1_Avx>(kSigned, kWeights),
       kFromSigned},
      {InteriorColumn<int16_t, 3, ResizeAntialiasKernel_16s_C3_Ssse3>(kSigned, kWeights),
       kFromSigned},
      {InteriorColumn<int16_t, 4, ResizeAntialiasKernel_16s_C4_Sse41>(kSigned, kWeights),
       kFromSigned},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // Every channel held the same elements, so each has to give the same sum.
    EXPECT_EQ(cases[i].values, std::vector(cases[i].values.size(), cases[i].expected))
        << "case " << i;
  }

  // With three or four channels, each channel's products are added in tap order; the one-channel
  // passes may group them as they please.
  constexpr const char* kInOrder = "0 1 2 3 4 5 6";
  ExpectOrders({
      {SumBy<uint8_t, 3, ResizeAntialiasKernel_8u_C3_Ssse3>, Inside(0, 1), 7, kInOrder},
      {SumBy<uint8_t, 4, ResizeAntialiasKernel_8u_C4_Sse41>, Inside(0, 1), 7, kInOrder},
      {SumBy<uint16_t, 3, ResizeAntialiasKernel_16u_C3_Avx>, Inside(0, 1), 7, kInOrder},
      {SumBy<uint16_t, 4, ResizeAntialiasKernel_16u_C4_Ssse3>, Inside(0, 1), 7, kInOrder},
      {SumBy<int16_t, 3, ResizeAntialiasKernel_16s_C3_Sse41>, Inside(0, 1), 7, kInOrder},
      {SumBy<int16_t, 4, ResizeAntialiasKernel_16s_C4_Avx>, Inside(0, 1), 7, kInOrder},
  });
}

// Weights of either sign, with zeros among them, that drive many sums out of a byte's range.
std::vector<float> WildWeights(int count, unsigned seed) {
  std::vector<float> weights = test::RandomValues<float>(count, seed);
  // The values below 0.2 become zeros and the rest are spread around zero: 0.2 maps to -0.55, and
  // 1 would map to 1.05.
  for (float& weight : weights) weight = weight < 0.2f ? 0 : 2 * weight - 0.95f;
  return weights;
}

std::vector<std::int32_t> RandomIndices(int count, int sourceSize) {
  std::vector<std::int32_t> indices = test::RandomValues<std::int32_t>(count, sourceSize);
  // The mask removes the sign, since the remainder of a negative number would be negative. For 11
  // pixels, -1 becomes 65535, then 8, and is then scaled from pixels to elements. The row indices
  // are scaled in the same way.
  for (std::int32_t& index : indices) index = (index & 0xFFFF) % sourceSize * C4::kStride;
  return indices;
}

TEST(AntialiasKernels, TheVectorKernelEqualsThePortableOne) {
  constexpr int kWidth = 37, kHeight = 29, kTaps = 5;
  for (const int srcRows : {1, 8, 9}) {
    const test::Image<std::uint8_t> src({11, srcRows}, 4, {.padding = 3, .bottomUp = true});
    const auto xIndex = RandomIndices(kWidth * kTaps, 11);
    const auto yIndex = RandomIndices(kHeight * kTaps, srcRows);
    const auto xWeights = WildWeights(kWidth * kTaps, 1);
    const auto yWeights = WildWeights(kHeight * kTaps, 2);
    // Each call gets fresh images and buffers but shares the source and tables, so any difference
    // comes from the kernel.
    const auto resultOf = [&](auto& run) {
      test::Image<std::uint8_t> dst({kWidth, kHeight}, 4, {.padding = 5});
      std::vector<float> intermediate(srcRows * kWidth * 4), accumulator(kWidth * 4);
      run({src.Origin(),
           dst.Origin(),
           src.Step(),
           dst.Step(),
           kWidth,
           kHeight,
           srcRows,
           {xIndex.data(), xWeights.data(), kTaps},
           {yIndex.data(), yWeights.data(), kTaps},
           intermediate.data(),
           accumulator.data(),
           {}});
      // The working buffers are compared along with the image, so a difference in the sums shows
      // even where rounding would hide it.
      return std::tuple(dst.Elements(), intermediate, accumulator);
    };
    // The portable side uses the SSE2 build's arithmetic, as exact equality needs the same
    // rounding.
    EXPECT_TRUE(resultOf(RunPlain8uC4WithSse2) ==
                resultOf(RunPortable<std::uint8_t, C4, MathIntegerC3C4<PixBuildSse2>>));
  }
}

TEST(AntialiasKernels, TheVectorKernelKeepsTheWholeBias) {
  const std::uint8_t src[] = {1, 1, 1, 1};
  const std::int32_t indices[] = {0, 0, 0, 0};
  const float one = 1;
  // These serve as the column weights of four rows with one tap each. The source pixel is all
  // ones, so the weights arrive at the store unchanged as sums. The rows must come out as 1, 0, 1
  // and 3, the values that the SSE2 store gives for the same sums.
  const float sums[] = {kLowestThatRoundsUp, kHighestThatRoundsDown, 1.5f - 0x1p-23f, 2.5f};
  std::array<std::uint8_t, 16> dst{};
  float intermediate[4], accumulator[4] = {};
  ResizeAntialiasKernel_8u_C4(src, dst.data(), 4, 4, 1, 4, 1, 1, 1, indices, indices, &one, sums,
                              intermediate, accumulator, 0, 0, 0, 0);
  EXPECT_EQ(dst, (decltype(dst){1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 3, 3, 3, 3}));
}

}  // namespace
}  // namespace pix::antialias
