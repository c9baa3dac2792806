/*
 * Passes frames between two processes through a ring of slots and an index that lists slot numbers
 * in reading order. One slot may be announced several times, so there are two counts: queued_slots
 * for slots in use and available_frames for announcements not yet released. Each side keeps its
 * own position, so when one restarts the other must too.
 */
#include "hosts/frame_ring.h"

namespace morvane {

WaitResult FrameRingWriter::WaitForSlot(const WaitLimits& limits) const {
  const auto hasRoom = [this] {
    return Header().queued_slots < views_.slot_count && Header().available_frames < kSequenceCount;
  };
  return WaitUntil(hasRoom, views_.video_space_event.get(), limits);
}

void FrameRingWriter::Publish() {
  // Counted before the announcement, so that the reader cannot give the slot back first.
  ++Header().queued_slots;
  Announce(slot_);
  slot_ = (slot_ + 1) % views_.slot_count;
}

WaitResult FrameRingWriter::Repeat(const WaitLimits& limits) {
  // Repeats take no slot, so only the length of the index holds them back.
  const auto hasRoom = [this] { return Header().available_frames < kSequenceCount; };
  const WaitResult result = WaitUntil(hasRoom, views_.video_space_event.get(), limits);
  // Names the slot published last: with 4 slots and slot_ at 0, (0 + 4 - 1) % 4 is 3.
  if (result == WaitResult::Ready) Announce((slot_ + views_.slot_count - 1) % views_.slot_count);
  return result;
}

void FrameRingWriter::Announce(int slot) {
  // The entry is written before the count that lets the reader look at it.
  Header().slot_index[sequence_] = static_cast<std::uint8_t>(slot);
  sequence_ = (sequence_ + 1) % kSequenceCount;
  ++Header().available_frames;
  SetEvent(views_.video_data_event.get());
}

void FrameRingWriter::End() {
  Header().end_flag = 1;
  SetEvent(views_.video_data_event.get());
}

void FrameRingWriter::Restart() {
  Header().end_flag = 0;
  Header().available_frames = 0;
  Header().queued_slots = 0;
  slot_ = 0;
  sequence_ = 0;
}

WaitResult FrameRingReader::WaitForFrame(const WaitLimits& limits) const {
  const auto hasNews = [this] { return Ended() || Header().available_frames > 0; };
  return WaitUntil(hasNews, views_.video_data_event.get(), limits);
}

const std::uint8_t* FrameRingReader::Frame() const {
  if (Header().available_frames <= 0) return nullptr;
  const int slot = Header().slot_index[read_sequence_];
  // The number comes from shared memory, so one beyond the ring's slots yields null.
  return slot < views_.slot_count ? views_.video_ring_slots[slot] : nullptr;
}

void FrameRingReader::Release() {
  if (Header().available_frames <= 0) return;
  const int slot = Header().slot_index[read_sequence_];
  read_sequence_ = (read_sequence_ + 1) % kSequenceCount;
  --Header().available_frames;

  // A decoder may publish one slot several times, so its slot is given back only once the reader
  // has moved on to another.
  const bool movedOn = std::exchange(last_released_slot_, slot) != slot;
  // In a decoder ring the slot released last stays counted: after releases of slots 0, 0 and 1,
  // only one has been given back.
  if (movedOn || views_.kind == RingKind::Encoder) --Header().queued_slots;
  SetEvent(views_.video_space_event.get());
}

void FrameRingReader::Restart() {
  read_sequence_ = 0;
  // Matches the writer, which starts again at slot 0.
  last_released_slot_ = 0;
}

void FrameRingReader::Close() {
  Header().end_flag = 1;
  SetEvent(views_.video_space_event.get());
}

}  // namespace morvane
