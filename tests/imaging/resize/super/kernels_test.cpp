// The arithmetic of the super-sampling kernels, to the bit.
#include "imaging/resize/super/kernels.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iomanip>
#include <vector>

#include "imaging/core/data_types.h"
#include "imaging/resize/super/super.h"
#include "support/resize.h"
#include "support/test_image.h"

namespace pix {
namespace {

using test::Image;
using test::kBuilds;
using testing::ElementsAre;

// Describes how a run of floats is summed. Whole blocks of `block` elements are dealt in turn to
// `lanes` partial sums, and what is left over is added one by one after the partial sums are
// folded. With {8, 4} and 13 elements, the first eight go to four sums and the last five follow
// singly.
struct Order {
  int block;
  int lanes;
  bool crossed = false;  // the last four sums fold as (0 + 2) + (1 + 3)
};

// These tables are indexed by PixBuild, so their entries must stay in the order of that
// enumeration.
constexpr Order kOneChannel[] = {{8, 8, true}, {8, 8}, {8, 8}, {16, 16}};
constexpr Order kThreeChannels[] = {{2, 2}, {2, 2}, {8, 4}, {16, 8}};
constexpr Order kFourChannels[] = {{2, 2}, {2, 2}, {4, 4}, {8, 8}};

// `start` goes into lane 0 before anything is dealt, so it takes part in the fold at that place.
// Lanes beyond order.lanes stay 0 and do not disturb the result.
float AddInOrder(Order order, float start, const std::vector<float>& run) {
  const int count = static_cast<int>(run.size());
  const int dealt = count / order.block * order.block;
  std::array<float, 16> lane{start};
  for (int i = 0; i < dealt; ++i) lane[i % order.lanes] += run[i];
  // Folds sixteen lanes to eight and then to four: lane 0 becomes (0 + 8) + (4 + 12). With eight
  // lanes or fewer the first round adds zeros.
  for (int half : {8, 4}) {
    for (int i = 0; i < half; ++i) lane[i] += lane[i + half];
  }
  if (order.crossed) std::swap(lane[1], lane[2]);
  float sum = (lane[0] + lane[1]) + (lane[2] + lane[3]);
  for (int i = dealt; i < count; ++i) sum += run[i];
  return sum;
}

// One destination row, from a window that starts at (left, top).
template <class T>
Image<T> ShrinkToRow(const Image<T>& src, int width, PixBuild build, double left, double top,
                     double xRatio, double yRatio, double areaScale) {
  const int channels = src.PixelStride();
  Image<T> dst({width, 1}, channels);
  std::vector<float> buffer(src.Size().width * channels + 4);
  ResizeSuper({src.Origin(),
               src.Size().width,
               src.Size().height,
               src.ByteStep(),
               dst.Origin(),
               dst.ByteStep(),
               0,
               0,
               width,
               1,
               xRatio,
               yRatio,
               left,
               top,
               areaScale,
               InterpSuper,
               buffer.data(),
               channels,
               channels,
               kDataTypeOf<T>,
               0},
              build);
  return dst;
}

template <class T>
class SuperFractional : public testing::Test {};
using Elements = testing::Types<std::uint8_t, std::uint16_t, std::int16_t, float>;
TYPED_TEST_SUITE(SuperFractional, Elements);

TYPED_TEST(SuperFractional, EachBuildAddsInItsOwnOrder) {
  using T = TypeParam;
  // The window starts 0.3 into the first unit and is 2.1 rows high, so it takes 0.7 of the first
  // row, all of the second and about 0.4 of the third.
  constexpr double kStart = 0.3, kLead = 1 - kStart, kHeight = 2.1, kRowTail = kHeight - kLead - 1;
  // The product is formed in double precision and rounded to float once. Rounding the weight to
  // float beforehand could change the last bit.
  const auto weighted = [](double value, double weight) { return float(value * weight); };

  for (const auto& [channels, orders] :
       {std::pair{1, kOneChannel}, {3, kThreeChannels}, {4, kFourChannels}}) {
    // Lengths 0 to 47 leave every possible remainder for blocks of 2, 4, 8 and 16, including runs
    // too short to fill one block.
    for (int wholeCount = 0; wholeCount < 48; ++wholeCount) {
      const Image<T> src({wholeCount + 2, 3}, channels, {}, wholeCount);
      const auto column = [&](int x) {
        return weighted(src.At(x, 0), kLead) + src.At(x, 1) + weighted(src.At(x, 2), kRowTail);
      };
      std::vector<float> run;
      for (int x = 1; x <= wholeCount; ++x) run.push_back(column(x));
      const double width = wholeCount + 1.1, tail = width - kLead - wholeCount;

      for (PixBuild build : kBuilds) {
        SCOPED_TRACE(testing::Message()
                     << channels << " channels, run " << wholeCount << ", build " << build);
        // The weighted lead column starts the sum, the whole columns follow in the order of the
        // build, and the weighted tail column comes last.
        const float sum = AddInOrder(orders[build], weighted(column(0), kLead), run) +
                          weighted(column(wholeCount + 1), tail);
        const auto scaledBy = [&](double areaScale) {
          return ShrinkToRow(src, 1, build, kStart, kStart, width, kHeight, areaScale).At(0, 0);
        };
        // A stored integer hides the low bits of the sum, so the scale has to expose them.
        // Neighbouring float sums differ by at least about 6e-8 of their size, far more than the
        // 1e-12 used here, so a sum that is off by one step fails one of the two assertions.
        if constexpr (std::is_integral_v<T>) {
          // Scales that put a rounding step just either side of the sum reveal its last bit.
          ASSERT_EQ(scaledBy(100.5 / sum * (1 + 1e-12)), 101);
          ASSERT_EQ(scaledBy(100.5 / sum * (1 - 1e-12)), 100);
        } else {
          ASSERT_EQ(scaledBy(1), sum);
        }
      }
    }
  }
}

TEST(SuperFootprints, OnlyTheFirstIsCountedWithoutTheTolerance) {
  constexpr double kRatio = 2.99999999;
  // The first window ends 1e-8 short of unit 3, so it counts two whole units and a tail. The
  // second drops the 1e-8 it has in unit 2; the remaining 2.99999998 is close enough to 3 to count
  // as units 3, 4 and 5.
  const super::Footprint first = super::FirstFootprint(0, kRatio);
  EXPECT_EQ(first.wholeCount, 2);
  EXPECT_TRUE(first.HasTail());
  const super::Footprint second = super::NextFootprint(first, kRatio);
  EXPECT_EQ(std::pair(second.firstWhole, second.wholeCount), std::pair(3, 3));
  EXPECT_FALSE(second.HasLead() || second.HasTail());
}

// What each window along one axis takes of each unit: weights[window][unit], 0 past the end.
struct Walk {
  const char* what;
  // The part of unit 0 that the first window takes; 0 means that the window starts on a unit
  // boundary.
  double lead;
  double ratio;
  std::vector<std::vector<double>> weights;
};

// The windows of a walk along columns, or along rows, of a plane that is 0 but for a 1 at unit
// `hot`: the window that takes `hot` with weight w sums to float(w), and any other to 0.
std::vector<float> WindowsOverOneUnit(const Walk& walk, int units, int hot, bool alongRows) {
  const int windows = static_cast<int>(walk.weights.size());
  std::vector<float> src(units), dst(windows), sums(units);
  // With a single non-zero term the order of addition cannot matter, so each sum shows one weight
  // directly.
  src[hot] = 1;
  // Along rows the plane is one column, so both byte steps are the size of one float. Along
  // columns it is a single row and no step is ever taken, which is why 0 will do.
  if (alongRows) {
    ResizeSuperFractional_32f_C1(src.data(), dst.data(), sizeof(float), sizeof(float), 1, 1,
                                 windows, 0, 0, 0, 0, 0, walk.lead, 1, walk.ratio, 1, sums.data());
  } else {
    ResizeSuperFractional_32f_C1(src.data(), dst.data(), 0, 0, units, windows, 1, 0, 0, 0, 0,
                                 walk.lead, 0, walk.ratio, 1, 1, sums.data());
  }
  return dst;
}

TEST(SuperFractional, PiecesOfASliverOrLessCountForNothing) {
  // A window's weights add up to the ratio except where the tolerance drops or completes a piece.
  // In the walk with ratio 2.49999992, the first window ends 8e-8 short of a boundary but takes
  // its units whole. The next window then has a lead of 1.00000008, followed by 1 and 0.49999984,
  // which add up to the ratio again.
  const Walk walks[] = {
      {"halves", 0, 2.5, {{1, 1, 0.5}, {0, 0, 0.5, 1, 1}, {0, 0, 0, 0, 0, 1, 1, 0.5}}},
      {"quarters", 0.25, 1.5, {{0.25, 1, 0.25}, {0, 0, 0.75, 0.75}, {0, 0, 0, 0.25, 1, 0.25}}},
      {"a lead of exactly 1e-7 counts as none", 1e-7, 2, {{1, 1}, {0, 0, 1, 1}}},
      {"a lead just above 1e-7 counts",
       1.0000001e-7,
       2,
       {{1.0000001e-7, 1, 1 - 1.0000001e-7}, {0, 0, 1.0000001e-7, 1, 1 - 1.0000001e-7}}},
      {"an end piece of 5e-8 counts for nothing, and the next window takes the rest of its unit",
       0.49999995,
       2.5,
       {{0.49999995, 1, 1}, {0, 0, 0, 1 - 5e-8, 1, 0.50000005}}},
      {"an end piece of 1.5e-7 counts",
       0.49999985,
       2.5,
       {{0.49999985, 1, 1, 1.5e-7}, {0, 0, 0, 1 - 1.5e-7, 1, 0.50000015}}},
      {"a rest within 1e-7 below a whole number of units is that number",
       0.5,
       2.49999992,
       {{0.5, 1, 1}, {0, 0, 0, 1.00000008, 1, 0.49999984}}},
      {"but without a lead the first window takes its whole units without that tolerance",
       0,
       2.99999992,
       {{1, 1, 0.99999992}, {0, 0, 0, 1, 1, 0.99999984}}},
      {"a start piece of 1e-8 counts for nothing",
       0,
       2.99999999,
       {{1, 1, 0.99999999}, {0, 0, 0, 1, 1, 1}, {0, 0, 0, 0, 0, 0, 1.00000002, 1, 1}}},
  };
  for (const Walk& walk : walks) {
    // One unit more than the last window reaches, so that a window taking too much shows up as a
    // non-zero weight there.
    const int units = static_cast<int>(walk.weights.back().size()) + 1;
    std::vector<std::vector<float>> expected(walk.weights.size(), std::vector<float>(units));
    for (std::size_t window = 0; window < walk.weights.size(); ++window) {
      for (std::size_t unit = 0; unit < walk.weights[window].size(); ++unit) {
        expected[window][unit] = static_cast<float>(walk.weights[window][unit]);
      }
    }
    for (bool alongRows : {false, true}) {
      std::vector<std::vector<float>> actual(walk.weights.size(), std::vector<float>(units));
      // Each pass over the plane fills one column of the weight matrix: what every window takes of
      // the unit `hot`.
      for (int hot = 0; hot < units; ++hot) {
        const std::vector<float> sums = WindowsOverOneUnit(walk, units, hot, alongRows);
        for (std::size_t window = 0; window < sums.size(); ++window) {
          actual[window][hot] = sums[window];
        }
      }
      for (std::size_t window = 0; window < expected.size(); ++window) {
        for (int unit = 0; unit < units; ++unit) {
          EXPECT_EQ(actual[window][unit], expected[window][unit])
              << walk.what << (alongRows ? ", along rows" : ", along columns") << ": window "
              << window << ", unit " << unit << ", " << std::setprecision(9) << actual[window][unit]
              << " for " << expected[window][unit];
        }
      }
    }
  }
}

TEST(SuperIntegral, EachBuildAddsFloatsInItsOwnOrder) {
  constexpr int kWidth = 8;
  for (int channels : {1, 3, 4}) {
    for (int ratio : {3, 7, 13, 29, 43}) {
      const Image<float> src({kWidth * ratio, 1}, channels);
      for (PixBuild build : kBuilds) {
        // Four channels share the orders of three here, unlike in the fractional kernels, where
        // they have a table of their own.
        const Order order = channels == 1 ? kOneChannel[build] : kThreeChannels[build];
        // One-channel sums first add single elements up to a column index that is a multiple of
        // half the lanes. With eight lanes and a ratio of 7, the second window covers columns 7 to
        // 13: column 7 goes into the head, and the run starts at column 8.
        const int alignment = channels == 1 ? order.lanes / 2 : 1;
        const Image<float> dst = ShrinkToRow(src, kWidth, build, 0, 0, ratio, 1, 1);
        for (int i = 0; i < kWidth; ++i) {
          float head = 0;
          std::vector<float> run;
          for (int x = i * ratio; x < (i + 1) * ratio; ++x) {
            if (run.empty() && x % alignment != 0) {
              head += src.At(x, 0);
            } else {
              run.push_back(src.At(x, 0));
            }
          }
          // The head is the starting value of lane 0, so it is folded in with the lanes and not
          // added at the end.
          ASSERT_EQ(dst.At(i, 0), AddInOrder(order, head, run))
              << channels << " channels, ratio " << ratio << ", build " << build;
        }
      }
    }
  }
}

TEST(SuperIntegral, HalvesRoundAwayFromZero) {
  const std::int16_t src[] = {1, 2, -1, -2, 0, -1, 2, 3};
  std::int16_t dst[4];
  std::int32_t sums[8];
  // The pairs sum to 3, -3, -1 and 5, and a scale of 0.5 turns these into 1.5, -1.5, -0.5 and 2.5.
  ResizeSuperIntegral_16s_C1(src, dst, 0, 0, 8, 4, 1, 0, 0, 0, 0, 2, 1, 0.5, sums);
  EXPECT_THAT(dst, ElementsAre(2, -2, -1, 3));
}

TEST(SuperIntegral, OnlyUnpaddedSquareReducersIgnoreTheScale) {
  const std::vector<float> src(6, 1);  // two columns more than the window needs
  float dst[3] = {}, sums[7];
  const auto shrink = [&](int padLeft, double yRatio) {
    ResizeSuperIntegral_32f_C1(src.data(), dst, 0, 0, 6, 2, 1, 0, 0, padLeft, 0, 2, yRatio, 3,
                               sums);
    // The calls share dst, so its contents are returned as a copy.
    return std::to_array(dst);
  };
  // All elements are 1, so a scaled result is columns * rows * 3: 2 * 2 * 3 = 12 with padding, 18
  // for three rows and 24 for four. Without padding the 2 x 2 case gives the plain mean, 1. The
  // third element stays 0 because two pixels are requested.
  EXPECT_THAT(shrink(0, 2), ElementsAre(1, 1, 0));
  EXPECT_THAT(shrink(1, 2), ElementsAre(12, 12, 0));
  EXPECT_THAT(shrink(0, 3), ElementsAre(18, 18, 0));
  EXPECT_THAT(shrink(0, 4), ElementsAre(24, 24, 0));
}

TEST(SuperMeans, FloatSumsAreScaledInDoublePrecision) {
  // 7 x 1/3 rounded to float once. With the scale and the product in single precision, the mean
  // would be 2.33333349.
  constexpr double kScale = 1.0 / 3;
  constexpr float kSevenThirds = 2.33333325f;
  constexpr std::array kFractionalC1{PIX_ALL_TWINS(ResizeSuperFractional_32f_C1)};
  constexpr std::array kFractionalC3{PIX_ALL_TWINS(ResizeSuperFractional_32f_C3)};
  constexpr std::array kFractionalC4{PIX_ALL_TWINS(ResizeSuperFractional_32f_C4)};
  constexpr std::array kIntegralC1{PIX_ALL_TWINS(ResizeSuperIntegral_32f_C1)};
  constexpr std::array kIntegralC3{PIX_ALL_TWINS(ResizeSuperIntegral_32f_C3)};
  constexpr std::array kIntegralC4{PIX_ALL_TWINS(ResizeSuperIntegral_32f_C4)};
  const super::BlockTable reducers[] = {PIX_ALL_TWINS(ResizeSuperBlockTable)};

  // One destination pixel from one source pixel of sevens.
  const float src[4] = {7, 7, 7, 7};
  for (PixBuild build : kBuilds) {
    const auto expectScaled = [&](const char* kernel, int channels, auto run) {
      float dst[4] = {}, sums[4];
      run(dst, sums);
      for (int c = 0; c < channels; ++c) {
        EXPECT_EQ(dst[c], kSevenThirds) << kernel << ", build " << build << ", channel " << c
                                        << ", " << std::setprecision(9) << dst[c];
      }
    };
    // Ratios of 1 make the window a single source pixel, so the sum is exactly 7 and the result
    // depends on the scaling alone.
    expectScaled("fractional C1", 1, [&](float* dst, float* sums) {
      kFractionalC1[build](src, dst, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, kScale, sums);
    });
    expectScaled("fractional C4", 4, [&](float* dst, float* sums) {
      kFractionalC4[build](src, dst, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, kScale, sums);
    });
    expectScaled("integral C1", 1, [&](float* dst, float* sums) {
      kIntegralC1[build](src, dst, 0, 0, 1, 1, 1, 0, 0, 0, 0, 1, 1, kScale, sums);
    });
    expectScaled("integral C4", 4, [&](float* dst, float* sums) {
      kIntegralC4[build](src, dst, 0, 0, 1, 1, 1, 0, 0, 0, 0, 1, 1, kScale, sums);
    });
    // The C3 kernels take the distance between pixels as an argument and must fill three channels
    // at either value.
    for (int pixelStride : {3, 4}) {
      expectScaled("fractional C3", 3, [&](float* dst, float* sums) {
        kFractionalC3[build](src, dst, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, kScale, pixelStride,
                             sums);
      });
      expectScaled("integral C3", 3, [&](float* dst, float* sums) {
        kIntegralC3[build](src, dst, 0, 0, 1, 1, 1, 0, 0, 0, 0, 1, 1, kScale, pixelStride, sums);
      });
    }

    // The block reducers of unequal factors, on one block whose only non-zero element is a 7.
    for (int columns : {2, 4, 8, 16}) {
      for (int rows : {2, 4, 8, 16}) {
        // Square blocks are left out because their reducers ignore the scale, as the test above
        // shows for 2 x 2.
        if (columns == rows) continue;
        std::vector<float> block(columns * rows), sums(columns);
        // One non-zero element makes the sum 7 in whatever order the block is added. The scale is
        // still 1/3 and not the reciprocal of the block's area.
        block[0] = 7;
        float mean = 0;
        // The table has one slot per pair of factors, with the class of the column factor
        // selecting a group of four and that of the row factor the entry within it.
        const int slot =
            4 * ResizeSuperBlockFactorClass[columns] + ResizeSuperBlockFactorClass[rows];
        reducers[build][slot](block.data(), &mean, columns * sizeof(float), 0, columns, 1, kScale,
                              sums.data());
        EXPECT_EQ(mean, kSevenThirds) << columns << "x" << rows << " reducer, build " << build
                                      << ", " << std::setprecision(9) << mean;
      }
    }
  }
}

TEST(SuperPads, RowsAboveTheImageAreAddedOneCopyAtATime) {
  // Eight additions of 0.1 give 0.80000007. Seven copies taken as one product and then the image
  // row would give 0.80000001.
  constexpr float kEightAdditions = 0.80000007f;
  const float src[4] = {0.1f, 0.1f, 0.1f, 0.1f};
  float dst[4] = {}, sums[4];
  // Seven rows of padding and one image row fill a window of height 8, so the sum holds eight
  // equal terms.
  ResizeSuperIntegral_32f_C1(src, dst, 0, 0, 1, 1, 1, 7, 0, 0, 0, 1, 8, 1, sums);
  EXPECT_EQ(dst[0], kEightAdditions) << "integral C1";
  ResizeSuperIntegral_32f_C4(src, dst, 0, 0, 1, 1, 1, 7, 0, 0, 0, 1, 8, 1, sums);
  EXPECT_THAT(dst, testing::Each(kEightAdditions)) << "integral C4";
  ResizeSuperFractional_32f_C1(src, dst, 0, 0, 1, 1, 1, 7, 0, 0, 0, 0, 0, 1, 8, 1, sums);
  EXPECT_EQ(dst[0], kEightAdditions) << "fractional C1";
}

// The sum of a block in its reducer's order. `isLone` marks the last block of an odd row.
float ReducerSum(const std::function<float(int, int)>& at, int columns, int rows, PixBuild build,
                 bool isLone) {
  // A 4 x 4 block that is not the last of an odd row adds each column as two pairs; other blocks
  // add their columns from top to bottom.
  const bool isPairedFour = columns == 4 && rows == 4 && !isLone;
  std::vector<float> c(columns);
  for (int x = 0; x < columns; ++x) {
    for (int y = 0; y < rows; ++y) c[x] += at(x, y);
    if (isPairedFour) c[x] = (at(x, 0) + at(x, 1)) + (at(x, 2) + at(x, 3));
  }
  // Blocks of unequal factors add their column sums from left to right: one lane with blocks of
  // one element is a plain running sum.
  if (columns != rows) return AddInOrder({1, 1}, 0, c);
  if (columns == 16) {
    // Sixteen column sums are first reduced to four, with sums 0, 4, 8 and 12 going into the
    // first, before the common fold below.
    for (int x = 0; x < 4; ++x) c[x] = (c[x] + c[x + 4]) + (c[x + 8] + c[x + 12]);
    c.resize(4);
  }
  const int count = static_cast<int>(c.size());
  // The four sums fold as (0 + 1) + (2 + 3) for a paired 4 x 4 block in builds other than Sse2,
  // and crosswise otherwise. With two columns crossing changes nothing, because lanes 2 and 3 are
  // 0.
  return AddInOrder({count, count, !isPairedFour || build == PixBuildSse2}, 0, c);
}

TEST(SuperBlockReducers, GiveTheBlockMeanInTheirOwnOrder) {
  // Five blocks to a row is an odd number, so the last one has no partner and goes through the
  // lone-block path.
  constexpr PixRect kMeans{0, 0, 5, 6};
  const super::BlockTable tables[] = {PIX_ALL_TWINS(ResizeSuperBlockTable)};
  for (int columns : {2, 4, 8, 16}) {
    for (int rows : {2, 4, 8, 16}) {
      // The source ends one column short of a sixth block: for four columns that is 23, or five
      // blocks and three columns over. The destination has room for a sixth mean, which must keep
      // its old value.
      const int length = (kMeans.width + 1) * columns - 1;
      const Image<float> src({length, kMeans.height * rows}, 1, {.padding = 1});
      const Image<float> before({kMeans.width + 1, kMeans.height}, 1, {.bottomUp = true});
      const int slot = 4 * ResizeSuperBlockFactorClass[columns] + ResizeSuperBlockFactorClass[rows];
      for (PixBuild build : kBuilds) {
        Image<float> dst = before;
        std::vector<float> sums(length);
        tables[build][slot](src.Origin(), dst.Origin(), src.ByteStep(), dst.ByteStep(), length,
                            kMeans.height, 1.0 / (columns * rows), sums.data());
        const auto mean = [&](int i, int j, int) {
          const auto at = [&](int x, int y) { return src.At(i * columns + x, j * rows + y); };
          // The area is a power of two, so scaling these sums loses no bits and a mismatch points
          // to the order of addition.
          return ReducerSum(at, columns, rows, build, i == kMeans.width - 1) / (columns * rows);
        };
        EXPECT_TRUE(MatchesModel(dst, before, kMeans, 1, 0, mean))
            << columns << "x" << rows << ", build " << build;

        for (int y = 0; y < kMeans.height; ++y) {
          // The driver must arrive at the same bits as the direct call. It is run for one
          // destination row at a time, with the window starting y * rows down the source.
          const Image<float> viaDriver = ShrinkToRow(src, kMeans.width, build, 0, y * rows, columns,
                                                     rows, 1.0 / (columns * rows));
          for (int x = 0; x < kMeans.width; ++x) ASSERT_EQ(viaDriver.At(x, 0), dst.At(x, y));
        }
      }
    }
  }
}

TEST(SuperRows, AFloatPlaneSumsItsLastColumnsInDoublePrecision) {
  constexpr float kLarge = 1 << 24;  // adding 1 to it changes nothing
  Image<float> src({17, 3}, 1);
  src.Paint(src.Whole(), 1, [](int, int y, int) { return y == 0 ? kLarge : 1; });
  float sums[17];
  // Each column holds 2^24, 1 and 1. In single precision both ones are lost in turn; in double
  // precision they add up to 2^24 + 2, which a float can hold. Column 16 lies past the one whole
  // block of sixteen and so keeps them.
  ResizeSuperSumRows_32f_C1(src.Origin(), src.ByteStep(), 17, 3, sums);
  EXPECT_EQ(sums[15], kLarge);
  EXPECT_EQ(sums[16], kLarge + 2);
  // With ratios of 1 by 3 and a scale of 1, each destination pixel is the sum of one column, so
  // the driver's output must equal the row of sums.
  EXPECT_THAT(ShrinkToRow(src, 17, PixBuildSse2, 0, 0, 1, 3, 1).Elements(),
              testing::ElementsAreArray(sums));
}

TEST(SuperRows, AFloatPlaneSumsWholeBlocksOfSixteenColumnsInSinglePrecision) {
  // Blocks of 8 columns would sum columns 16 to 23 in single precision, blocks of 32 columns 0 to
  // 15 in double.
  constexpr int kLength = 24;
  constexpr float kLarge = 1 << 24;  // adding 1 to it changes nothing
  Image<float> src({kLength, 3}, 1);
  src.Paint(src.Whole(), 1, [](int, int y, int) { return y == 0 ? kLarge : 1; });
  constexpr std::array kSumRows{PIX_ALL_TWINS(ResizeSuperSumRows_32f_C1)};
  for (PixBuild build : kBuilds) {
    alignas(16) float sums[kLength];
    kSumRows[build](src.Origin(), src.ByteStep(), kLength, 3, sums);
    for (int x = 0; x < kLength; ++x) {
      ASSERT_EQ(sums[x], x < 16 ? kLarge : kLarge + 2) << "column " << x << ", build " << build;
    }
    EXPECT_THAT(ShrinkToRow(src, kLength, build, 0, 0, 1, 3, 1).Elements(),
                testing::ElementsAreArray(sums))
        << "build " << build;
  }
}

// Sums two rows of five pixels, and pads the sums by two pixels on the left and one on the right.
template <class T, class... Stride>
void ExpectPaddedSums(const test::Format& format, auto& sumRows, auto& padRow, Stride... stride) {
  using Entry = super::BlockEntry<T>;
  const Image<T> src({5, 2}, format.pixelStride, {.padding = 1});
  // The padded row takes 2 + 5 + 1 = 8 pixels. The ninth shows whether anything is written past
  // its end.
  const Image<Entry> before({9, 1}, format.pixelStride);
  Image<Entry> sums = before;
  sumRows(src.Origin(), src.ByteStep(), 5, 2, sums.Origin(), stride...);
  // Padding happens in place: the five sums start at the front of the row and have to move two
  // pixels to the right before the edges are repeated.
  padRow(sums.Origin(), 5, 2, 1, stride...);
  // Subtracting the left padding gives the source column: destination pixels 0 and 1 clamp to
  // column 0, and pixel 7 clamps from column 5 to column 4.
  EXPECT_TRUE(MatchesModel(
      sums, before, {0, 0, 8, 1}, format.channels, 0,
      [&](int x, int, int c) { return ClampedAt(src, x - 2, 0, c) + ClampedAt(src, x - 2, 1, c); }))
      << format.name << ", type " << kDataTypeOf<T>;
}

template <class T>
void ExpectPaddedSumsInEveryLayout(auto& sumC1, auto& sumC3, auto& sumC4) {
  ExpectPaddedSums<T>(test::kC1, sumC1, ResizeSuperPadRow_C1);
  ExpectPaddedSums<T>(test::kC3, sumC3, ResizeSuperPadRow_C3, 3);
  // The C3 helpers also serve pixels of four elements, given a stride of 4, and must then leave
  // the fourth element as it was.
  ExpectPaddedSums<T>(test::kAC4, sumC3, ResizeSuperPadRow_C3, 4);
  ExpectPaddedSums<T>(test::kC4, sumC4, ResizeSuperPadRow_C4);
}

TEST(SuperRows, HelpersSumAndPadTheChannelsOfTheirLayoutAndNothingElse) {
  ExpectPaddedSumsInEveryLayout<std::uint8_t>(ResizeSuperSumRows_8u_C1, ResizeSuperSumRows_8u_C3,
                                              ResizeSuperSumRows_8u_C4);
  ExpectPaddedSumsInEveryLayout<std::uint16_t>(ResizeSuperSumRows_16u_C1, ResizeSuperSumRows_16u_C3,
                                               ResizeSuperSumRows_16u_C4);
  ExpectPaddedSumsInEveryLayout<std::int16_t>(ResizeSuperSumRows_16s_C1, ResizeSuperSumRows_16s_C3,
                                              ResizeSuperSumRows_16s_C4);
  ExpectPaddedSumsInEveryLayout<float>(ResizeSuperSumRows_32f_C1, ResizeSuperSumRows_32f_C3,
                                       ResizeSuperSumRows_32f_C4);
  ExpectPaddedSums<std::int16_t>(test::kC4, ResizeSuperSumRows_16s_C4, ResizeSuperPadRow_16s_C4);
}

}  // namespace
}  // namespace pix
