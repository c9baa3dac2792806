/*
 * Writes tagged messages to one log file for the process, which is either created on first use or
 * adopted from a handle. One once-flag guards both ways, so the first to run decides and the other
 * then does nothing.
 */
#include "platform/log.h"

#include <shlobj.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>

#include "platform/resources.h"

namespace morvane {
namespace {

// Each tag is padded to this length, so the messages line up. The arrays have one more byte for
// the terminator.
constexpr std::size_t kTagLength = 8;
constexpr std::size_t kMessageBytes = 4092;
constexpr char LogLevelTags[][kTagLength + 1] = {"[DEBUG] ", "[INFO]  ", "[WARN]  ", "[ERROR] "};

std::once_flag openedOnce;
std::atomic<HANDLE> logFile = nullptr;  // never closed

void WriteText(HANDLE file, const char* text) {
  DWORD written = 0;
  WriteFile(file, text, static_cast<DWORD>(std::strlen(text)), &written, nullptr);
}

UniqueHandle CreateLogFile() {
  wchar_t documents[MAX_PATH] = {};
  SHGetFolderPathW(nullptr, CSIDL_PERSONAL | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT,
                   documents);
  // The buffer starts zeroed, so a failed lookup leaves it empty and ends here without a file.
  if (documents[0] == L'\0') return nullptr;

  const std::wstring folder = std::wstring(documents) + L"\\Log Files\\";
  CreateDirectoryW(folder.c_str(), nullptr);
  const std::wstring path = folder + L"morvane.log";
  DeleteFileW(path.c_str());

  // The handle can be inherited, so a child process can write to the same log.
  SECURITY_ATTRIBUTES attributes = InheritableAttributes();
  return OwnFile(CreateFileW(
      path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
      &attributes, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
}

void WriteBanner(HANDLE file) {
  constexpr char kRule[] = "============================================";
  SYSTEMTIME now;
  GetLocalTime(&now);
  char banner[160];
  std::snprintf(banner, sizeof banner, "%s\n%d/%d/%d %d:%d:%d\n%s\n\n", kRule, now.wYear,
                now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond, kRule);
  WriteText(file, banner);
}

}  // namespace

void LogOpen() {
  // A failure to create the file also uses up the flag, so it is not tried again and later
  // messages are dropped.
  std::call_once(openedOnce, [] {
    UniqueHandle file = CreateLogFile();
    if (!file) return;
    // The banner is written before the handle is published, so no message can precede it.
    WriteBanner(file.get());
    logFile = file.release();
  });
}

void LogAdopt(HANDLE file) {
  // Has an effect only before the first LogOpen or LogWrite.
  std::call_once(openedOnce, [file] { logFile = file; });
}

HANDLE LogFileHandle() { return logFile; }

void LogWrite(LogLevel level, const char* format, ...) {
  LogOpen();
  if (format == nullptr || logFile == nullptr) return;

  char line[kTagLength + kMessageBytes] = {};
  // The level is used as an index, so its values must follow the order of the tags.
  std::memcpy(line, LogLevelTags[level], kTagLength);
  va_list arguments;
  va_start(arguments, format);
  // A longer message is cut to 4091 characters and still terminated, as WriteText needs to find
  // its length.
  std::vsnprintf(line + kTagLength, kMessageBytes, format, arguments);
  va_end(arguments);
  WriteText(logFile, line);
}

}  // namespace morvane
