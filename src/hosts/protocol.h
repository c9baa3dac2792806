// The shared memory between the module and its decoder and encoder hosts, byte for byte.
#pragma once

#include <windows.h>

#include <atomic>
#include <cstdint>

#include "morvane/records.h"

namespace morvane {

// Handles travel as 32-bit values, so that a host of either width serves a module of either width.
using SharedHandle = std::int32_t;
inline SharedHandle ToShared(HANDLE handle) { return HandleToLong(handle); }
inline HANDLE FromShared(SharedHandle handle) { return LongToHandle(handle); }

// A word that both processes touch. Changing it is an interlocked operation.
using SharedWord = std::atomic<std::int32_t>;
static_assert(SharedWord::is_always_lock_free);

constexpr int kMaxSlotCount = 16;
constexpr int kSequenceCount = 1024;  // frame sequence numbers wrap here
constexpr int kDecodedSlotTail = 16;  // bytes after a decoded frame that belong to the host
constexpr int kAudioRingBytes = 1 << 20;

// The head of a frame ring. The slots follow; frame_ring_views.h says where.
struct FrameRing {
  SharedWord queued_slots;      // filled and not yet given back
  SharedWord available_frames;  // published and not yet released; one slot may hold several
  SharedWord end_flag;
  SharedWord ready_flag;  // set by the encoder host
  std::uint8_t reserved_16[8];
  SharedHandle data_event;
  SharedHandle space_event;
  std::int32_t slot_count;
  std::uint8_t reserved_36[28];
  std::atomic<std::uint8_t> slot_index[kSequenceCount];  // by sequence number
  std::uint8_t reserved_1088[128];
};

// Each side keeps its own position in the data, starting at 0.
struct AudioRing {
  SharedWord queued_bytes;
  SharedWord end_flag;
  std::atomic<std::int64_t> ready_count;  // raised by the encoder host
  std::uint8_t reserved_16[8];
  SharedHandle data_event;
  SharedHandle space_event;
  std::uint8_t audio_data[kAudioRingBytes];
};

// The other process has no part in a lock of this one, so whatever both touch must need none. A
// 32-bit build needs a processor with an 8-byte compare-exchange for the ready count.
static_assert(std::atomic<std::uint8_t>::is_always_lock_free);
static_assert(std::atomic<std::int64_t>::is_always_lock_free);

enum HostCommand : std::int32_t { HostCommandProbe = 111, HostCommandDecode = 112 };

#pragma pack(push, 4)

// What the decoder host is asked to do. Its mapping's handle is that host's only argument.
struct HostControlBlock {
  std::int32_t struct_size;
  char path[260];
  std::int64_t start_time;  // the in point, or the time of a probe's thumbnail
  std::uint8_t reserved_272[8];
  MediaInfo media_info;
  HostCommand command;
  union {
    std::int32_t video_disable;
    std::int32_t probe_option;
  };
  std::int32_t audio_disable;
  // The module sets it. The host empties both rings, goes on at slot 0, sequence 0 and audio
  // position 0, and clears it.
  SharedWord seek_request;
  std::int64_t seek_target;
  std::int32_t time_base_num;
  std::int32_t time_base_den;
  std::int32_t width;
  std::int32_t height;
  std::int32_t bits_per_sample;
  std::int32_t sample_rate;
  std::int32_t channels;
  std::int32_t audio_stream_id;
  std::int32_t host_status;  // -1 until the host reports success with 0
  std::int32_t list_conversion;
  std::uint8_t reserved_6464[12];
  SharedHandle video_ring_mapping;
  SharedHandle audio_ring_mapping;
  SharedHandle log_file;
  std::int32_t decoder_option;
};

#pragma pack(pop)

}  // namespace morvane
