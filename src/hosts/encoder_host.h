// The module's side of one encoder host, which writes one output file.
#pragma once

#include <cstdint>
#include <optional>

#include "hosts/audio_ring.h"
#include "hosts/encoder_block.h"
#include "hosts/frame_ring.h"
#include "hosts/host_process.h"
#include "hosts/wait.h"

namespace morvane {

// Assigning {} ends a host that still runs and releases its rings.
struct EncoderHost {
  EncoderBlock encoder_block{};
  std::optional<FrameRingWriter> video_ring;
  std::optional<AudioRingWriter> audio_ring;
  HostProcess host;
};

// Starts the process that the encoder's block describes, on its rings. Returns 0 or -1.
int LaunchEncoderHost(EncoderHost& encoder);

// Releases what an earlier start left, creates the rings, launches the host and waits until it is
// ready. Returns 0, or -1 with no host left running. `abort` ends the wait, also with -1.
int StartEncoderHost(EncoderHost& encoder, const CodecParameter& params, const StopFlag& abort);

// Each waits for room in its ring, which must exist. Nothing is written unless the result is Ready.
WaitResult EncoderHost_WriteFrame(EncoderHost& encoder, const std::uint8_t* frame,
                                  const StopFlag& stop);
WaitResult EncoderHost_WriteAudio(EncoderHost& encoder, const std::uint8_t* samples, int byteCount,
                                  const StopFlag& stop);

enum class EncoderOutcome {
  Finished,     // it exited with 0 after the streams were ended
  Failed,       // it exited earlier or with another code, or there was no host
  EndedByAbort  // it was still running 10 s after the abort
};

// Ends both streams and waits for the host to exit: without a limit, until `abort` is raised.
EncoderOutcome EncoderHost_Finish(EncoderHost& encoder, const StopFlag& abort);

}  // namespace morvane
