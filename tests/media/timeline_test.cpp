/*
 * Checks the conversion of frame counts into microseconds and bytes of sound. Positions are worked
 * out from the start of the timeline, not summed up frame by frame, so rounding cannot build up.
 */
#include "media/timeline.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace morvane {
namespace {

constexpr Seconds kPal{1, 25};
constexpr Seconds kNtsc{1001, 30'000};
constexpr PcmRate kCdSound{176'400, 4};

// One period is 33,366.67 and is cut to 33,366, yet three make exactly 100,100, not 3 * 33,366 =
// 100,098.
TEST(Timeline, FrameTimesAreTruncatedButDoNotDrift) {
  EXPECT_EQ(TimeOfPeriods(25, kPal), 1'000'000);
  EXPECT_EQ(TimeOfPeriods(1, kNtsc), 33'366);
  EXPECT_EQ(TimeOfPeriods(3, kNtsc), 100'100);
  EXPECT_EQ(TimeOfPeriods(300'000, kNtsc), 10'010'000'000);
}

// The first product passes 2^63 before the division brings it back into range.
TEST(Timeline, HugeTermsStayExactOrSaturate) {
  EXPECT_EQ(TimeOfPeriods(100'000, {INT_MAX, INT_MAX}), 100'000'000'000);
  EXPECT_EQ(TimeOfPeriods(INT_MAX, {INT_MAX, 1}), INT64_MAX);
  EXPECT_EQ(SaturatingAdd(INT64_MIN, -1), INT64_MIN);
  EXPECT_EQ(SaturatingSubtract(1, INT64_MIN), INT64_MAX);
  EXPECT_EQ(SaturatingSubtract(-2, INT64_MAX), INT64_MIN);
}

// A picture takes 1471.47 sample frames, so the running totals 1471, 2942 and 4414 differ by 1471
// or 1472, at four bytes each. The most a picture can need is rounded up, hence 4 bytes for a
// microsecond.
TEST(Timeline, SoundIsCountedInWholeSampleFrames) {
  int frame = 0;
  for (const int bytes : {5'884, 5'884, 5'888, 5'884, 5'888, 5'884}) {
    EXPECT_EQ(kCdSound.BytesOfFrames(frame + 1, kNtsc) - kCdSound.BytesOfFrames(frame, kNtsc),
              bytes);
    ++frame;
  }
  EXPECT_EQ(kCdSound.MostBytesPerFrame(kPal), 7'056);
  EXPECT_EQ(kCdSound.MostBytesPerFrame({1, 1'000'000}), 4);
  EXPECT_EQ(kCdSound.BytesOfTime(500'020), 88'200);
  EXPECT_EQ(kCdSound.BytesOfTime(-1'000'000), 0);
}

TEST(Timeline, SoundStaysWithinOneSampleFrameOfThePictureForThreeHours) {
  constexpr double kThreeHours = 3 * 3600;
  for (const Seconds duration : {kPal, kNtsc, Seconds{1001, 24'000}}) {
    const std::int64_t most = kCdSound.MostBytesPerFrame(duration);
    std::int64_t written = 0;
    double seconds = 0;
    for (int frames = 1; seconds < kThreeHours; ++frames) {
      const std::int64_t total = kCdSound.BytesOfFrames(frames, duration);
      seconds = static_cast<double>(frames) * duration.num / duration.den;
      ASSERT_LE(total - written, most) << "frame " << frames;
      ASSERT_LT(std::abs(seconds * 44'100 - static_cast<double>(total) / 4), 1.0);
      written = total;
    }
  }
}

}  // namespace
}  // namespace morvane
