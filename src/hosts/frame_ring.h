// The two ends of a frame ring. Each is used by one thread at a time.
#pragma once

#include <cstdint>
#include <utility>

#include "hosts/frame_ring_views.h"
#include "hosts/wait.h"

namespace morvane {

class FrameRingWriter {
 public:
  explicit FrameRingWriter(FrameRingViews views) : views_(std::move(views)) {}

  const FrameRingViews& Views() const { return views_; }
  FrameRing& Header() const { return *views_.video_ring_header_view; }

  // Waits until NextSlot() may be filled.
  WaitResult WaitForSlot(const WaitLimits& limits) const;
  std::uint8_t* NextSlot() const { return views_.video_ring_slots[slot_]; }

  // Hands the filled slot to the reader.
  void Publish();

  // Publishes the last frame once more, without a copy. Only a decoder ring allows it.
  WaitResult Repeat(const WaitLimits& limits);

  void End();

  // Empties the ring and starts over, in answer to a seek.
  void Restart();

 private:
  void Announce(int slot);

  FrameRingViews views_;
  int slot_ = 0;
  int sequence_ = 0;
};

class FrameRingReader {
 public:
  explicit FrameRingReader(FrameRingViews views) : views_(std::move(views)) {}

  const FrameRingViews& Views() const { return views_; }
  FrameRing& Header() const { return *views_.video_ring_header_view; }
  bool Ended() const { return Header().end_flag != 0; }

  // Waits until there is a frame or the stream has ended.
  WaitResult WaitForFrame(const WaitLimits& limits) const;

  // The oldest frame, valid until it is released. Null when there is none, or when the writer
  // names a slot that does not exist.
  const std::uint8_t* Frame() const;

  // Moves on to the next frame. Does nothing when there is no frame.
  void Release();

  // Reads from the start again, after a seek.
  void Restart();

  // Tells a writer that nobody will read any more.
  void Close();

 private:
  FrameRingViews views_;
  int read_sequence_ = 0;
  int last_released_slot_ = 0;
};

}  // namespace morvane
