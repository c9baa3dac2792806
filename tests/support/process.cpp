/*
 * Looks at processes through the system's process list, and waits for conditions while window
 * messages keep flowing. HandleCount and ChildProcesses each take a fresh list through
 * ForEachProcess and pick entries by process id, or by parent id and image name. Eventually pumps
 * the calling thread's messages, so it belongs on the thread that owns the windows involved.
 */
#include "support/process.h"

#include <winternl.h>

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/resources.h"

namespace scripted {
namespace {

// Wine's GetProcessHandleCount always says 0, but its process list is true.
void ForEachProcess(const std::function<void(const SYSTEM_PROCESS_INFORMATION&)>& visit) {
  std::vector<std::uint8_t> list(1 << 16);
  // A negative status is a failure, taken to mean that the list did not fit, so the buffer doubles
  // from 64 KB.
  while (NtQuerySystemInformation(SystemProcessInformation, list.data(), list.size(), nullptr) <
         0) {
    list.resize(list.size() * 2);
  }
  for (std::size_t offset = 0;;) {
    const auto& process = *reinterpret_cast<const SYSTEM_PROCESS_INFORMATION*>(&list[offset]);
    visit(process);
    if (process.NextEntryOffset == 0) return;
    // The offset counts from the current entry, not from the start of the list, and is 0 in the
    // last one.
    offset += process.NextEntryOffset;
  }
}

bool IsHost(const SYSTEM_PROCESS_INFORMATION& process) {
  // Length is in bytes, and the view takes its size from it rather than from a terminator.
  const std::wstring_view name(process.ImageName.Buffer,
                               process.ImageName.Length / sizeof(wchar_t));
  return name == L"belmire.exe" || name == L"tarnock.exe";
}

}  // namespace

int HandleCount() {
  int count = 0;
  ForEachProcess([&](const SYSTEM_PROCESS_INFORMATION& process) {
    if (HandleToULong(process.UniqueProcessId) == GetCurrentProcessId())
      count = process.HandleCount;
  });
  return count;
}

std::vector<DWORD> ChildProcesses(DWORD parent) {
  std::vector<DWORD> children;
  ForEachProcess([&](const SYSTEM_PROCESS_INFORMATION& process) {
    if (HandleToULong(process.InheritedFromUniqueProcessId) == parent && IsHost(process)) {
      children.push_back(HandleToULong(process.UniqueProcessId));
    }
  });
  return children;
}

void KillProcess(DWORD id) {
  // Termination may still be under way when TerminateProcess returns, so a test that needs the
  // process gone has to wait for that.
  const morvane::UniqueHandle process(OpenProcess(PROCESS_TERMINATE, FALSE, id));
  TerminateProcess(process.get(), EXIT_FAILURE);
}

bool Eventually(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
  constexpr DWORD kStepMs = 2;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    // One message at a time, so that no state in between is missed.
    if (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      DispatchMessageW(&message);
    } else {
      // Sleeps until a message arrives or 2 ms pass, so conditions that change without a message
      // are noticed too.
      MsgWaitForMultipleObjects(0, nullptr, FALSE, kStepMs, QS_ALLINPUT);
    }
  }
  return true;
}

}  // namespace scripted
