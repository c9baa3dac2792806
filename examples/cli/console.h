// Talking to the user: output, failures, and the reason that the log gives for one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace cli {

constexpr std::int64_t kSecond = 1'000'000;

enum ExitCode { kFailed = 1, kBadUsage = 2, kInterrupted = 130 };

// Ends the program with one line on standard error.
struct Failure {
  std::wstring message;
  ExitCode exitCode = kFailed;
};

void Print(std::wstring_view text);
void PrintError(std::wstring_view text);
bool PrintsToConsole();

// As "12.345 s".
std::wstring SecondsText(std::int64_t microseconds);

// Why Morvane's log says that the job failed; `fallback` if it says nothing.
std::wstring LoggedReason(const std::wstring& fallback);

}  // namespace cli
