/*
 * Starts an encoder host on new rings, feeds it frames and sound, and collects its result. A start
 * goes from the settings block through the rings to the process, then waits until a ring header
 * shows the host ready. The block carries the ring handles from their creation to the command
 * line. Finishing marks the rings as ended, waits for the exit and turns the exit code into an
 * outcome.
 */
#include "hosts/encoder_host.h"

#include "imaging/imaging.h"
#include "platform/buffers.h"
#include "platform/log.h"
#include "platform/module.h"

namespace morvane {
namespace {

// Counted in checks of the rings, not in time: the 6001st check that finds no ready host gives up.
constexpr int kReadinessPolls = 6000;
constexpr DWORD kGraceAfterAbortMs = 10'000;

bool CreateRings(EncoderHost& encoder, const CodecParameter& params) {
  EncoderBlock& block = encoder.encoder_block;
  if (!params.video_disable) {
    const int slotSize = FrameBytes(params.width, params.height).value_or(0);
    auto views = MapFrameRing(slotSize, RingKind::Encoder);
    if (!views) return false;
    // Read before the move below, which takes the handles out of `views`.
    block.video_ring_mapping = ToShared(views->video_ring_mapping.get());
    encoder.video_ring.emplace(std::move(*views));
  }
  if (!params.audio_disable) {
    auto view = MapAudioRing();
    if (!view) return false;
    block.audio_ring_mapping = ToShared(view->audio_ring_mapping.get());
    encoder.audio_ring.emplace(std::move(*view));
  }
  return true;
}

bool IsReady(const EncoderHost& encoder) {
  return (encoder.video_ring && encoder.video_ring->Header().ready_flag == 1) ||
         (encoder.audio_ring && encoder.audio_ring->Header().ready_count >= 1);
}

WaitLimits LimitsOf(const EncoderHost& encoder, const StopFlag& stop) {
  return {.peer = encoder.host.Process(), .stop = &stop};
}

bool AwaitReadiness(const EncoderHost& encoder, const StopFlag& abort) {
  int polls = 0;
  const auto settled = [&] { return IsReady(encoder) || ++polls > kReadinessPolls; };
  // The wait can end by readiness, by too many checks, by an abort or by the host's exit. Its
  // result is not used, because the rings are asked once more.
  WaitUntil(settled, nullptr, LimitsOf(encoder, abort));
  return IsReady(encoder);
}

void EndHost(EncoderHost& encoder) {
  encoder.host.End();
  encoder.encoder_block.encoder_job = 0;
  encoder.encoder_block.encoder_process = 0;
}

EncoderOutcome AwaitExit(const HostProcess& host, const StopFlag& abort) {
  // No peer is given, because here the exit is the very thing waited for.
  WaitUntil([&] { return host.ExitCode().has_value(); }, host.Process(), {.stop = &abort});
  // Returns at once when the process has exited, so the 10 s can only be spent after an abort.
  WaitForSingleObject(host.Process(), kGraceAfterAbortMs);
  const std::optional<DWORD> exitCode = host.ExitCode();
  if (!exitCode) return EncoderOutcome::EndedByAbort;
  return *exitCode == 0 ? EncoderOutcome::Finished : EncoderOutcome::Failed;
}

}  // namespace

int LaunchEncoderHost(EncoderHost& encoder) {
  EncoderBlock& block = encoder.encoder_block;
  constexpr int kBlockSize = sizeof(EncoderBlock);
  // Stops a block that MakeEncoderBlock did not fill before its settings reach a command line.
  if (const int size = EncoderSettings(block).struct_size; size != kBlockSize) {
    LogWrite(LogError, "Invalid This Codec Parameter:%d(%d)\n", size, kBlockSize);
    return -1;
  }
  const std::optional<std::wstring> folder = ExecutableFolder();
  if (!folder) return -1;
  const auto commandLine = EncoderCommandLine(block, *folder, ToShared(LogFileHandle()));
  if (!commandLine) return -1;

  std::vector<HANDLE> ringHandles;
  if (encoder.video_ring) encoder.video_ring->Views().ListHandles(ringHandles);
  if (encoder.audio_ring) encoder.audio_ring->View().ListHandles(ringHandles);
  if (!encoder.host.Start({.commandLine = *commandLine, .handles = ringHandles})) {
    LogWrite(LogError, "Faild(%d) to CreateProcess\n", static_cast<int>(GetLastError()));
    return -1;
  }
  block.encoder_job = ToShared(encoder.host.Job());
  block.encoder_process = ToShared(encoder.host.Process());
  return 0;
}

int StartEncoderHost(EncoderHost& encoder, const CodecParameter& params, const StopFlag& abort) {
  // Ends an earlier host and frees its rings first. The block is made before the new rings, since
  // MakeEncoderBlock leaves the handles at zero and CreateRings then adds them.
  encoder = {};
  encoder.encoder_block = MakeEncoderBlock(params);
  if (!CreateRings(encoder, params)) return -1;
  if (LaunchEncoderHost(encoder) != 0) return -1;
  if (AwaitReadiness(encoder, abort)) return 0;
  EndHost(encoder);
  return -1;
}

WaitResult EncoderHost_WriteFrame(EncoderHost& encoder, const std::uint8_t* frame,
                                  const StopFlag& stop) {
  if (encoder.host.Process() == nullptr) return WaitResult::PeerExited;
  FrameRingWriter& ring = *encoder.video_ring;
  const WaitResult result = ring.WaitForSlot(LimitsOf(encoder, stop));
  if (result == WaitResult::Ready) {
    // `frame` must hold at least slot_size bytes. They are copied before Publish, which announces
    // the slot to the host.
    PixCopy8u(frame, ring.NextSlot(), ring.Views().slot_size);
    ring.Publish();
  }
  return result;
}

WaitResult EncoderHost_WriteAudio(EncoderHost& encoder, const std::uint8_t* samples, int byteCount,
                                  const StopFlag& stop) {
  if (encoder.host.Process() == nullptr) return WaitResult::PeerExited;
  return encoder.audio_ring->Write({samples, static_cast<std::size_t>(byteCount)},
                                   LimitsOf(encoder, stop));
}

EncoderOutcome EncoderHost_Finish(EncoderHost& encoder, const StopFlag& abort) {
  // Taken before the streams are ended, so a host that had already exited counts as failed even if
  // its code was 0.
  const bool running = encoder.host.Process() != nullptr && !encoder.host.ExitCode();
  if (encoder.video_ring) encoder.video_ring->End();
  if (encoder.audio_ring) encoder.audio_ring->End();
  const EncoderOutcome outcome = running ? AwaitExit(encoder.host, abort) : EncoderOutcome::Failed;
  EndHost(encoder);
  return outcome;
}

}  // namespace morvane
