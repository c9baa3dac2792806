// Observing this process and its children, and waiting for conditions.
#pragma once

#include <windows.h>

#include <chrono>
#include <functional>
#include <vector>

namespace scripted {

int HandleCount();

// The ids of the decoder and encoder hosts that a process has running.
std::vector<DWORD> ChildProcesses(DWORD parent = GetCurrentProcessId());

void KillProcess(DWORD id);

// Pumps this thread's messages until the condition holds. False if it never does; the limit is
// generous because the 32-bit tests may run under an emulator.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition,
                              std::chrono::milliseconds limit = std::chrono::seconds(60));

}  // namespace scripted
