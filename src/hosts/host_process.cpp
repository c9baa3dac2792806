#include "hosts/host_process.h"

#include <cstddef>
#include <type_traits>

#include "platform/log.h"

namespace morvane {
namespace {

constexpr UINT kEndedByModule = static_cast<UINT>(-1);

bool KillOnClose(HANDLE job) {
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
  limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
  return SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits);
}

using UniqueAttributeList = std::unique_ptr<std::remove_pointer_t<LPPROC_THREAD_ATTRIBUTE_LIST>,
                                            ReleaseWith<DeleteProcThreadAttributeList>>;

// Suspended, so that the child runs no instruction outside its job. Returns the error code.
DWORD CreateSuspended(HostLaunch& launch, DWORD extraFlags, PROCESS_INFORMATION& child) {
  SIZE_T size = 0;
  InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
  std::vector<std::byte> storage(size);
  STARTUPINFOEXW startup{};
  startup.StartupInfo.cb = sizeof startup;
  startup.StartupInfo.dwFlags = STARTF_FORCEOFFFEEDBACK;
  startup.lpAttributeList = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(storage.data());
  if (!InitializeProcThreadAttributeList(startup.lpAttributeList, 1, 0, &size)) {
    return GetLastError();
  }
  const UniqueAttributeList attributes(startup.lpAttributeList);

  const DWORD flags =
      CREATE_SUSPENDED | EXTENDED_STARTUPINFO_PRESENT | launch.priorityClass | extraFlags;
  const bool created =
      UpdateProcThreadAttribute(attributes.get(), 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST,
                                launch.handles.data(), launch.handles.size() * sizeof(HANDLE),
                                nullptr, nullptr) &&
      CreateProcessW(nullptr, launch.commandLine.data(), nullptr, nullptr, TRUE, flags, nullptr,
                     launch.directory, &startup.StartupInfo, &child);
  return created ? ERROR_SUCCESS : GetLastError();
}

}  // namespace

bool HostProcess::Start(HostLaunch launch) {
  End();
  if (const HANDLE log = LogFileHandle()) launch.handles.push_back(log);
  const DWORD error = Launch(launch);
  if (error != ERROR_SUCCESS) End();
  SetLastError(error);
  return error == ERROR_SUCCESS;
}

DWORD HostProcess::Launch(HostLaunch& launch) {
  host_job_.reset(CreateJobObjectW(nullptr, nullptr));
  if (!host_job_ || !KillOnClose(Job())) return GetLastError();

  PROCESS_INFORMATION child{};
  DWORD error = CreateSuspended(launch, CREATE_BREAKAWAY_FROM_JOB, child);
  // The application may itself run in a job that lets nothing out. Ours then nests inside that one.
  if (error == ERROR_ACCESS_DENIED) error = CreateSuspended(launch, 0, child);
  if (error != ERROR_SUCCESS) return error;
  host_process_.reset(child.hProcess);
  const UniqueHandle thread(child.hThread);

  if (!AssignProcessToJobObject(Job(), Process())) return GetLastError();
  if (ResumeThread(thread.get()) == static_cast<DWORD>(-1)) return GetLastError();
  return ERROR_SUCCESS;
}

void HostProcess::End() {
  if (host_process_) TerminateProcess(Process(), kEndedByModule);
  host_process_.reset();
  host_job_.reset();
}

std::optional<DWORD> HostProcess::ExitCode() const {
  DWORD code = 0;
  const bool exited = host_process_ && WaitForSingleObject(Process(), 0) == WAIT_OBJECT_0;
  if (!exited || !GetExitCodeProcess(Process(), &code)) return std::nullopt;
  return code;
}

}  // namespace morvane
