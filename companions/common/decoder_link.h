// The decoder host's side of the protocol, for any program that wants to be one.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "hosts/audio_ring.h"
#include "hosts/frame_ring.h"
#include "hosts/protocol.h"

namespace morvane {

// Maps the control block that the command line names, and adopts its log. Null on failure.
UniqueView<HostControlBlock> AttachControlBlock(std::span<wchar_t*> arguments);

// The block's text is UTF-8 or, where it is not valid as that, in the ANSI code page.
std::wstring MediaPath(const HostControlBlock& block);

// Each writes its stream from a time in the file until the stream ends or a wait is stopped. It is
// called again, on a new thread, after every seek.
struct StreamSources {
  std::function<void(FrameRingWriter&, std::int64_t from, const WaitLimits&)> video;
  std::function<void(AudioRingWriter&, std::int64_t from, const WaitLimits&)> audio;
};

// Runs each requested stream on a thread of its own, so that a full ring never starves the other,
// and answers seeks until the module ends the process. Returns only if the rings cannot be mapped.
void ServeStreams(HostControlBlock& block, const StreamSources& sources);

}  // namespace morvane
