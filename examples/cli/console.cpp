#include "console.h"

#include <shlobj.h>
#include <windows.h>

#include <algorithm>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <vector>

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

// The text of each error line, in order.
std::vector<std::string_view> ErrorLines(std::string_view log) {
  constexpr std::string_view kErrorTag = "[ERROR] ";
  // With background music every frame logs its time as an error, and without a line end.
  constexpr std::string_view kFrameTime = "currenet Time";
  std::vector<std::string_view> lines;
  for (auto at = log.find(kErrorTag); at != log.npos; at = log.find(kErrorTag, at)) {
    at += kErrorTag.size();
    const std::size_t end = std::min(log.find_first_of("\r\n", at), log.find(kErrorTag, at));
    const std::string_view line = log.substr(at, end - at);
    if (!line.starts_with(kFrameTime)) lines.push_back(line);
  }
  return lines;
}

// Both hosts begin their lines with their name, as in "belmire: PATH: why".
constexpr std::size_t kHostNameSize = std::string_view("belmire: ").size();

bool IsHostLine(std::string_view line) {
  return line.starts_with("belmire: ") || line.starts_with("tarnock: ");
}

// A host says why it failed, and Morvane's first error says what failed, naming a file last. A
// decoder host also complains of damage that its clip never reached, so the reason is what a host
// said about that file, or else that first error itself.
std::string_view ReasonAmong(std::span<const std::string_view> lines) {
  const auto failure = std::ranges::find_if_not(lines, IsHostLine);
  if (failure == lines.end()) return lines.empty() ? std::string_view() : lines.back();
  const std::size_t nameAt = failure->rfind(": ");
  if (nameAt == failure->npos) return *failure;
  const std::string about = std::string(failure->substr(nameAt + 2)) + ": ";
  for (auto line = failure; line != lines.begin();) {
    --line;
    if (IsHostLine(*line) && line->substr(kHostNameSize).starts_with(about)) return *line;
  }
  return *failure;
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
  const std::string log = ReadLog();
  const std::vector<std::string_view> errors = ErrorLines(log);
  const std::string_view reason = ReasonAmong(errors);
  return reason.empty() ? fallback : Widen(std::string(reason));
}

}  // namespace cli
