/*
 * Carries sound from one process to another through a ring buffer in shared memory, with one
 * writer and one reader. One side creates the mapping and two events, and the other attaches
 * through inherited handles. Each side keeps its own position and they share only the count of
 * queued bytes, which the writer raises and the reader lowers. Each then signals the event that
 * the other waits on.
 */
#include "hosts/audio_ring.h"

#include <algorithm>

#include "hosts/shared_memory.h"
#include "imaging/imaging.h"

namespace morvane {
namespace {

std::optional<AudioRingView> IfComplete(AudioRingView ring) {
  if (!ring.audio_data_event || !ring.audio_space_event) return std::nullopt;
  return ring;
}

void CopyPiece(const std::uint8_t* source, std::uint8_t* destination, int count) {
  if (count > 0) PixCopy8u(source, destination, count);
}

}  // namespace

std::optional<AudioRingView> MapAudioRing() {
  AudioRingView ring;
  ring.audio_ring_mapping = CreateSharedMapping(sizeof(AudioRing));
  ring.audio_ring_view = MapShared<AudioRing>(ring.audio_ring_mapping.get());
  if (!ring.audio_ring_view) return std::nullopt;
  ring.audio_data_event = CreateSharedEvent();
  ring.audio_space_event = CreateSharedEvent();
  // The event handles travel in the ring itself, so the other process needs only the mapping's
  // handle to find them.
  ring.audio_ring_view->data_event = ToShared(ring.audio_data_event.get());
  ring.audio_ring_view->space_event = ToShared(ring.audio_space_event.get());
  return IfComplete(std::move(ring));
}

std::optional<AudioRingView> AttachAudioRing(SharedHandle mapping) {
  AudioRingView ring;
  ring.audio_ring_mapping = CopyInheritedHandle(mapping);
  ring.audio_ring_view = MapShared<AudioRing>(ring.audio_ring_mapping.get());
  if (!ring.audio_ring_view) return std::nullopt;
  ring.audio_data_event = CopyInheritedHandle(ring.audio_ring_view->data_event);
  ring.audio_space_event = CopyInheritedHandle(ring.audio_ring_view->space_event);
  return IfComplete(std::move(ring));
}

// Writes the whole block or nothing. The block must fit the ring, since a larger one never finds
// room.
WaitResult AudioRingWriter::Write(std::span<const std::uint8_t> bytes, const WaitLimits& limits) {
  const int count = static_cast<int>(bytes.size());
  const auto hasRoom = [&] { return Header().queued_bytes <= kAudioRingBytes - count; };
  const WaitResult result = WaitUntil(hasRoom, view_.audio_space_event.get(), limits);
  if (result != WaitResult::Ready) return result;

  // In a ring of 1000 bytes at position 900, a block of 250 puts 100 at the end and 150 at the
  // start, and the position becomes 150.
  const int beforeWrap = std::min(count, kAudioRingBytes - position_);
  CopyPiece(bytes.data(), Header().audio_data + position_, beforeWrap);
  CopyPiece(bytes.data() + beforeWrap, Header().audio_data, count - beforeWrap);
  position_ = (position_ + count) % kAudioRingBytes;
  // Raised only after the copy, because the reader may take the bytes as soon as they are counted.
  Header().queued_bytes += count;
  SetEvent(view_.audio_data_event.get());
  return WaitResult::Ready;
}

void AudioRingWriter::End() {
  Header().end_flag = 1;
  SetEvent(view_.audio_data_event.get());
}

void AudioRingWriter::Restart() {
  Header().end_flag = 0;
  Header().queued_bytes = 0;
  // The reader's position is not touched, so the reader must start from the beginning of the ring
  // as well.
  position_ = 0;
}

WaitResult AudioRingReader::WaitForBytes(const WaitLimits& limits) const {
  const auto hasNews = [this] { return Ended() || Queued() > 0; };
  return WaitUntil(hasNews, view_.audio_data_event.get(), limits);
}

int AudioRingReader::Queued() const {
  // The other process writes this count too, and Read must not copy beyond the ring.
  return std::clamp(Header().queued_bytes.load(), 0, kAudioRingBytes);
}

// Does not wait. With 300 bytes queued and a buffer of 400, it copies 300, fills 100 with zeros
// and returns 300.
int AudioRingReader::Read(std::span<std::uint8_t> buffer) {
  const int count = std::min(Queued(), static_cast<int>(buffer.size()));
  const int beforeWrap = std::min(count, kAudioRingBytes - audio_read_pos_);
  CopyPiece(Header().audio_data + audio_read_pos_, buffer.data(), beforeWrap);
  CopyPiece(Header().audio_data, buffer.data() + beforeWrap, count - beforeWrap);
  std::ranges::fill(buffer.subspan(count), 0);

  audio_read_pos_ = (audio_read_pos_ + count) % kAudioRingBytes;
  // Lowered only after the copy, since this hands the space back to the writer.
  Header().queued_bytes -= count;
  SetEvent(view_.audio_space_event.get());
  return count;
}

void AudioRingReader::Close() {
  Header().end_flag = 1;
  // Wakes a writer that is waiting for room, where End wakes the reader.
  SetEvent(view_.audio_space_event.get());
}

}  // namespace morvane
