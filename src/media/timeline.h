// Exact timeline arithmetic: when a frame is shown and how much sound belongs to it. Everything is
// computed from the frame number rather than accumulated, so nothing drifts over a long output.
// The operands come from the host's records, so results saturate instead of overflowing.
#pragma once

#include <cstdint>

namespace morvane {

inline constexpr int kMicrosecondsPerSecond = 1'000'000;

// A length of time of num / den seconds.
struct Seconds {
  int num = 1;
  int den = 1;
};

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b);
std::int64_t SaturatingSubtract(std::int64_t a, std::int64_t b);

// floor(value * factor / divisor). Nothing may be negative, nor the divisor 0.
std::int64_t ScaleDown(std::int64_t value, int factor, int divisor);

// The length in microseconds of `count` periods: for frames, the time at which frame `count`
// begins.
std::int64_t TimeOfPeriods(int count, Seconds period);

// The byte rate of a PCM format, and the size of one sample of all its channels.
struct PcmRate {
  int bytesPerSecond = 0;
  int sampleFrameBytes = 1;

  // The sound that the first `frames` video frames carry together, in whole sample frames.
  std::int64_t BytesOfFrames(std::int64_t frames, Seconds frameDuration) const;

  // No video frame carries more than this, and it is at least one sample frame.
  std::int64_t MostBytesPerFrame(Seconds frameDuration) const;

  // The sound of a stretch of time, in whole sample frames; 0 when the time is negative.
  std::int64_t BytesOfTime(std::int64_t microseconds) const;
};

}  // namespace morvane
