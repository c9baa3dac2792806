/*
 * Checks gain, mixing and fades on 16-bit samples, with gains counted in 1/256. Fades are read off
 * by sending in samples of unity value, so that the output is the gain itself. Results must
 * saturate, not wrap, and a fade must stay between silence and unity.
 */
#include "media/pcm.h"

#include <gtest/gtest.h>

#include <vector>

namespace morvane {
namespace {

using Samples = std::vector<std::int16_t>;

constexpr std::int64_t kSecond = 1'000'000;

// Fades samples of value 256, so that each comes out as the gain it was given.
Samples GainsOf(const FadePosition& position, std::size_t count, std::size_t samplesPerStep) {
  Samples samples(count, kUnityGain);
  FadeSamples(position, samples, samplesPerStep);
  return samples;
}

// With gain 128, -1 gives (-128 + 128) >> 8 = 0 and -3 gives (-384 + 128) >> 8 = -1. The largest
// gain makes products far beyond 32 bits.
TEST(Pcm, GainRoundsHalfUpAndSaturates) {
  const struct {
    int gain;
    Samples in, out;
  } cases[] = {
      {512, {20'000, -100, -20'000}, {32'767, -200, -32'768}},
      {128, {1'000, -1'000, 1, -1, -3}, {500, -500, 1, 0, -1}},
      {256, {-1, 32'767, -32'768}, {-1, 32'767, -32'768}},
      {0, {-32'768, 32'767}, {0, 0}},
      {16'777'215, {32'767, -32'768, 0}, {32'767, -32'768, 0}},
  };
  for (auto [gain, samples, expected] : cases) {
    ApplyAudioGain(gain, samples.data(), static_cast<int>(samples.size()));
    EXPECT_EQ(samples, expected) << "gain " << gain;
  }
}

TEST(Pcm, MixSaturates) {
  Samples samples = {30'000, -30'000, 5};
  const Samples added = {10'000, -10'000, -7};
  MixAudio(samples.data(), added.data(), 3);
  EXPECT_EQ(samples, (Samples{32'767, -32'768, -2}));
}

// Half way in, the gain is 256 * 0.5 * 0.5 = 64. Each further step adds a tenth of that, 6, while
// a step length of zero holds the gain.
TEST(Pcm, FadesFollowASquareAndStepByATenth) {
  const FadePosition halfWayIn{.elapsed = kSecond / 2, .fadeIn = kSecond};
  EXPECT_EQ(GainsOf(halfWayIn, 5, 2), (Samples{64, 64, 70, 70, 76}));
  EXPECT_EQ(GainsOf(halfWayIn, 3, 0), (Samples{64, 64, 64}));
  EXPECT_EQ(GainsOf({.remaining = kSecond / 2, .fadeOut = 2 * kSecond}, 3, 1),
            (Samples{16, 15, 14}));
  EXPECT_EQ(GainsOf({.elapsed = 0, .fadeIn = kSecond}, 2, 1), (Samples{0, 0}));
}

// When both fades apply, the fade in gives 64; the fade out would have given 16.
TEST(Pcm, NothingIsFadedOutsideTheFadesAndTheFadeInComesFirst) {
  EXPECT_EQ(GainsOf({kSecond, kSecond, kSecond, kSecond}, 2, 1), (Samples{256, 256}));
  EXPECT_EQ(GainsOf({-5, -5, 0, -1}, 2, 1), (Samples{256, 256}));
  EXPECT_EQ(GainsOf({kSecond / 2, kSecond / 4, kSecond, kSecond}, 1, 1), Samples{64});
}

// The third step would reach 231 + 2 * 23 = 277 and stops at 256. A negative remainder must give
// silence, since its square would be positive.
TEST(Pcm, AFadeNeverAmplifiesOrInverts) {
  EXPECT_EQ(GainsOf({.elapsed = 950'000, .fadeIn = kSecond}, 4, 1), (Samples{231, 254, 256, 256}));
  EXPECT_EQ(GainsOf({.remaining = kSecond / 2, .fadeOut = kSecond}, 20, 1).back(), 0);
  EXPECT_EQ(GainsOf({.remaining = -5 * kSecond, .fadeOut = kSecond}, 2, 1), (Samples{0, 0}));
}

}  // namespace
}  // namespace morvane
