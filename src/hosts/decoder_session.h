// The module's side of one decoder host, which delivers one clip's frames and sound.
//
// A session is used by one thread at a time. Its waits end when the host exits and when the abort
// flag is raised. Whatever cannot be delivered reads as black and as silence.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "hosts/audio_ring.h"
#include "hosts/frame_ring.h"
#include "hosts/host_process.h"
#include "hosts/protocol.h"
#include "hosts/wait.h"

namespace morvane {

// The kind of job that an export started last. Decoder hosts are told whether it is a clip list.
enum class JobKind { ListConversion, PlaybackOrImages };
inline std::atomic<JobKind> ConverterMode = JobKind::ListConversion;

struct DecodeRequest {
  std::string path;                       // UTF-8
  const MediaInfo* media_info = nullptr;  // read only during the open
  bool video_disable = false;
  bool audio_disable = false;
  std::int64_t start_time = 0;
  int time_base_num = 0;  // one frame per time_base_num / time_base_den seconds
  int time_base_den = 0;
  int sample_rate = 0;
  int channels = 0;
  int bits_per_sample = 0;
  int width = 0;
  int height = 0;
  int audio_stream_id = 0;
  int decoder_option = 0;
};

struct DecoderSession {
  std::int64_t timeline_end = 0;  // when the session's item ends on the timeline
  // The owner's flag, so that an abort from another thread never has to touch a session.
  const StopFlag* abort_flag = nullptr;
  DecodeRequest request;
  bool is_open = false;
  // The host could not be started, or exited without ending a stream that was then read. An early
  // end flag is no failure, and neither is a request with both streams off.
  bool failed = false;

  std::optional<FrameRingReader> video_ring;
  std::optional<AudioRingReader> audio_ring;
  UniqueHandle control_mapping;
  UniqueView<HostControlBlock> control_view;
  HostProcess host;
};

DecoderSession& DecoderSession_Clear(DecoderSession& session);

// Returns 0; E_FAIL when the host cannot be started; -1 when both streams are off, the path or the
// frame size is unusable, or shared memory cannot be had.
int DecoderSession_Open(DecoderSession& session, const DecodeRequest& request);

// Copies the next frame (request.width x request.height, BGRA) without moving on. Leaves the
// buffer alone when it is null, when video was not requested and while a seek is pending.
void DecoderSession_ReadFrame(DecoderSession& session, std::uint8_t* buffer);

// The same frame where it lies in the ring, until it is released. Null in place of black.
const std::uint8_t* DecoderSession_PeekFrame(DecoderSession& session);

void DecoderSession_ReleaseFrame(DecoderSession& session);

void DecoderSession_ReadAudio(DecoderSession& session, std::uint8_t* buffer, int byteCount);

// `target` is a time in the file. The wait for the host's answer also ends when either stream has.
// Returns 0, or -1 when the session is not open.
int DecoderSession_Seek(DecoderSession& session, std::int64_t target);

// Whether the host has yet to answer a seek. It is emptying the rings then, so they are left alone.
bool DecoderSession_SeekPending(const DecoderSession& session);

// Whether every stream has been ended by the host. What it wrote before may still be unread.
bool DecoderSession_AtEnd(const DecoderSession& session);

// Whether a seek would be cut short: a stream has ended, or no host is running.
bool DecoderSession_AnyStreamEnded(const DecoderSession& session);

// Ends the host and releases the shared memory.
void DecoderSession_Close(DecoderSession& session);

// Closes and frees a session that was made with new.
void DecoderSession_Delete(DecoderSession* session);

using UniqueSession = std::unique_ptr<DecoderSession, ReleaseWith<DecoderSession_Delete>>;

}  // namespace morvane
