/*
 * Sorts a command's words into operands and flag-value pairs, then hands the flags out on request.
 * Taking a flag removes it, so whatever is left when ExpectNoOtherFlags runs is unknown to the
 * command; that call must therefore follow all the takes. Numeric flags are checked against a form
 * such as "WxH", which is turned into a regular expression.
 */
#include "arguments.h"

#include <cmath>
#include <regex>
#include <sstream>

#include "console.h"

namespace cli {
namespace {

// The limits on the digits keep every value within its field.
constexpr wchar_t kInteger[] = LR"((-?\d{1,9}))";
// Accepts "5", "5." and ".5" but no sign, so a time is never negative. Like kInteger it has
// exactly one capturing group, which TakeNumbers counts on.
constexpr wchar_t kDecimal[] = LR"((\d{1,9}(?:\.\d*)?|\.\d+))";

// Turns "N[/D]" into an expression in which each name is a number.
std::wregex ExpressionOf(std::wstring form, const std::wstring& number) {
  // The optional part becomes a group that captures nothing, so the captures stay one for each
  // number: "N[/D]" turns into "N(?:/D)?" before the names are replaced.
  form = std::regex_replace(form, std::wregex(LR"(\[(.*)\])"), L"(?:$1)?");
  return std::wregex(std::regex_replace(form, std::wregex(L"[A-Z]+"), number));
}

}  // namespace

void RefuseUsage(const std::wstring& problem) {
  throw Failure{problem + L" (see --help)", kBadUsage};
}

Arguments::Arguments(std::span<const std::wstring> words) {
  for (auto word = words.begin(); word != words.end(); ++word) {
    // Only a word in a flag's place is tested for the dash. The word after a flag is its value
    // whatever it looks like, so "--rotate -90" works.
    if (!word->starts_with(L'-')) {
      operands_.push_back(*word);
      continue;
    }
    const std::wstring& flag = *word;
    if (++word == words.end()) RefuseUsage(flag + L" needs a value");
    // emplace keeps the first value and reports the clash, so a repeated flag is refused rather
    // than silently overridden.
    if (!flags_.emplace(flag, *word).second) RefuseUsage(flag + L" is given twice");
  }
}

const std::vector<std::wstring>& Arguments::Operands(const std::wstring& what) const {
  if (operands_.empty()) RefuseUsage(what + L" is missing");
  return operands_;
}

const std::wstring& Arguments::OnlyOperand(const std::wstring& what) const {
  // Operands has already refused an empty list, so there is a front to return.
  if (Operands(what).size() > 1) RefuseUsage(L"there can be only one " + what);
  return operands_.front();
}

std::optional<std::wstring> Arguments::TakeText(const std::wstring& flag) {
  // extract takes the entry out of the map, so asking for the same flag again finds nothing.
  const auto taken = flags_.extract(flag);
  return taken ? std::optional(taken.mapped()) : std::nullopt;
}

std::wstring Arguments::TakeRequiredText(const std::wstring& flag) {
  const std::optional<std::wstring> text = TakeText(flag);
  if (!text) RefuseUsage(flag + L" is missing");
  return *text;
}

std::vector<double> Arguments::TakeNumbers(const std::wstring& flag, const std::wstring& form,
                                           const std::wstring& number) {
  const std::optional<std::wstring> text = TakeText(flag);
  if (!text) return {};
  std::wsmatch match;
  // The whole text has to match, so trailing characters are refused too.
  if (!std::regex_match(*text, match, ExpressionOf(form, number))) {
    RefuseUsage(flag + L" takes " + form + L", not " + *text);
  }
  std::vector<double> numbers;
  // Group 0 is the whole text. An optional part left out ends the loop: "30" for "N[/D]" gives one
  // number, not a second one of zero.
  for (std::size_t i = 1; i < match.size() && match[i].matched; ++i) {
    // A stream, because the C library's decimal point follows the locale that Morvane sets.
    std::wistringstream(match[i]) >> numbers.emplace_back();
  }
  return numbers;
}

std::vector<int> Arguments::TakeIntegers(const std::wstring& flag, const std::wstring& form,
                                         int least) {
  std::vector<int> integers;
  for (const double number : TakeNumbers(flag, form, kInteger)) {
    if (number < least) RefuseUsage(flag + L" takes nothing below " + std::to_wstring(least));
    // Nine digits at most fit an int and are exact in a double, so the cast loses nothing.
    integers.push_back(static_cast<int>(number));
  }
  return integers;
}

std::vector<std::int64_t> Arguments::TakeMicroseconds(const std::wstring& flag,
                                                      const std::wstring& form) {
  std::vector<std::int64_t> times;
  for (const double seconds : TakeNumbers(flag, form, kDecimal)) {
    // Rounded, because the product can fall just below the whole microsecond that was meant.
    times.push_back(std::llround(seconds * kSecond));
  }
  return times;
}

void Arguments::ExpectNoOtherFlags() const {
  if (!flags_.empty()) RefuseUsage(L"this command has no flag " + flags_.begin()->first);
}

}  // namespace cli
