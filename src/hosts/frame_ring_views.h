// Creating and mapping a frame ring. A large one is mapped in several views, because a 32-bit
// process rarely has that much contiguous address space.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "hosts/protocol.h"
#include "platform/resources.h"

namespace morvane {

constexpr std::int64_t RingViewLimit = 200 << 20;

// Who is at the other end. It decides how the ring is split, and so where its slots lie, and when
// the reader gives a slot back.
enum class RingKind { Decoder, Encoder };

// One process's hold on a ring. Sizes and handles are kept here, out of the peer's reach.
struct FrameRingViews {
  RingKind kind = RingKind::Decoder;
  int slot_size = 0;
  int slot_count = 0;
  UniqueHandle video_data_event;
  UniqueHandle video_space_event;
  UniqueHandle video_ring_mapping;
  UniqueView<FrameRing> video_ring_header_view;
  std::vector<UniqueView<std::uint8_t>> video_ring_extra_views;
  std::array<std::uint8_t*, kMaxSlotCount> video_ring_slots{};

  // Adds what a host must inherit in order to attach.
  void ListHandles(std::vector<HANDLE>& list) const {
    list.insert(list.end(),
                {video_ring_mapping.get(), video_data_event.get(), video_space_event.get()});
  }
};

// The slot size of a decoder ring. None for a frame that is empty or too large.
std::optional<int> DecodedSlotSize(int width, int height);

// For the module: a new, empty ring of RingSlotCount() slots, with its events.
std::optional<FrameRingViews> MapFrameRing(int slotSize, RingKind kind);

// For a host: the ring that it inherited.
std::optional<FrameRingViews> AttachFrameRing(SharedHandle mapping, int slotSize, RingKind kind);

}  // namespace morvane
