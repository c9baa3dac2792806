/*
 * Prints formatted wide text into callers' buffers and converts text between UTF-16 and narrow
 * encodings, reporting a failed conversion as an empty or missing result.
 */
#include "platform/text.h"

#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cwchar>

namespace morvane {

HRESULT FormatWideBounded(wchar_t* buffer, std::size_t count, const wchar_t* format, ...) {
  if (count == 0 || count > INT_MAX) return E_INVALIDARG;
  va_list arguments;
  va_start(arguments, format);
  const int length = _vsnwprintf(buffer, count - 1, format, arguments);
  va_end(arguments);

  // _vsnwprintf writes no terminator when the text fills the room that it was given.
  const bool fitted = length >= 0 && static_cast<std::size_t>(length) < count;
  // With a count of 8, seven characters fit and the terminator goes to index 7. Eight characters
  // make the length -1, so index 7 ends the cut text.
  buffer[fitted ? static_cast<std::size_t>(length) : count - 1] = L'\0';
  return fitted ? S_OK : kTextTruncated;
}

void FormatWide(wchar_t* buffer, const wchar_t* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  _vswprintf(buffer, format, arguments);
  va_end(arguments);
}

std::string WideToUtf8(std::wstring_view text) {
  const auto convert = [text](char* bytes, int size) {
    return WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes, size,
                               nullptr, nullptr);
  };
  // Measures only. A size of 0, for empty or failed input, leaves the string empty.
  const int size = convert(nullptr, 0);
  std::string utf8(size, '\0');
  convert(utf8.data(), size);
  return utf8;
}

std::wstring NarrowToWide(std::string_view text, UINT codePage) {
  std::wstring wide(text.size(), L'\0');
  const int size = static_cast<int>(text.size());
  // Cuts the string to what was written, which is nothing on failure. A four-byte UTF-8 sequence,
  // for example, fills two of its four places.
  wide.resize(
      MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, text.data(), size, wide.data(), size));
  return wide;
}

std::optional<std::string> WideToAnsi(std::wstring_view text) {
  // wcstombs reads up to a terminator, which a view need not have.
  const std::wstring terminated(text);
  std::string narrow(text.size() * MB_LEN_MAX + 1, '\0');
  const std::size_t size = std::wcstombs(narrow.data(), terminated.c_str(), narrow.size());
  if (size == static_cast<std::size_t>(-1)) return std::nullopt;
  narrow.resize(size);
  return narrow;
}

}  // namespace morvane
