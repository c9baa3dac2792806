// Gain, fades and mixing of signed 16-bit interleaved PCM, shared by conversion and playback.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace morvane {

inline constexpr int kUnityGain = 256;

// Scales `count` samples by gain / 256, rounding half up and saturating.
void ApplyAudioGain(int gain, std::int16_t* samples, int count);

// Adds `count` samples of `added` to `samples`, saturating.
void MixAudio(std::int16_t* samples, const std::int16_t* added, int count);

// Where a buffer begins within its clip, and the clip's fades. All are in microseconds; a fade
// length that is not positive means no fade.
struct FadePosition {
  std::int64_t elapsed = 0;
  std::int64_t remaining = 0;
  std::int64_t fadeIn = 0;
  std::int64_t fadeOut = 0;
};

// Applies the quadratic fade that `position` calls for. So that a long buffer does not sound like
// one step, the gain moves on by a tenth of its first value after every `samplesPerStep` samples;
// with 0 the whole buffer gets one gain.
void FadeSamples(const FadePosition& position, std::span<std::int16_t> samples,
                 std::size_t samplesPerStep);

}  // namespace morvane
