// A child process in a kill-on-close job, so that it cannot outlive its owner or this process.
#pragma once

#include <optional>
#include <string>

#include "platform/resources.h"

namespace morvane {

class HostProcess {
 public:
  // Starts the child with this process's inheritable handles. `directory` may be null for the
  // current one. On failure no child is left, and GetLastError() says why.
  [[nodiscard]] bool Start(std::wstring commandLine, const wchar_t* directory,
                           DWORD priorityClass = 0);

  // Ends the child, without waiting for it, and lets go of it.
  void End();

  // Null while there is no child.
  HANDLE Process() const { return host_process_.get(); }
  HANDLE Job() const { return host_job_.get(); }

  // None while the child runs, or when there is none.
  std::optional<DWORD> ExitCode() const;

 private:
  // Returns the error code.
  DWORD Launch(std::wstring& commandLine, const wchar_t* directory, DWORD priorityClass);

  UniqueHandle host_job_;
  UniqueHandle host_process_;
};

}  // namespace morvane
