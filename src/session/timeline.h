// The clips of a session, how far it has come, and the decoders of the current clip.
#pragma once

#include <atomic>
#include <cstdint>
#include <span>
#include <vector>

#include "hosts/decoder_session.h"
#include "media/image.h"
#include "media/timeline.h"
#include "morvane/records.h"
#include "platform/buffers.h"

namespace morvane {

// How much of the timeline an item takes up.
inline std::int64_t ItemLength(const MediaItem& item) {
  return SaturatingSubtract(item.end_time, item.start_time);
}

inline std::int64_t TotalLength(std::span<const MediaItem> items) {
  std::int64_t total = 0;
  for (const MediaItem& item : items) total = SaturatingAdd(total, ItemLength(item));
  return total;
}

// Times are microseconds.
struct Timeline {
  std::atomic<std::int64_t> current_time = 0;
  std::atomic<std::int64_t> duration = 0;  // survives a reset
  int frame_number = 0;                    // frames written, or playback ticks

  // `item_copy` in a list conversion, the sound track in an image conversion, and the host's own
  // array in a playback.
  MediaItem* items = nullptr;
  std::vector<MediaItem> item_copy;
  int item_count = 0;
  std::atomic<int> current_item = 0;
  std::int64_t item_timeline_start = 0;

  MediaItem* background_item = nullptr;  // the host's own record
  std::int64_t background_end = 0;       // when the track's current pass ends

  MediaItem& CurrentItem() const { return items[current_item]; }
};

struct Decoding {
  UniqueSession clip_session;
  UniqueSession background_session;
  Image decoded_frame;     // at the clip's size; none for a clip without video
  HeapBytes audio_buffer;  // the sound of one output frame or one tick
  HeapBytes audio_mix_buffer;
};

}  // namespace morvane
