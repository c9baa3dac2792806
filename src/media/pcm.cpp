/*
 * Scales, mixes and fades 16-bit samples in place, saturating where a result leaves their range.
 * FadeSamples gets a starting gain and a step from RampAt, then walks the buffer in chunks, giving
 * each to ApplyAudioGain and moving the gain on between them. No state outlives a call, so the
 * caller has to supply the position of each buffer anew.
 */
#include "media/pcm.h"

#include <algorithm>
#include <limits>

namespace morvane {
namespace {

constexpr int kGainShift = 8;
constexpr int kFadeStepDivisor = 10;

template <class Wide>
std::int16_t SaturateSample(Wide value) {
  using Limits = std::numeric_limits<std::int16_t>;
  return static_cast<std::int16_t>(std::clamp<Wide>(value, Limits::min(), Limits::max()));
}

struct Ramp {
  int gain = kUnityGain;
  int step = 0;
};

// `distance` is the time to the silent end of the fade; beyond that end it stays silent.
int FadeGain(std::int64_t distance, std::int64_t length) {
  const long double share = static_cast<long double>(std::max<std::int64_t>(distance, 0)) / length;
  // Squaring the share makes the fade quadratic: halfway through, 256 x 0.5 x 0.5 gives a gain of
  // 64.
  return static_cast<int>(share * (kUnityGain * share));
}

Ramp RampAt(const FadePosition& position) {
  if (position.fadeIn > 0 && position.elapsed < position.fadeIn) {
    const int gain = FadeGain(position.elapsed, position.fadeIn);
    // Integer division makes the step 0 for a gain below 10, so such a buffer keeps one gain; 64
    // gives a step of 6.
    return {gain, gain / kFadeStepDivisor};
  }
  if (position.fadeOut > 0 && position.remaining < position.fadeOut) {
    const int gain = FadeGain(position.remaining, position.fadeOut);
    return {gain, -gain / kFadeStepDivisor};
  }
  return {};
}

}  // namespace

void ApplyAudioGain(int gain, std::int16_t* samples, int count) {
  if (gain == kUnityGain) return;
  for (int i = 0; i < count; ++i) {
    // Adding 128 before the shift rounds halves up: at gain 128, 3 becomes 2 and -3 becomes -1.
    samples[i] = SaturateSample((std::int64_t{samples[i]} * gain + kUnityGain / 2) >> kGainShift);
  }
}

void MixAudio(std::int16_t* samples, const std::int16_t* added, int count) {
  for (int i = 0; i < count; ++i) samples[i] = SaturateSample(samples[i] + added[i]);
}

void FadeSamples(const FadePosition& position, std::span<std::int16_t> samples,
                 std::size_t samplesPerStep) {
  Ramp ramp = RampAt(position);
  if (ramp.gain == kUnityGain) return;
  if (samplesPerStep == 0) samplesPerStep = samples.size();
  while (!samples.empty()) {
    const std::size_t count = std::min(samplesPerStep, samples.size());
    ApplyAudioGain(ramp.gain, samples.data(), static_cast<int>(count));
    // The clamp stops a rising ramp at unity and a falling one at silence.
    ramp.gain = std::clamp(ramp.gain + ramp.step, 0, kUnityGain);
    samples = samples.subspan(count);
  }
}

}  // namespace morvane
