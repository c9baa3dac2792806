// The two things that the module asks of a decoder host.
#pragma once

#include <exception>

#include "hosts/protocol.h"

namespace morvane {

// Fills in the block's description and writes the thumbnail. Throws if the file cannot be read.
void Probe(HostControlBlock& block);

// Serves both rings until the module ends the process, or the file fails and it ends itself.
void Decode(HostControlBlock& block);

void LogFailure(const HostControlBlock& block, const std::exception& error);

}  // namespace morvane
