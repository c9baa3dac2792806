/*
 * Runs one decoder host from open to close and hands out the frames and sound that it puts into
 * shared rings. Opening creates the rings, then a control block that names them, then the process.
 * Reads wait on a ring and give black or silence when nothing comes. A seek travels through the
 * control block: while its request flag is set the rings are not read, and afterwards both readers
 * start from the beginning again. Closing also serves an opening that stopped halfway.
 */
#include "hosts/decoder_session.h"

#include <cstring>

#include "hosts/decoder_host.h"
#include "hosts/shared_memory.h"
#include "hosts/slot_count.h"
#include "imaging/imaging.h"
#include "platform/buffers.h"
#include "platform/module.h"
#include "platform/text.h"

namespace morvane {
namespace {

bool CreateVideoRing(DecoderSession& session) {
  const std::optional<int> slotSize =
      DecodedSlotSize(session.request.width, session.request.height);
  if (!slotSize) return false;
  auto views = MapFrameRing(*slotSize, RingKind::Decoder);
  if (views) session.video_ring.emplace(std::move(*views));
  return views.has_value();
}

bool CreateAudioRing(DecoderSession& session) {
  auto view = MapAudioRing();
  if (view) session.audio_ring.emplace(std::move(*view));
  return view.has_value();
}

// Runs after the rings are made, because it copies their mapping handles. A stream that was not
// requested has no ring, and its handle field is left as it was.
bool CreateControlBlock(DecoderSession& session) {
  session.control_mapping = CreateSharedMapping(sizeof(HostControlBlock));
  session.control_view = MapShared<HostControlBlock>(session.control_mapping.get());
  if (!session.control_view) return false;

  const DecodeRequest& request = session.request;
  HostControlBlock& block = *session.control_view;
  PrepareControlBlock(block, HostCommandDecode);
  block.start_time = request.start_time;
  // The contents are copied, because a pointer of this process means nothing in the host.
  if (request.media_info != nullptr) block.media_info = *request.media_info;
  block.video_disable = request.video_disable;
  block.audio_disable = request.audio_disable;
  block.time_base_num = request.time_base_num;
  block.time_base_den = request.time_base_den;
  block.width = request.width;
  block.height = request.height;
  block.bits_per_sample = request.bits_per_sample;
  block.sample_rate = request.sample_rate;
  block.channels = request.channels;
  block.list_conversion = ConverterMode == JobKind::ListConversion;
  block.decoder_option = request.decoder_option;
  if (session.video_ring) {
    block.video_ring_mapping = ToShared(session.video_ring->Views().video_ring_mapping.get());
  }
  if (session.audio_ring) {
    block.audio_ring_mapping = ToShared(session.audio_ring->View().audio_ring_mapping.get());
    block.audio_stream_id = request.audio_stream_id;
  }
  return !request.path.empty() && StoreText(block.path, request.path);
}

int StartSession(DecoderSession& session) {
  const DecodeRequest& request = session.request;
  // Comes before the rings are made. The product is taken in 64 bits, since 65536 x 32768 is
  // already one more than an int can hold.
  AdaptRingSlotCount(std::int64_t{request.width} * request.height);
  if (!request.video_disable && !CreateVideoRing(session)) return -1;
  if (!request.audio_disable && !CreateAudioRing(session)) return -1;
  if (!CreateControlBlock(session)) return -1;

  std::vector<HANDLE> ringHandles;
  if (session.video_ring) session.video_ring->Views().ListHandles(ringHandles);
  if (session.audio_ring) session.audio_ring->View().ListHandles(ringHandles);
  const std::optional<std::wstring> folder = ExecutableFolder();
  const bool started =
      folder && StartDecoderHost(session.host, *folder, session.control_mapping.get(), ringHandles,
                                 ABOVE_NORMAL_PRIORITY_CLASS);
  return started ? 0 : E_FAIL;
}

WaitLimits LimitsOf(const DecoderSession& session) {
  return {.peer = session.host.Process(), .stop = session.abort_flag};
}

// Only the exit of the host counts as a failure. An abort leaves `failed` as it was.
void NoteResult(DecoderSession& session, WaitResult result) {
  if (result == WaitResult::PeerExited) session.failed = true;
}

bool EitherRingEnded(const DecoderSession& session) {
  return (session.video_ring && session.video_ring->Ended()) ||
         (session.audio_ring && session.audio_ring->Ended());
}

}  // namespace

// Unlike a close, this also resets the request, `failed`, `timeline_end` and the pointer to the
// abort flag, which the owner then has to set again.
DecoderSession& DecoderSession_Clear(DecoderSession& session) { return session = {}; }

int DecoderSession_Open(DecoderSession& session, const DecodeRequest& request) {
  session.request = request;
  if (request.video_disable && request.audio_disable) return -1;
  const int result = StartSession(session);
  session.is_open = result == 0;
  session.failed = !session.is_open;
  // Gives back what was made before the step that failed. `failed` itself survives the close.
  if (session.failed) DecoderSession_Close(session);
  return result;
}

void DecoderSession_ReadFrame(DecoderSession& session, std::uint8_t* buffer) {
  const std::optional<int> bytes = FrameBytes(session.request.width, session.request.height);
  // A pending seek is caught here, because a null from the peek would turn the buffer black
  // instead of leaving it alone.
  if (buffer == nullptr || !bytes || session.request.video_disable ||
      DecoderSession_SeekPending(session))
    return;
  if (const std::uint8_t* frame = DecoderSession_PeekFrame(session)) {
    PixCopy8u(frame, buffer, *bytes);
  } else {
    std::memset(buffer, 0, *bytes);
  }
}

const std::uint8_t* DecoderSession_PeekFrame(DecoderSession& session) {
  if (!session.video_ring || DecoderSession_SeekPending(session)) return nullptr;
  // The result is only noted: a frame that was queued before the host exited is still handed out.
  NoteResult(session, session.video_ring->WaitForFrame(LimitsOf(session)));
  // Asked afresh, because the last frame may have come just before the end flag.
  return session.video_ring->Frame();
}

void DecoderSession_ReleaseFrame(DecoderSession& session) {
  // While the host empties the ring, a release could lower a count that was just set to zero.
  if (session.video_ring && !DecoderSession_SeekPending(session)) session.video_ring->Release();
}

void DecoderSession_ReadAudio(DecoderSession& session, std::uint8_t* buffer, int byteCount) {
  if (buffer == nullptr || byteCount <= 0) return;
  if (!session.audio_ring || DecoderSession_SeekPending(session)) {
    std::memset(buffer, 0, byteCount);
    return;
  }
  // The sound is taken as it comes. To wait for nearly a ringful at once could be to wait for ever,
  // because the host in turn waits for room for the whole of its next piece.
  for (std::span rest(buffer, byteCount); !rest.empty();) {
    NoteResult(session, session.audio_ring->WaitForBytes(LimitsOf(session)));
    // Read pads what it cannot fill with silence, and the next round overwrites that padding. Of
    // 10 bytes with 4 queued, 4 are sound and 6 silent, and the next round starts at the fifth
    // byte. When nothing is taken, the rest is already silent.
    const int taken = session.audio_ring->Read(rest);
    if (taken == 0) return;
    rest = rest.subspan(taken);
  }
}

int DecoderSession_Seek(DecoderSession& session, std::int64_t target) {
  if (!session.is_open) return -1;
  // The target goes in before the request flag, so that a host that sees the flag finds the new
  // time.
  session.control_view->seek_target = target;
  session.control_view->seek_request = 1;

  // A host that has ended a stream gets one step to answer.
  WaitOneStep(nullptr, session.host.Process());
  const auto answered = [&] {
    return !DecoderSession_SeekPending(session) || EitherRingEnded(session);
  };
  NoteResult(session, WaitUntil(answered, nullptr, LimitsOf(session)));

  // The positions start over even when the wait ended without an answer. As long as the request
  // flag then stays set, reads deliver nothing from the rings, though the call returns 0.
  if (session.video_ring) session.video_ring->Restart();
  if (session.audio_ring) session.audio_ring->Restart();
  return 0;
}

bool DecoderSession_SeekPending(const DecoderSession& session) {
  return session.is_open && session.control_view->seek_request != 0;
}

bool DecoderSession_AtEnd(const DecoderSession& session) {
  // A stream without a ring counts as ended, so a session with no rings is at its end.
  return (!session.video_ring || session.video_ring->Ended()) &&
         (!session.audio_ring || session.audio_ring->Ended());
}

bool DecoderSession_AnyStreamEnded(const DecoderSession& session) {
  return !session.is_open || session.host.ExitCode() || EitherRingEnded(session);
}

void DecoderSession_Close(DecoderSession& session) {
  // The rings are closed while their memory is still mapped, and the host is ended before the
  // mappings go.
  if (session.audio_ring) session.audio_ring->Close();
  if (session.video_ring) session.video_ring->Close();
  session.host.End();
  session.is_open = false;
  session.control_view.reset();
  session.control_mapping.reset();
  session.video_ring.reset();
  session.audio_ring.reset();
}

void DecoderSession_Delete(DecoderSession* session) {
  if (session != nullptr) DecoderSession_Close(*session);
  delete session;
}

}  // namespace morvane
