/*
 * Converts frame counts and times into microseconds and PCM byte counts with integers, mostly by
 * way of ScaleDown. BytesOfFrames is cumulative, so the share of one video frame is the difference
 * between two calls, and rounding does not add up. Byte counts come out in whole sample frames,
 * which keeps the channels of a sample together.
 */
#include "media/timeline.h"

#include <algorithm>
#include <limits>

namespace morvane {
namespace {

constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kSmallest = std::numeric_limits<std::int64_t>::min();

std::int64_t RoundDown(std::int64_t value, int multiple) { return value - value % multiple; }

}  // namespace

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  // A sum can overflow only when both signs agree, so the sign of `b` tells which end was passed.
  if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? kLargest : kSmallest;
  return sum;
}

std::int64_t SaturatingSubtract(std::int64_t a, std::int64_t b) {
  std::int64_t difference = 0;
  if (__builtin_sub_overflow(a, b, &difference)) return b < 0 ? kLargest : kSmallest;
  return difference;
}

std::int64_t ScaleDown(std::int64_t value, int factor, int divisor) {
  // Dividing first keeps every intermediate within 64 bits whenever the result is.
  std::int64_t whole = 0;
  if (__builtin_mul_overflow(value / divisor, factor, &whole)) return kLargest;
  // The remainder adds what the division dropped: for 7 x 3 / 2, `whole` is 9 and the rest 1 x 3 /
  // 2 = 1, giving 10.
  return SaturatingAdd(whole, value % divisor * factor / divisor);
}

std::int64_t TimeOfPeriods(int count, Seconds period) {
  return ScaleDown(std::int64_t{count} * period.num, kMicrosecondsPerSecond, period.den);
}

std::int64_t PcmRate::BytesOfFrames(std::int64_t frames, Seconds frameDuration) const {
  return RoundDown(ScaleDown(frames * frameDuration.num, bytesPerSecond, frameDuration.den),
                   sampleFrameBytes);
}

std::int64_t PcmRate::MostBytesPerFrame(Seconds frameDuration) const {
  const std::int64_t dividend = std::int64_t{frameDuration.num} * bytesPerSecond;
  const std::int64_t divisor = std::int64_t{frameDuration.den} * sampleFrameBytes;
  // Rounds up: 192000 bytes per second, 4-byte sample frames and 1001/30000 s give 1601.6, hence
  // 1602 sample frames or 6408 bytes.
  return (dividend + divisor - 1) / divisor * sampleFrameBytes;
}

std::int64_t PcmRate::BytesOfTime(std::int64_t microseconds) const {
  const std::int64_t time = std::max<std::int64_t>(microseconds, 0);
  return RoundDown(ScaleDown(time, bytesPerSecond, kMicrosecondsPerSecond), sampleFrameBytes);
}

}  // namespace morvane
