// Both ends of the rings share their code, so these tests hold it against the raw bytes instead.
#include <gtest/gtest.h>

#include <vector>

#include "hosts/audio_ring.h"
#include "hosts/frame_ring.h"
#include "hosts/shared_memory.h"

namespace morvane {
namespace {

// Makes a wait into a test of its condition.
const StopFlag kRaised = true;
// The stop flag is already up, so a wait returns Ready if its condition holds and Stopped at once
// if it does not.
const WaitLimits kNoWaiting{.stop = &kRaised};

// Reads through a fresh view of its own, not through the ring's pointers. Windows lets a view
// start only at multiples of 65536, so offset 70000 maps from 65536 and reads byte 4464.
std::uint8_t ByteAt(HANDLE mapping, std::int64_t offset) {
  constexpr int kAlignment = 65536;
  const int within = offset % kAlignment;
  return MapShared<std::uint8_t>(mapping, offset - within, within + 1).get()[within];
}

TEST(FrameRing, SlotsLieWhereAnyOtherProgramExpectsThem) {
  // How many slots share the first view depends on the slot size and the ring's kind: at
  // 30'000'004 bytes a decoder ring has 2 there and an encoder ring 9.
  const struct {
    int slotSize;
    RingKind kind;
    int inFirstView;
    std::size_t extraViews;
  } cases[] = {
      {1920 * 1080 * 4 + 16, RingKind::Decoder, 16, 0},
      {RingViewLimit / 16, RingKind::Decoder, 16, 0},
      {2560 * 1440 * 4 + 16, RingKind::Decoder, 1, 1},
      {2560 * 1440 * 4, RingKind::Encoder, 16, 0},
      {30'000'004, RingKind::Decoder, 2, 2},
      {30'000'004, RingKind::Encoder, 9, 1},
  };
  for (const auto& [slotSize, kind, inFirstView, extraViews] : cases) {
    SCOPED_TRACE(slotSize);
    const auto ring = MapFrameRing(slotSize, kind);
    ASSERT_TRUE(ring);
    EXPECT_EQ(ring->video_ring_extra_views.size(), extraViews);
    for (int slot = 0; slot < 16; ++slot) {
      // Tagging the first and last byte of each slot exposes overlapping neighbours. The highest
      // tag, 215, still fits in a byte.
      ring->video_ring_slots[slot][0] = 100 + slot;
      ring->video_ring_slots[slot][slotSize - 1] = 200 + slot;
      // Slots beyond the first view lie 32 bytes further on. In the last case slot 9 starts at
      // 1248 + 270'000'036.
      const std::int64_t offset =
          (slot < inFirstView ? 1216 : 1248) + std::int64_t{slot} * slotSize;
      EXPECT_EQ(ByteAt(ring->video_ring_mapping.get(), offset), 100 + slot);
      EXPECT_EQ(ByteAt(ring->video_ring_mapping.get(), offset + slotSize - 1), 200 + slot);
    }
  }
}

// The reader creates the mapping and the writer attaches to it, so the members must stay in this
// order.
struct FrameRingEnds {
  explicit FrameRingEnds(RingKind kind)
      : reader(*MapFrameRing(32, kind)),
        writer(*AttachFrameRing(ToShared(reader.Views().video_ring_mapping.get()), 32, kind)) {}

  FrameRingReader reader;
  FrameRingWriter writer;
};

TEST(FrameRing, OnlyADecodersSlotIsHeldUntilTheReaderMovesToAnother) {
  auto [reader, writer] = FrameRingEnds(RingKind::Decoder);
  writer.Publish();
  writer.Publish();
  writer.Repeat({});
  writer.Publish();
  // Four frames lie in three slots, as the repeat shares the second. The first release still holds
  // its slot (3), the second frees it by moving on (2), the third stays in the repeated slot (2),
  // the fourth moves to the last (1), and the fifth has nowhere to go.
  for (const int queued : {3, 2, 2, 1, 1}) {
    reader.Release();
    EXPECT_EQ(reader.Header().queued_slots, queued);
  }
  EXPECT_EQ(reader.Header().available_frames, 0);

  FrameRingEnds encoder(RingKind::Encoder);
  encoder.writer.Publish();
  // An encoder's slot is free as soon as it is released.
  encoder.reader.Release();
  EXPECT_EQ(encoder.reader.Header().queued_slots, 0);
}

TEST(FrameRing, TheWriterStopsAtAFullRingAndAtAFullIndex) {
  auto [reader, writer] = FrameRingEnds(RingKind::Decoder);
  int published = 0;
  for (; writer.WaitForSlot(kNoWaiting) == WaitResult::Ready; ++published) writer.Publish();
  // Repeats need no slot, so they go on from 16 until the index is full at 1024.
  EXPECT_EQ(published, 16);
  while (writer.Repeat(kNoWaiting) == WaitResult::Ready) ++published;
  EXPECT_EQ(published, 1024);

  writer.Restart();
  // By the header alone, 17 of 32 slots would leave room. The writer must not believe it, because
  // the ring was mapped with fewer.
  writer.Header().queued_slots = 17;
  writer.Header().slot_count = 32;
  EXPECT_EQ(writer.WaitForSlot(kNoWaiting), WaitResult::Stopped);
}

TEST(AudioRing, WrapsAtItsEndAndPadsAShortReadWithSilence) {
  AudioRingReader reader(*MapAudioRing());
  AudioRingWriter writer(*AttachAudioRing(ToShared(reader.View().audio_ring_mapping.get())));
  // Leaves exactly four bytes before the end, so six bytes have to be split into four and two.
  std::vector<std::uint8_t> filler(kAudioRingBytes - 4);
  const std::vector<std::uint8_t> straddling = {1, 2, 3, 4, 5, 6};
  ASSERT_EQ(writer.Write(filler, kNoWaiting), WaitResult::Ready);
  // Only four bytes are free, and the write does not settle for a part of its data.
  EXPECT_EQ(writer.Write(straddling, kNoWaiting), WaitResult::Stopped);
  reader.Read(filler);
  ASSERT_EQ(writer.Write(straddling, kNoWaiting), WaitResult::Ready);
  // The ring's data starts 32 bytes into the mapping: the fourth byte is the last before the end,
  // the fifth is back at the start.
  EXPECT_EQ(ByteAt(reader.View().audio_ring_mapping.get(), 32 + kAudioRingBytes - 1), 4);
  EXPECT_EQ(ByteAt(reader.View().audio_ring_mapping.get(), 32), 5);

  std::vector<std::uint8_t> read(4, 9);
  EXPECT_EQ(reader.Read(read), 4);
  // Two bytes were left, and the rest of the buffer is overwritten with zeros instead of keeping
  // old data.
  EXPECT_EQ(reader.Read(read), 2);
  EXPECT_EQ(read, (std::vector<std::uint8_t>{5, 6, 0, 0}));
  EXPECT_EQ(reader.WaitForBytes(kNoWaiting), WaitResult::Stopped);
  writer.End();
  // The ring is still empty, but after the end there is nothing left to wait for.
  EXPECT_EQ(reader.WaitForBytes(kNoWaiting), WaitResult::Ready);

  // A negative count in the shared header is treated as an empty ring.
  reader.Header().queued_bytes = -100;
  EXPECT_EQ(reader.Read(read), 0);
}

}  // namespace
}  // namespace morvane
