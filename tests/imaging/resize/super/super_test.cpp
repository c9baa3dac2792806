// Super-sampling through the driver and the entry, against the exact area mean.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#include "imaging/imaging.h"
#include "imaging/resize/driver.h"
#include "imaging/resize/super/window.h"
#include "support/resize.h"

namespace pix {
namespace {

using test::Format;
using test::Geometry;
using test::Image;
using test::Resize;

// The part of source unit `unit` that lies under an interval.
double Overlap(int unit, double from, double to) {
  // The unit must meet the interval: nothing clamps the result at zero, so a unit beyond it would
  // give a negative length. Unit -2 under the interval from -1.3 to 2.4 gives -1 - -1.3 = 0.3.
  return std::min(unit + 1.0, to) - std::max<double>(unit, from);
}

template <class T>
testing::AssertionResult IsAreaMean(const Resize<T>& resize, const Geometry& g) {
  // Rounding to the nearest byte alone costs up to 0.5, which leaves 0.01 for arithmetic error.
  // Elements of 16 bits get a whole unit, and floats 1e-5.
  constexpr double kTolerance = sizeof(T) == 1 ? 0.51 : sizeof(T) == 2 ? 1 : 1e-5;
  return resize.Matches(kTolerance, [&](const Image<T>& src, int x, int y, int channel) {
    // Inverts the destination mapping. With ratio 5 and start -2, xFactor is 0.2 and xShift 0.4,
    // so pixel 0 covers -0.4 / 0.2 = -2 to 0.6 / 0.2 = 3.
    const double left = (x - g.xShift) / g.xFactor, right = (x + 1 - g.xShift) / g.xFactor;
    const double top = (y - g.yShift) / g.yFactor, bottom = (y + 1 - g.yShift) / g.yFactor;
    double sum = 0;
    // A plain cast would truncate towards zero and lose the first row of a window that starts
    // above the image: -1.9 has to begin at row -2, not -1.
    for (int row = static_cast<int>(std::floor(top)); row < bottom; ++row) {
      for (int col = static_cast<int>(std::floor(left)); col < right; ++col) {
        sum += Overlap(row, top, bottom) * Overlap(col, left, right) *
               test::ClampedAt(src, col, row, channel);
      }
    }
    // The window's area is 1 / (xFactor * yFactor), so multiplying by both factors turns the
    // weighted sum into a mean.
    return sum * g.xFactor * g.yFactor;
  });
}

// A shrink by the two ratios in which destination (0, 0) starts at source (left, top).
Geometry Shrink(PixSize src, double xRatio, double yRatio, double left = 0, double top = 0) {
  // The two extra pixels per axis push the last windows past the right and bottom edges. A width
  // of 21 at ratio 5 gives 4 + 2 = 6 pixels, which span 30 source columns.
  const PixSize dst{static_cast<int>(src.width / xRatio) + 2,
                    static_cast<int>(src.height / yRatio) + 2};
  // Pixel 0 starts at -shift / factor, so a shift of -left / xRatio with a factor of 1 / xRatio
  // puts it at left.
  return {src, dst, -left / xRatio, -top / yRatio, {}, 1 / xRatio, 1 / yRatio};
}

Geometry WithRows(Geometry geometry, test::RowLayout rows) {
  geometry.rows = rows;
  return geometry;
}

// Sizes, shifts and factors stay those of the whole images, so the mapping in IsAreaMean needs no
// adjustment for the regions.
Geometry WithRegions(Geometry geometry, PixRect srcRoi, PixRect dstRoi) {
  geometry.srcRoi = srcRoi;
  geometry.dstRoi = dstRoi;
  return geometry;
}

template <class T>
class Super : public testing::Test {};
using Elements = testing::Types<std::uint8_t, std::uint16_t, std::int16_t, float>;
TYPED_TEST_SUITE(Super, Elements);

TYPED_TEST(Super, EveryLayoutAndBuildGivesTheAreaMean) {
  // Shared by all element types, formats and builds. A new case should keep its windows small,
  // because IsAreaMean visits each source pixel under each window.
  const Geometry geometries[] = {
      // Whole ratios: a copy, two reducers, and pads on every side.
      Shrink({19, 2}, 1, 1),
      WithRows(Shrink({20, 8}, 4, 4), {.padding = 3}),
      WithRows(Shrink({16, 4}, 8, 2), {.bottomUp = true}),
      Shrink({21, 7}, 5, 3, -2, -1),
      Shrink({4, 2}, 4, 4, -2, -1),
      Shrink({100, 3}, 50, 3),
      // Fractional ratios or starts.
      Shrink({9, 3}, 1, 1, 0.5, 0.25),
      WithRows(Shrink({21, 7}, 1.5, 2), {.padding = 1, .bottomUp = true}),
      Shrink({17, 10}, 3.7, 4.2, -1.3, -1.9),
      Shrink({5, 2}, 2.5, 5, 0, -1.5),
      Shrink({186, 2}, 1 / (2.0 / 186), 1),
      Shrink({2, 190}, 1, 99.7, 0, -3.5),
      // Pixels outside the source region count as long as they lie inside the image.
      WithRegions(Shrink({24, 12}, 2.6, 3), {4, 2, 15, 8}, {1, 0, 7, 3}),
      WithRegions(Shrink({24, 12}, 4, 2), {6, 3, 12, 6}, {2, 1, 3, 4}),
  };
  for (const Geometry& geometry : geometries) {
    for (const Format& format : test::kFormats) {
      for (PixBuild build : test::kBuilds) {
        Resize<TypeParam> resize(geometry, format, InterpSuper);
        ASSERT_EQ(resize.Run(build), PixStatusOk) << geometry;
        ASSERT_TRUE(IsAreaMean(resize, geometry)) << "build " << build;
      }
    }
  }
}

TYPED_TEST(Super, WindowsOnAndNextToABoundaryDoNotShift) {
  for (double boundary : {-1.0, 0.0, 3.0}) {
    // The values straddle 1e-7, with one just above it. A shift this small is lost in the
    // tolerance (2e-7 of 65535 is about 0.013), whereas a window that took in a wrong whole pixel
    // would change the mean far more.
    for (double miss : {0.0, 1e-15, 1e-11, 5e-8, 1e-7, 1.00000000001e-7, 2e-7}) {
      for (double start : {boundary - miss, boundary + miss}) {
        // Two ratios lie 5e-8 from a whole number, one above 2 and one below 3; 2.5 is plainly
        // fractional.
        for (double ratio : {2.0, 2.00000005, 2.99999995, 2.5}) {
          // Each axis in turn, with the other on the integral path and off it.
          for (const Geometry& geometry :
               {Shrink({7, 2}, ratio, 2, start, 0), Shrink({7, 3}, ratio, 1.5, start, 0),
                Shrink({2, 7}, 2, ratio, 0, start), Shrink({3, 7}, 1.5, ratio, 0, start)}) {
            Resize<TypeParam> resize(geometry, test::kC1, InterpSuper);
            ASSERT_EQ(resize.Run(PixBuildSse2), PixStatusOk) << geometry;
            ASSERT_TRUE(IsAreaMean(resize, geometry)) << "start " << start - boundary << " off";
          }
        }
      }
    }
  }
}

TYPED_TEST(Super, AHundredfoldReductionStaysAccurate) {
  // The first window sums 10,000 pixels under the same tolerance as the small cases, so
  // accumulated rounding error would show. In the second geometry the first window runs from -4 to
  // 95.3 and overhangs the 90 columns on both sides.
  for (const Geometry& geometry :
       {Shrink({100, 100}, 100, 100), Shrink({90, 90}, 99.3, 99.6, -4)}) {
    for (const Format& format : {test::kC1, test::kC4}) {
      Resize<TypeParam> resize(geometry, format, InterpSuper);
      ASSERT_EQ(resize.Run(PixBuildSse2), PixStatusOk);
      EXPECT_TRUE(IsAreaMean(resize, geometry));
    }
  }
}

// The mean of equal values is that value whatever the window, so no reference sum is needed and
// integers can be held to a tolerance of zero. A failed ASSERT leaves only this helper; the
// caller's loops go on.
template <class T>
void ExpectUniformValueKept(const Geometry& geometry, Format format, double value) {
  Resize<T> resize(geometry, format, InterpSuper);
  // Paints plane 0 alone, so the format must be an interleaved one, as in all the calls below.
  resize.src[0].Paint(resize.src[0].Whole(), format.channels, [=](int, int, int) { return value; });
  ASSERT_EQ(resize.Run(PixBuildSse2), PixStatusOk);
  const double tolerance = std::is_integral_v<T> ? 0 : 1e-5;
  EXPECT_TRUE(resize.Matches(tolerance, [=](const auto&, int, int, int) { return value; }));
}

TYPED_TEST(Super, UniformExtremesAreKept) {
  for (double value : {test::kLowest<TypeParam>, test::kHighest<TypeParam>}) {
    // In the last geometry the windows are larger than the image: the first spans 99.5 columns, of
    // which only 60 exist.
    for (const Geometry& geometry :
         {Shrink({20, 7}, 3, 3), Shrink({20, 7}, 1.1, 2.3, -0.4), Shrink({60, 60}, 99.5, 100)}) {
      ExpectUniformValueKept<TypeParam>(geometry, test::kC3, value);
    }
  }
}

// The first window runs from row -2^29 to 2^29 around two real rows, and the second lies wholly
// below them, ending at 1.5 * 2^30, which still fits an int. IsAreaMean would have to walk 2^30
// rows per value, hence the uniform image.
TYPED_TEST(Super, AWindowFarTallerThanTheImageKeepsItsValue) {
  for (double xRatio : {1.0, 1.5}) {
    ExpectUniformValueKept<TypeParam>(Shrink({3, 2}, xRatio, 1 << 30, 0, -(1 << 29)), test::kC4,
                                      test::kHighest<TypeParam>);
  }
}

// Blocks too large for the accumulator row are summed straight from the source, channel by
// channel: each channel and column must come from its own place in every layout.
TYPED_TEST(Super, AWindowFarTallerThanTheImageAveragesEachColumnAndChannel) {
  for (int xRatio : {1, 2}) {
    // Every row is alike, so a destination pixel is the mean of its columns.
    const auto columnMean = [=](const Image<TypeParam>& src, int x, int, int c) {
      // With ratio 2, pixel 1 averages columns 2 and 3. In channel 0 these are painted 18 and 26,
      // so 22 is expected.
      double sum = 0;
      for (int col = x * xRatio; col < (x + 1) * xRatio; ++col) {
        sum += test::ClampedAt(src, col, 0, c);
      }
      return sum / xRatio;
    };
    const Geometry geometry = Shrink({5, 2}, xRatio, 1 << 30, 0, -(1 << 29));
    for (const Format& format : test::kFormats) {
      Resize<TypeParam> resize(geometry, format, InterpSuper);
      for (int plane = 0; plane < format.Planes(); ++plane) {
        // Columns differ by at most 32 and channels by at least 50, so no two places share a value
        // and a mix-up shows. With plane + c up to 3 the largest value is 184, which fits a byte.
        // Neighbours differ by 8, so the mean of two is whole and 1e-5 suffices for integers too.
        resize.src[plane].Paint(resize.src[0].Whole(), format.PlaneChannels(),
                                [=](int x, int, int c) { return 8 * x + 50 * (plane + c) + 2; });
      }
      ASSERT_EQ(resize.Run(PixBuildSse2), PixStatusOk) << geometry;
      EXPECT_TRUE(resize.Matches(1e-5, columnMean)) << "ratio " << xRatio;
    }
  }
}

// The rows of an image, copied to rows that lie `extra` bytes further apart, the first of them at
// an odd address, so that most elements are not aligned to their size. The bytes between the rows
// are kGap.
template <class T>
class OffsetRows {
 public:
  static constexpr std::uint8_t kGap = 0xA5;

  // The image's own padding is dropped. Seven pixels of three 16-bit elements take 42 bytes, and
  // with one extra byte the rows lie 43 apart, so their addresses alternate between odd and even.
  OffsetRows(const Image<T>& image, int extra)
      : rowBytes_(image.Size().width * image.PixelStride() * static_cast<int>(sizeof(T))),
        step_(rowBytes_ + extra),
        bytes_(1 + std::size_t(step_) * image.Size().height, kGap) {
    for (int y = 0; y < image.Size().height; ++y) {
      std::memcpy(Row(y), image.Origin() + std::ptrdiff_t{y} * image.Step(), rowBytes_);
    }
  }

  std::uint8_t* Row(int y) { return bytes_.data() + 1 + std::ptrdiff_t{y} * step_; }
  int Step() const { return step_; }

  // Compares the gap bytes and the leading byte as well, so a write between the rows makes two
  // objects unequal.
  friend bool operator==(const OffsetRows&, const OffsetRows&) = default;

 private:
  // The constructor computes step_ from rowBytes_ and bytes_ from step_, so the three must stay
  // declared in this order.
  int rowBytes_;
  int step_;
  std::vector<std::uint8_t> bytes_;
};

// Steps need not be whole elements, and neither need the images' first pixels be aligned.
TYPED_TEST(Super, RowsAtAnyByteOffsetGetTheSameMeans) {
  using T = TypeParam;
  constexpr int kExtra = 1;
  const Geometry geometries[] = {
      Shrink({20, 8}, 4, 4),  // a square reducer
      Shrink({16, 4}, 8, 2),  // an oblong one
      Shrink({21, 7}, 5, 3, -2, -1),
      Shrink({17, 10}, 3.7, 4.2, -1.3, -1.9),
      Shrink({3, 2}, 1, 1 << 30, 0, -(1 << 29)),
      Shrink({3, 2}, 1.5, 1 << 30, 0, -(1 << 29)),
      // The destination rectangle starts on an odd row, so planes are an odd number of bytes in.
      WithRegions(Shrink({24, 12}, 4, 2), {6, 3, 12, 6}, {2, 1, 3, 4}),
      WithRegions(Shrink({24, 12}, 2.6, 3), {4, 2, 15, 8}, {1, 1, 7, 3}),
  };
  for (const Geometry& geometry : geometries) {
    for (const Format& format : test::kFormats) {
      for (PixBuild build : test::kBuilds) {
        Resize<T> resize(geometry, format, InterpSuper);
        std::vector<OffsetRows<T>> src, dst;
        std::vector<const void*> srcPlanes;
        std::vector<void*> dstPlanes;
        for (int plane = 0; plane < format.Planes(); ++plane) {
          // The pointer stays valid when the vector grows, because moving an OffsetRows hands over
          // its byte buffer instead of copying it. A declared destructor or copy constructor would
          // turn those moves into copies and leave the pointers dangling.
          srcPlanes.push_back(src.emplace_back(resize.src[plane], kExtra).Row(0));
          // Copied before the first run, so both runs start from the same destination and pixels
          // outside the destination region must match too.
          dstPlanes.push_back(dst.emplace_back(resize.dst[plane], kExtra).Row(0));
        }
        ASSERT_EQ(resize.Run(build), PixStatusOk) << geometry;
        // Takes the request by value and replaces only pointers and steps. Planar formats pass an
        // array of plane pointers, the others the pixel pointer itself.
        const auto runOffset = [&](ResizeRequest request) {
          request.src = format.planar ? srcPlanes.data() : srcPlanes[0];
          request.dst = format.planar ? static_cast<void*>(dstPlanes.data()) : dstPlanes[0];
          request.srcStep = src[0].Step();
          request.dstStep = dst[0].Step();
          return ResizeInMode(request, build);
        };
        ASSERT_EQ(resize.RunWith(resize.BufferSize(build), runOffset), PixStatusOk);
        for (int plane = 0; plane < format.Planes(); ++plane) {
          // The bytes must be identical, not merely within a tolerance: alignment may not change
          // the rounding.
          ASSERT_TRUE(dst[plane] == OffsetRows<T>(resize.dst[plane], kExtra))
              << geometry << ", " << format.name << ", build " << build << ", plane " << plane;
        }
      }
    }
  }
}

// 257 * 257 * 65535 is 4,328,521,215, just above 2^32, and the same count of -32768 falls below
// -2^31.
TEST(SuperRange, SumsBeyondThirtyTwoBitsDoNotWrap) {
  ExpectUniformValueKept<std::uint16_t>(Shrink({257, 257}, 257, 257), test::kC1, 65535);
  ExpectUniformValueKept<std::int16_t>(Shrink({257, 257}, 257, 257), test::kC1, -32768);
  // Here a single column's sum is already too large.
  ExpectUniformValueKept<std::uint16_t>(Shrink({1, 1}, 1, 131072, 0, -65536), test::kC1, 65535);

  const Geometry padded = Shrink({300, 300}, 200, 190, -60, -50);
  Resize<std::uint16_t> resize(padded, test::kAC4, InterpSuper);
  // The largest value, 60 * 299 + 90 * 299 + 999 * 2 = 46,848, still fits 16 bits.
  resize.src[0].Paint(resize.src[0].Whole(), 3,
                      [](int x, int y, int c) { return 60 * x + 90 * y + 999 * c; });
  ASSERT_EQ(resize.Run(PixBuildSse2), PixStatusOk);
  EXPECT_TRUE(IsAreaMean(resize, padded));
}

// A byte mean that rounded to 256 and was then simply narrowed would become 0; the zero tolerance
// for integers also catches a result one below the maximum.
TEST(SuperRange, MeansThatRoundPastTheRangeSaturate) {
  // Some 196,608 rows of 255 sum, in single precision, to more than 255.5 times their number.
  ExpectUniformValueKept<std::uint8_t>(Shrink({1, 196609}, 1, 196608.5), test::kC1, 255);
  ExpectUniformValueKept<std::uint16_t>(Shrink({1, 500}, 1, 900.5), test::kC1, 65535);
  ExpectUniformValueKept<std::int16_t>(Shrink({1, 1000}, 1, 1800.5), test::kC1, 32767);
}

// Both values lie outside 0 to 1, so a clamp to that range would fail here.
TEST(SuperRange, FloatMeansKeepValuesOutsideTheUsualRange) {
  for (double value : {-2.5, 3.75}) {
    for (const Geometry& geometry : {Shrink({20, 7}, 3, 3), Shrink({20, 7}, 1.1, 2.3, -0.4)}) {
      ExpectUniformValueKept<float>(geometry, test::kC4, value);
    }
  }
}

TEST(SuperWindow, OnlyWholeRatiosFromABoundaryAreIntegral) {
  const auto isIntegral = [](double ratio, double start) {
    // The second axis has ratio 1 from 0, so the answer depends on the first alone.
    return super::LocateWindow({0, 2, ratio, start, 20}, {0, 1, 1, 0, 1}).isIntegral;
  };
  EXPECT_TRUE(isIntegral(3.00000005, 0));
  // The slack is one-sided, and opposite for the two inputs: a ratio may lie 5e-8 above a whole
  // number but not below, a start 5e-8 below a boundary but not above.
  EXPECT_FALSE(isIntegral(2.99999995, 0));
  EXPECT_TRUE(isIntegral(3, -1));
  EXPECT_TRUE(isIntegral(3, 4.99999995));
  EXPECT_FALSE(isIntegral(3, 5.00000005));
}

TEST(SuperEntry, ResizesAndReportsAnIgnoredAntialiasFlag) {
  const Geometry geometry = Shrink({21, 9}, 2.5, 1.5);
  Resize<std::uint8_t> resize(geometry, test::kC4, InterpSuper | InterpFlagAntialias);
  // This status comes with a complete image, so it must not be taken for a failure.
  EXPECT_EQ(resize.RunEntry(), PixStatusAntialiasIgnored);
  EXPECT_TRUE(IsAreaMean(resize, geometry));
}

TEST(SuperEntry, AcceptsAWindowThatJustFillsTheBuffer) {
  // The windows run from -8 to 8, 8 to 24 and 24 to 40, so the first two are half outside the
  // image and the third wholly.
  const Geometry geometry = Shrink({16, 2}, 16, 2, -8);
  Resize<std::uint8_t> resize(geometry, test::kC4, InterpSuper);
  EXPECT_EQ(resize.RunEntry(), PixStatusOk);
  EXPECT_TRUE(IsAreaMean(resize, geometry));
}

TEST(SuperEntry, RefusesAWindowThatDoesNotFitAndWritesNothing) {
  // The third case has a source region only two pixels wide, yet its 100-column windows are
  // refused. In the last, the second window would end near row 3.2e9, beyond an int.
  const Geometry geometries[] = {
      Shrink({1, 1}, 100, 1, -50),
      Shrink({16, 1}, 32.5, 1, -8),
      WithRegions(Shrink({200, 1}, 100, 1), {49, 0, 2, 1}, {0, 0, 2, 1}),
      Shrink({1, 1}, 1, INT_MAX - 1, 0, -INT_MAX / 2),
  };
  for (const Geometry& geometry : geometries) {
    Resize<std::uint8_t> resize(geometry, test::kC4, InterpSuper);
    // Taken before the call, so that even one element written ahead of the refusal is noticed.
    const auto before = resize.dst[0].Elements();
    EXPECT_EQ(resize.RunEntry(), PixStatusBadFactor) << geometry;
    EXPECT_EQ(resize.dst[0].Elements(), before);
  }
}

}  // namespace
}  // namespace pix
