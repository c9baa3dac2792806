// What a probe and a decoder session share: the control block and the start of the decoder host.
#pragma once

#include <string>
#include <vector>

#include "hosts/host_process.h"
#include "hosts/protocol.h"

namespace morvane {

// Fills in what every command needs, in a block that is all zeros.
void PrepareControlBlock(HostControlBlock& block, HostCommand command);

// Starts belmire.exe of that folder on a control block. It inherits that and `otherHandles`. On
// failure GetLastError() says why.
[[nodiscard]] bool StartDecoderHost(HostProcess& host, const std::wstring& folder,
                                    HANDLE controlMapping, std::vector<HANDLE> otherHandles,
                                    DWORD priorityClass = 0);

}  // namespace morvane
