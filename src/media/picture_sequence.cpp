#include "media/picture_sequence.h"

#include <algorithm>
#include <array>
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
  std::int64_t shown =
      ScaleDown(std::int64_t{frame} * frameDuration.num, perPicture.den, frameDuration.den) /
      perPicture.num;
  if (loops) shown %= count;
  return static_cast<int>(
      std::min<std::int64_t>(SaturatingAdd(firstIndex, shown), std::numeric_limits<int>::max()));
}

}  // namespace morvane
