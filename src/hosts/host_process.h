// A child process in a kill-on-close job, so that it cannot outlive its owner or this process.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/resources.h"

namespace morvane {

struct HostLaunch {
  std::wstring commandLine;
  const wchar_t* directory = nullptr;  // null for the current one
  DWORD priorityClass = 0;
  // With the log file, all that the child inherits. Anything more would stay open for as long as it
  // lives: the rings of other converters, and the application's own files and pipes.
  std::vector<HANDLE> handles;
};

class HostProcess {
 public:
  // On failure no child is left, and GetLastError() says why.
  [[nodiscard]] bool Start(HostLaunch launch);

  // Ends the child, without waiting for it, and lets go of it.
  void End();

  // Null while there is no child.
  HANDLE Process() const { return host_process_.get(); }
  HANDLE Job() const { return host_job_.get(); }

  // None while the child runs, or when there is none.
  std::optional<DWORD> ExitCode() const;

 private:
  // Returns the error code.
  DWORD Launch(HostLaunch& launch);

  UniqueHandle host_job_;
  UniqueHandle host_process_;
};

}  // namespace morvane
