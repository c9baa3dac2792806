#include "console.h"

#include <shlobj.h>
#include <windows.h>

#include <algorithm>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace cli {
namespace {

bool IsConsole(HANDLE stream) {
  DWORD mode = 0;
  return GetConsoleMode(stream, &mode);
}

// A console takes wide text; a pipe or a file gets UTF-8.
void Write(HANDLE stream, std::wstring_view text) {
  DWORD written = 0;
  if (IsConsole(stream)) {
    WriteConsoleW(stream, text.data(), text.size(), &written, nullptr);
    return;
  }
  std::string bytes(text.size() * 3, '\0');
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), text.size(), bytes.data(),
                                       bytes.size(), nullptr, nullptr);
  WriteFile(stream, bytes.data(), size, &written, nullptr);
}

std::wstring Widen(const std::string& line) {
  std::wstring wide(line.size(), L'\0');
  for (const UINT codePage : {CP_UTF8, CP_ACP}) {
    const int size = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, line.data(), line.size(),
                                         wide.data(), wide.size());
    if (size > 0) return wide.substr(0, size);
  }
  return {};
}

std::string ReadLog() {
  wchar_t documents[MAX_PATH] = {};
  SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, documents);
  std::ifstream log(std::filesystem::path(documents) / L"Log Files" / L"morvane.log");
  return {std::istreambuf_iterator<char>(log), {}};
}

}  // namespace

void Print(std::wstring_view text) { Write(GetStdHandle(STD_OUTPUT_HANDLE), text); }
void PrintError(std::wstring_view text) { Write(GetStdHandle(STD_ERROR_HANDLE), text); }
bool PrintsToConsole() { return IsConsole(GetStdHandle(STD_OUTPUT_HANDLE)); }

std::wstring SecondsText(std::int64_t microseconds) {
  wchar_t text[32];
  std::swprintf(text, std::size(text), L"%.3f s", static_cast<double>(microseconds) / kSecond);
  return text;
}

std::wstring LoggedReason(const std::wstring& fallback) {
  constexpr std::string_view kErrorTag = "[ERROR] ";
  // With background music every frame logs its time as an error, and without a line end.
  constexpr std::string_view kFrameTime = "currenet Time";
  const std::string log = ReadLog();
  for (auto at = log.find(kErrorTag); at != log.npos; at = log.find(kErrorTag, at)) {
    at += kErrorTag.size();
    if (std::string_view(log).substr(at).starts_with(kFrameTime)) continue;
    const std::size_t end = std::min(log.find_first_of("\r\n", at), log.find(kErrorTag, at));
    return Widen(log.substr(at, end - at));
  }
  return fallback;
}

}  // namespace cli
