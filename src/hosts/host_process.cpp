#include "hosts/host_process.h"

namespace morvane {
namespace {

constexpr UINT kEndedByModule = static_cast<UINT>(-1);

bool KillOnClose(HANDLE job) {
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
  limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
  return SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits);
}

}  // namespace

bool HostProcess::Start(std::wstring commandLine, const wchar_t* directory, DWORD priorityClass) {
  End();
  const DWORD error = Launch(commandLine, directory, priorityClass);
  if (error != ERROR_SUCCESS) End();
  SetLastError(error);
  return error == ERROR_SUCCESS;
}

DWORD HostProcess::Launch(std::wstring& commandLine, const wchar_t* directory,
                          DWORD priorityClass) {
  host_job_.reset(CreateJobObjectW(nullptr, nullptr));
  if (!host_job_ || !KillOnClose(Job())) return GetLastError();

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_FORCEOFFFEEDBACK;
  PROCESS_INFORMATION child{};
  // Suspended, so that it runs no instruction outside the job.
  const DWORD flags = CREATE_SUSPENDED | CREATE_BREAKAWAY_FROM_JOB | priorityClass;
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, flags, nullptr,
                      directory, &startup, &child)) {
    return GetLastError();
  }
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
