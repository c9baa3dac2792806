// The log file, which the module shares with its child processes.
#pragma once

#include <windows.h>

namespace morvane {

enum LogLevel { LogDebug, LogInfo, LogWarn, LogError };

// Creates "Log Files\morvane.log" in the user's documents afresh, once per process. If that fails,
// lines are dropped.
void LogOpen();

// For a child process, in place of LogOpen: write to the file inherited from the module.
void LogAdopt(HANDLE file);

// Inheritable. Null while no file is open.
HANDLE LogFileHandle();

// Appends the level's tag and the message in one write. It adds no line end, and truncates a
// message of more than 4091 bytes.
[[gnu::format(ms_printf, 2, 3)]] void LogWrite(LogLevel level, const char* format, ...);

}  // namespace morvane
