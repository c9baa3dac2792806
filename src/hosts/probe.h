// Asking the decoder host what a file holds.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "morvane/records.h"

namespace morvane {

struct ProbeRequest {
  std::string path;
  std::string thumbnail_path;
  std::int64_t thumbnail_time = 0;
  int probe_option = 0;
};

// The step at which a probe gave up.
enum class ProbeFault { None, Path, Event, Mapping, View, ModuleName, Process };

struct ProbeReport {
  ProbeFault fault = ProbeFault::None;
  DWORD error = ERROR_SUCCESS;  // the system's reason for the fault
  int host_status = -1;
  MediaInfo media_info{};
};

// Runs a decoder host and waits for it, however long it takes.
ProbeReport RunProbe(const ProbeRequest& request);

}  // namespace morvane
