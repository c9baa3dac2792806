// Formatting and conversion of text, and safe access to the fixed arrays of the records.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace morvane {

// Formats into `count` characters, the terminator among them. Returns S_OK, E_INVALIDARG for a
// count of 0 or above INT_MAX, or kTextTruncated.
HRESULT FormatWideBounded(wchar_t* buffer, std::size_t count, const wchar_t* format, ...);
constexpr HRESULT kTextTruncated = static_cast<HRESULT>(0x8007007A);

// Formats into a buffer that the caller knows to be large enough.
void FormatWide(wchar_t* buffer, const wchar_t* format, ...);

// Empty when the text cannot be converted.
std::string WideToUtf8(std::wstring_view text);

// Empty when the text is not valid in that code page.
std::wstring NarrowToWide(std::string_view text, UINT codePage);

// In the C library's current code page. None when that cannot express the text.
std::optional<std::string> WideToAnsi(std::wstring_view text);

// The text in a record's array, or none when it lacks a terminator.
template <class Char, std::size_t Size>
std::optional<std::basic_string_view<Char>> FixedText(const Char (&field)[Size]) {
  const Char* end = std::find(field, field + Size, Char{});
  if (end == field + Size) return std::nullopt;
  return std::basic_string_view<Char>(field, end);
}

// Stores a text and its terminator in a record's array. Refuses one that does not fit.
template <class Char, std::size_t Size>
[[nodiscard]] bool StoreText(Char (&field)[Size],
                             std::type_identity_t<std::basic_string_view<Char>> text) {
  if (text.size() >= Size) return false;
  *std::copy(text.begin(), text.end(), field) = Char{};
  return true;
}

}  // namespace morvane
