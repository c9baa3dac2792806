/*
 * Runs linear resizes over a set of awkward geometries and compares them with two models: an
 * integer one for 8-bit pixels, which must match exactly, and a double-precision one for the other
 * types, which allows a small tolerance. Both models map a destination pixel back to the source
 * through Sample. The remaining tests call axis mapping, row and column passes and border kernels
 * directly, with values chosen so that a different rounding or order of operations changes the
 * stored result.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "imaging/resize/entry.h"
#include "imaging/resize/linear/border.h"
#include "imaging/resize/linear/kernels.h"
#include "support/pass_values.h"
#include "support/resize.h"

namespace {

using namespace pix;
using std::int16_t, std::uint16_t, std::uint8_t;
using test::Geometry;
using test::Stored;

const Geometry kGeometries[] = {
    {.src = {1, 1}, .dst = {5, 3}},
    {.src = {1, 7}, .dst = {4, 5}},
    {.src = {9, 1}, .dst = {13, 2}},
    {.src = {2, 2}, .dst = {4, 4}},
    {.src = {13, 11}, .dst = {1, 1}},
    {.src = {7, 5}, .dst = {31, 17}, .rows = {.padding = 3}},
    {.src = {41, 29}, .dst = {13, 6}, .rows = {.padding = 5, .bottomUp = true}},
    {.src = {21, 9}, .dst = {30, 14}, .xShift = 2.3, .yShift = -1.6, .rows = {.bottomUp = true}},
    {.src = {20, 16},
     .dst = {30, 20},
     .xShift = -3.5,
     .yShift = 0.25,
     .srcRoi = {3, 2, 40, 9},
     .dstRoi = {4, 1, 21, 17}},
    // Copying and halving, and their nearest misses.
    {.src = {23, 6}, .dst = {23, 6}, .rows = {.padding = 1}},
    {.src = {23, 6}, .dst = {23, 6}, .xShift = 2, .yShift = -1, .rows = {.bottomUp = true}},
    {.src = {23, 6}, .dst = {23, 6}, .yShift = 0.5},
    {.src = {23, 6}, .dst = {23, 6}, .xShift = 0.5, .yShift = 0.5},
    {.src = {27, 9}, .dst = {9, 3}},
    {.src = {38, 10}, .dst = {19, 5}, .rows = {.padding = 2, .bottomUp = true}},
    {.src = {38, 10}, .dst = {19, 7}},
    {.src = {40, 12}, .dst = {10, 3}},
    // Fractions so close to 1 that the whole weight goes to the second sample.
    {.src = {23, 6}, .dst = {23, 6}, .xShift = 1e-12, .yShift = 1e-12},
    // Fractions just short of one half, where one step of the weight decides every odd sum.
    {.src = {23, 6}, .dst = {23, 6}, .xShift = 0.5 + 1e-12},
    // Wider than the strips in which a four-channel interior is filtered.
    {.src = {1501, 3}, .dst = {2101, 5}},
};

struct Sample {
  // Maps the centre of a destination pixel back to the source. Enlarging 2 pixels to 4, coordinate
  // 0 lands at -0.25, giving origin -1, fraction 0.75 and a place outside; coordinate 1 lands at
  // 0.25, inside. The offset is summed first because the grouping can decide on which side of 0 a
  // point falls.
  Sample(int coordinate, double factor, double shift, int size) {
    const double point = (coordinate + 0.5) * (1 / factor) + (-shift / factor - 0.5);
    origin = static_cast<int>(std::floor(point));
    fraction = point - origin;
    // The weight is truncated to 14 bits after a nudge of 1e-7. A fraction of 1 - 1e-12 gives
    // 16384 - 1.6e-8, which the nudge lifts to the full 16384 instead of 16383.
    q14 = static_cast<int>(fraction * 16384 + 1e-7);
    // A point exactly on the last pixel counts as outside, since its right-hand neighbour would
    // lie past the image.
    inside = point >= 0 && point < size - 1;
  }

  int origin;
  double fraction;
  int q14;
  bool inside;
};

// The borders round once; the interior rounds each row to 1/64 of a level first.
auto FixedPointModel(const Geometry& g) {
  // The returned model refers to g, so the geometry must outlive it.
  return [&g](const test::Image<uint8_t>& src, int x, int y, int c) {
    const Sample sx(x, g.xFactor, g.xShift, g.src.width), sy(y, g.yFactor, g.yShift, g.src.height);
    const auto at = [&](int dx, int dy) {
      return ClampedAt(src, sx.origin + dx, sy.origin + dy, c);
    };
    // Weights sum to 2^14, so a shift of 14 yields whole levels and a shift of 8 leaves six
    // fraction bits. Blending 0 and 100 at weight 4096 with shift 8 gives 1600, which is 25 * 64;
    // the second blend then removes 14 + 6 = 20 bits.
    const auto blend = [](int a, int b, int weight, int shift) {
      return (a * (16384 - weight) + b * weight + (1 << (shift - 1))) >> shift;
    };
    // Above or below the image both rows clamp to the same one, so a single horizontal blend is
    // enough. In a corner the two pixels coincide as well, and the blend returns that pixel.
    if (!sy.inside) return blend(at(0, 0), at(1, 0), sx.q14, 14);
    if (!sx.inside) return blend(at(0, 0), at(0, 1), sy.q14, 14);
    return blend(blend(at(0, 0), at(1, 0), sx.q14, 8), blend(at(0, 1), at(1, 1), sx.q14, 8), sy.q14,
                 20);
  };
}

// Needs no border case: outside the image both clamped samples are the same pixel, and std::lerp
// between equal values returns that value.
auto BilinearModel(const Geometry& g) {
  return [&g](const auto& src, int x, int y, int c) {
    const Sample sx(x, g.xFactor, g.xShift, g.src.width), sy(y, g.yFactor, g.yShift, g.src.height);
    const auto row = [&](int srcY) {
      return std::lerp(1.0 * ClampedAt(src, sx.origin, srcY, c),
                       1.0 * ClampedAt(src, sx.origin + 1, srcY, c), sx.fraction);
    };
    return std::lerp(row(sy.origin), row(sy.origin + 1), sy.fraction);
  };
}

template <class T>
void ExpectEveryLayoutMatches(PixBuild build, double tolerance, auto modelOf) {
  for (const Geometry& geometry : kGeometries) {
    for (const test::Format& format : test::kFormats) {
      test::Resize<T> resize(geometry, format, InterpLinear);
      ASSERT_EQ(resize.Run(build), PixStatusOk);
      EXPECT_TRUE(resize.Matches(tolerance, modelOf(geometry))) << "build " << build;
    }
  }
}

TEST(LinearResize, PublicEntryEqualsTheModelByteForByte) {
  for (auto* entry : {PixResize8uC4, PixResize8uC4_Ssse3, PixResize8uC4_Sse41, PixResize8uC4_Avx}) {
    for (const Geometry& geometry : kGeometries) {
      test::Resize<uint8_t> resize(geometry, test::kC4, InterpLinear);
      ASSERT_EQ(resize.RunEntry(entry), PixStatusOk);
      EXPECT_TRUE(resize.Matches(0, FixedPointModel(geometry)));
    }
  }
}

TEST(LinearResize, EveryBuildTypeAndLayoutMatchesTheModel) {
  for (PixBuild build : test::kBuilds) {
    // A truncating build can store almost 1 less than the model, while a rounding one stays within
    // a half. The extra 0.02 leaves room for single-precision arithmetic.
    const bool truncates16u = build == PixBuildSse41 || build == PixBuildAvx;
    ExpectEveryLayoutMatches<uint8_t>(build, 0, FixedPointModel);
    ExpectEveryLayoutMatches<uint16_t>(build, truncates16u ? 1.02 : 0.52, BilinearModel);
    ExpectEveryLayoutMatches<int16_t>(build, 0.52, BilinearModel);
    ExpectEveryLayoutMatches<float>(build, 3e-7, BilinearModel);
  }
}

TEST(LinearResize, EachDriverUsesTheKernelsOfItsOwnBuild) {
  for (PixBuild build : test::kBuilds) {
    test::Resize<uint16_t> resize({.src = {2, 2}, .dst = {4, 4}}, test::kC1, InterpLinear);
    // Pixel values equal their column, so destination column 2, sampled at 2.5 / 2 - 0.5 = 0.75,
    // blends to 0.75. Truncating kernels store 0 and rounding ones 1, which reveals whose kernels
    // ran.
    resize.src[0].Paint({0, 0, 2, 2}, 1, [](int x, int, int) { return x; });
    ASSERT_EQ(resize.Run(build), PixStatusOk);
    EXPECT_EQ(resize.dst[0].At(2, 1), build >= PixBuildSse41 ? 0 : 1) << "0.75 in build " << build;
  }
}

// Subtracting the half last would give exactly 0, and move the pixel from the border inwards.
TEST(LinearResize, TheSamplePointSubtractsItsHalfFromTheOffsetFirst) {
  // The scaled centre is 0.25 - 2^-55, and adding 0.25 - 0.5 leaves -2^-55. Adding 0.25 first
  // would reach 0.5 - 2^-55, which rounds to 0.5.
  const Axis axis{
      .first = 0, .count = 1, .invFactor = 0x1p-1 - 0x1p-54, .offset = 0.25, .sourceSize = 2};
  EXPECT_LT(axis.SamplePoint(0), 0);
}

TEST(LinearResize, SamplePointsStayBesideTheImageAtExtremeFactors) {
  const Geometry geometry{.src = {4, 4}, .dst = {1, 1}, .xShift = 0.5 + 9e-11, .xFactor = 5e-10};
  // The outer points lie at about -2e9 and 2e9, and four times that would overflow 32 bits. Their
  // origins are held to -1 and 3, one pixel before the image and its last pixel, which gives
  // offsets -4 and 12.
  const Axis axis{.first = 0, .count = 3, .invFactor = 2e9, .offset = -3e9, .sourceSize = 4};
  std::int32_t offsets[3];
  float fractions[3];
  MapAxis(axis, 4, offsets, fractions, FloatFraction);
  EXPECT_EQ(offsets[0], -4);
  EXPECT_EQ(offsets[2], 12);

  test::Resize<uint8_t> resize(geometry, test::kC4, InterpLinear);
  ASSERT_EQ(resize.RunEntry(), PixStatusOk);
  EXPECT_TRUE(resize.Matches(0, FixedPointModel(geometry)));
}

TEST(LinearPasses, SixteenBitColumnsRoundAsTheirBuildDoes) {
  // At weight 0 the second value drops out, so the first one reaches the rounding step unchanged.
  for (auto* pass : {ResizeLinearColumnPass_16u, ResizeLinearColumnPass_16u_AC4_Ssse3}) {
    EXPECT_EQ(Stored(pass, 0, {2.4999998f, 0}), 3);
    EXPECT_EQ(Stored(pass, 0, {2.4999995f, 0}), 2);
    EXPECT_EQ(Stored(pass, 0, {65535, 0}), 65535);
  }
  for (auto* pass : {ResizeLinearColumnPass_16u_Sse41, ResizeLinearColumnPass_16u_AC4_Avx}) {
    EXPECT_EQ(Stored(pass, 0, {2.9f, 0}), 2);
  }
  for (auto* pass : {ResizeLinearColumnPass_16s, ResizeLinearColumnPass_16s_AC4_Avx}) {
    EXPECT_EQ(Stored(pass, 0, {-2.5f, 0}), -3);
    // In single precision -0.49999997f - 0.5f is a tie that rounds to -1, so a value short of the
    // half still moves away from zero.
    EXPECT_EQ(Stored(pass, 0, {-0.49999997f, 0}), -1);
    EXPECT_EQ(Stored(pass, 0, {-0.4f, 0}), 0);
  }
}

TEST(LinearPasses, OnlyPackedFloatRowsOfTheAvxBuildUseTwoWeights) {
  // With equal inputs, a + t * (b - a) returns exactly 1000, whereas (1 - t) * a + t * b picks up
  // the rounding of two products. This fraction makes the two forms differ.
  constexpr float kT = 0.23086654f;
  EXPECT_EQ(Stored(ResizeLinearColumnPass_32f_Avx, kT, {1000, 1000}), 999.99994f);
  EXPECT_EQ(Stored(ResizeLinearColumnPass_32f_AC4_Avx, kT, {1000, 1000}), 1000);
  EXPECT_EQ(Stored(ResizeLinearColumnPass_32f_Sse41, kT, {1000, 1000}), 1000);
}

TEST(LinearPasses, FloatRowsRoundTheDifferenceToSinglePrecision) {
  // 1 - 2^25 needs 25 bits and rounds to -2^25, so adding it to the left value gives 0. An exact
  // difference would give 1.
  const float row[] = {0x1p25f, 1};
  const std::int32_t offset = 0;
  const float t = 1;
  float out = -1;
  ResizeLinearRowPass_32f_C1(row, 1, &offset, &t, &out);
  EXPECT_EQ(out, 0);
}

TEST(LinearPasses, ThreeByteChannelsArePackedUnlessTheStrideIsFour) {
  // The whole weight is on the second pixel. Packed, it starts at byte 3 and holds 1, 2, 3, which
  // become 64, 128, 192 in units of 1/64; at a stride of four it would start at byte 4.
  const uint8_t row[] = {0, 0, 0, 1, 2, 3};
  const std::int32_t offset = 0;
  const Q14Pair allRight = {0, kQ14One};
  std::vector<int16_t> out(3);
  ResizeLinearRowPass_8u_C3(row, 1, 0, &offset, &allRight, out.data());
  EXPECT_EQ(out, (std::vector<int16_t>{64, 128, 192}));
}

// A corner of an enlargement of 2 x 2 pixels by two, with a top row and a right column of border.
template <class T>
void ExpectBorderOnly(decltype(LinearBorderC1<T>)* kernel) {
  constexpr bool kFixedPoint = std::is_same_v<T, uint8_t>;
  using RowWeight = typename LinearTypes<T>::RowWeight;
  constexpr RowWeight kQuarter = kFixedPoint ? kQ14One / 4 : 0.25;
  const RowWeight rowWeights[] = {3 * kQuarter, kQuarter, 3 * kQuarter};
  std::vector<typename LinearTypes<T>::ColumnWeight> columnWeights;
  for (int quarters : {1, 3, 1}) {
    if constexpr (kFixedPoint) {
      columnWeights.push_back(ToQ14Pair(quarters * kQuarter));
    } else {
      columnWeights.push_back(quarters * kQuarter);
    }
  }
  // The top row blends 0 and 100 to 25 and 75, then repeats 100. The right column blends 100 and
  // 240 to 135 and 205. The four 7s are the interior, which the kernel must not write.
  const T src[] = {0, 100, 200, 240};
  const std::int32_t rowOffsets[] = {-2, 0, 0}, columnOffsets[] = {0, 0, 1};
  std::vector<T> dst(9, 7);
  kernel(src, dst.data(), 2, 3, 2, 2, 3, 3, rowOffsets, columnOffsets, rowWeights,
         columnWeights.data(), 1, 0, 0, 1);
  EXPECT_EQ(dst, (std::vector<T>{25, 75, 100, 7, 7, 135, 7, 7, 205}));
}

TEST(LinearBorder, OneChannelKernelsFillTheirZonesAndLeaveTheInterior) {
  ExpectBorderOnly<uint8_t>(ResizeLinearBorder_8u_C1);
  ExpectBorderOnly<uint16_t>(ResizeLinearBorder_16u_C1);
  ExpectBorderOnly<int16_t>(ResizeLinearBorder_16s_C1);
  ExpectBorderOnly<float>(ResizeLinearBorder_32f_C1);
}

// What a border kernel stores at fraction t between the two pixels of a one-row image.
template <class T>
T BorderBlend(T left, T right, float t) {
  const T src[] = {left, right};
  const std::int32_t offset = 0;
  T dst{};
  LinearBorderC1(src, &dst, 2, 1, 2, 1, 1, 1, &offset, &offset, &t, &t, 1, 0, 0, 0);
  return dst;
}

TEST(LinearBorder, AddsItsRoundingBiasInDoublePrecision) {
  // The column pass stores 3 for 2.4999998f, but here the shortfall of 2.4e-7 survives the bias
  // and gives 2. The next case is a mere 3e-8 short of its half and still rounds up.
  EXPECT_EQ(BorderBlend<uint16_t>(0, 4, 2.4999998f / 4), 2);
  EXPECT_EQ(BorderBlend<uint16_t>(0, 1, 0.49999997f), 1);
  EXPECT_EQ(BorderBlend<int16_t>(0, -4, 2.4999998f / 4), -2);
  EXPECT_EQ(BorderBlend<int16_t>(-32768, 32767, 0.5f), -1);
}

TEST(LinearPasses, VectorRowPassEqualsThePortableOne) {
  for (const int count : {0, 1, 2, 3, 4, 7, 30}) {
    std::vector<std::int32_t> offsets(count);
    std::vector<Q14Pair> weights(count);
    const std::vector<int16_t> values = test::RandomValues<int16_t>(count, 3);
    for (int x = 0; x < count; ++x) {
      offsets[x] = x * 2 / 3 * C4::kStride;
      // Every third pixel gets an extreme weight, 0 or the full kQ14One, and the others a random
      // one. The cast to unsigned keeps the remainder from being negative.
      const int weight =
          x % 3 == 0 ? (x % 2) * kQ14One : static_cast<uint16_t>(values[x]) % kQ14One;
      weights[x] = ToQ14Pair(weight);
    }
    const std::vector<uint8_t> row =
        test::RandomValues<uint8_t>((count * 2 / 3 + 2) * C4::kStride, count);
    std::vector<int16_t> actual(count * C4::kChannels), expected(actual.size());
    ResizeLinearRowPass_8u_C4(row.data(), count, offsets.data(), weights.data(), actual.data());
    LinearRowPass<C4, RowBlend8u>(row.data(), count, offsets.data(), weights.data(),
                                  expected.data());
    ASSERT_EQ(actual, expected) << count << " pixels";
  }
}

TEST(LinearPasses, VectorColumnPassEqualsThePortableOneAtEveryWeight) {
  constexpr int kCount = 35;
  constexpr int kBrightest = 255 * 64;
  // Row buffers start on 16 bytes, and a pass may also be given rows that do not.
  alignas(16) std::array<int16_t, kCount + 1> upper, lower;
  const std::vector<int16_t> upperValues = test::RandomValues<int16_t>(kCount + 1, 1);
  const std::vector<int16_t> lowerValues = test::RandomValues<int16_t>(kCount + 1, 2);
  for (int i = 0; i <= kCount; ++i) {
    upper[i] = static_cast<uint16_t>(upperValues[i]) % (kBrightest + 1);
    lower[i] = static_cast<uint16_t>(lowerValues[i]) % (kBrightest + 1);
  }
  // The first slots hold the steepest blends in both directions. Three are set so that a pass
  // starting at element 1 still meets one of each.
  upper[0] = lower[1] = upper[2] = 0;
  upper[1] = lower[0] = lower[2] = kBrightest;

  std::vector<uint8_t> actual(kCount), expected(kCount);
  for (int start : {0, 1}) {
    for (int weight = 0; weight <= kQ14One; ++weight) {
      ResizeLinearColumnPass_8u(actual.data(), kCount, weight, &upper[start], &lower[start]);
      LinearColumnPass<C1, ColumnBlend8u>(expected.data(), kCount, weight, &upper[start],
                                          &lower[start]);
      ASSERT_EQ(actual, expected) << "weight " << weight << ", start " << start;
    }
  }
}

}  // namespace
