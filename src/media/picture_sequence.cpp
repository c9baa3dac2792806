#include "media/picture_sequence.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace morvane {
namespace {

// No path that Windows opens by a narrow name is longer.
constexpr int kMaxWidth = 259;
constexpr std::size_t kMaxFlags = 5;

// The length of the integer conversion that `text` begins with, its '%' included; 0 for none.
std::size_t ConversionLength(std::string_view text) {
  std::size_t end = text.find_first_not_of("-+ #0", 1);
  if (end > 1 + kMaxFlags) return 0;
  for (int width = 0; end < text.size() && text[end] >= '0' && text[end] <= '9'; ++end) {
    width = width * 10 + (text[end] - '0');
    if (width > kMaxWidth) return 0;
  }
  return text.find_first_of("diuoxX", end) == end ? end + 1 : 0;
}

// An unsigned integer of 128 bits: a frame number times three terms of 31 bits fits.
struct Wide {
  std::uint64_t high = 0;
  std::uint64_t low = 0;
};

Wide Multiply(std::uint64_t a, std::uint64_t b) {
  constexpr std::uint64_t kHalf = 0xFFFF'FFFF;
  const std::uint64_t lowLow = (a & kHalf) * (b & kHalf);
  const std::uint64_t lowHigh = (a & kHalf) * (b >> 32);
  const std::uint64_t highLow = (a >> 32) * (b & kHalf);
  const std::uint64_t middle = (lowLow >> 32) + (lowHigh & kHalf) + (highLow & kHalf);
  return {.high = (a >> 32) * (b >> 32) + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32),
          .low = middle << 32 | (lowLow & kHalf)};
}

// Replaces `value` by its quotient and returns the remainder. The divisor lies in 1 .. 2^63 - 1,
// so that twice a remainder still fits.
std::uint64_t DivideInPlace(Wide& value, std::uint64_t divisor) {
  std::uint64_t remainder = value.high % divisor;
  value.high /= divisor;
  std::uint64_t quotient = 0;
  for (int bit = 63; bit >= 0; --bit) {
    remainder = remainder << 1 | (value.low >> bit & 1);
    quotient <<= 1;
    if (remainder >= divisor) {
      remainder -= divisor;
      quotient |= 1;
    }
  }
  value.low = quotient;
  return remainder;
}

}  // namespace

std::optional<PicturePattern> PicturePattern::Parse(std::string_view pattern) {
  PicturePattern parsed;
  while (!pattern.empty()) {
    std::string& text = parsed.conversion_.empty() ? parsed.prefix_ : parsed.suffix_;
    std::size_t length = 1;
    if (pattern.starts_with("%%")) {
      text += '%';
      length = 2;
    } else if (pattern.starts_with('%')) {
      length = ConversionLength(pattern);
      if (length == 0 || !parsed.conversion_.empty()) return std::nullopt;
      parsed.conversion_ = pattern.substr(0, length);
    } else {
      text += pattern.front();
    }
    pattern.remove_prefix(length);
  }
  return parsed;
}

std::string PicturePattern::NameOf(int index) const {
  std::array<char, kMaxWidth + 1> number{};
  std::snprintf(number.data(), number.size(), conversion_.c_str(), index);
  return prefix_ + number.data() + suffix_;
}

int PictureSequence::IndexAt(int frame, Seconds frameDuration) const {
  // The frame's time in pictures, frame x (num x den') / (den x num'), whose product passes 2^63 in
  // a long output. A looping sequence needs all of it to find its picture.
  Wide shown = Multiply(static_cast<std::uint64_t>(frame) * frameDuration.num,
                        static_cast<std::uint64_t>(perPicture.den));
  DivideInPlace(shown, static_cast<std::uint64_t>(frameDuration.den) * perPicture.num);
  std::int64_t offset = std::numeric_limits<std::int64_t>::max();
  if (loops) {
    offset = static_cast<std::int64_t>(DivideInPlace(shown, count));
  } else if (shown.high == 0 && shown.low <= static_cast<std::uint64_t>(offset)) {
    offset = static_cast<std::int64_t>(shown.low);
  }
  return static_cast<int>(
      std::min<std::int64_t>(SaturatingAdd(firstIndex, offset), std::numeric_limits<int>::max()));
}

}  // namespace morvane
