// An audio ring and its two ends. Each is used by one thread at a time.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "hosts/protocol.h"
#include "hosts/wait.h"
#include "platform/resources.h"

namespace morvane {

// One process's hold on a ring.
struct AudioRingView {
  UniqueHandle audio_data_event;
  UniqueHandle audio_space_event;
  UniqueHandle audio_ring_mapping;
  UniqueView<AudioRing> audio_ring_view;

  // Adds what a host must inherit in order to attach.
  void ListHandles(std::vector<HANDLE>& list) const {
    list.insert(list.end(),
                {audio_ring_mapping.get(), audio_data_event.get(), audio_space_event.get()});
  }
};

// For the module: a new, empty ring with its events.
std::optional<AudioRingView> MapAudioRing();

// For a host: the ring that it inherited.
std::optional<AudioRingView> AttachAudioRing(SharedHandle mapping);

class AudioRingWriter {
 public:
  explicit AudioRingWriter(AudioRingView view) : view_(std::move(view)) {}

  const AudioRingView& View() const { return view_; }
  AudioRing& Header() const { return *view_.audio_ring_view; }

  // Waits for room and writes all the bytes, or none. There may be at most kAudioRingBytes.
  WaitResult Write(std::span<const std::uint8_t> bytes, const WaitLimits& limits);

  void End();

  // Empties the ring and starts over, in answer to a seek.
  void Restart();

 private:
  AudioRingView view_;
  int position_ = 0;
};

class AudioRingReader {
 public:
  explicit AudioRingReader(AudioRingView view) : view_(std::move(view)) {}

  const AudioRingView& View() const { return view_; }
  AudioRing& Header() const { return *view_.audio_ring_view; }
  bool Ended() const { return Header().end_flag != 0; }

  // Within the ring's size, whatever the writer claims.
  int Queued() const;

  // Waits until something is queued or the stream has ended.
  WaitResult WaitForBytes(const WaitLimits& limits) const;

  // Takes as much as is queued and fits, and fills the rest with silence. Returns the bytes taken.
  int Read(std::span<std::uint8_t> buffer);

  // Reads from the start again, after a seek.
  void Restart() { audio_read_pos_ = 0; }

  // Tells a writer that nobody will read any more.
  void Close();

 private:
  AudioRingView view_;
  int audio_read_pos_ = 0;
};

}  // namespace morvane
