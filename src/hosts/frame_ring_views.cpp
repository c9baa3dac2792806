#include "hosts/frame_ring_views.h"

#include <bit>

#include "hosts/shared_memory.h"
#include "hosts/slot_count.h"
#include "platform/buffers.h"

namespace morvane {
namespace {

// Slot i begins at one of these plus i slots. Both ends must split alike to find the same bytes.
constexpr std::int64_t kSlotsInFirstView = 1216;
constexpr std::int64_t kSlotsInExtraViews = 1248;
static_assert(sizeof(FrameRing) == kSlotsInFirstView);

constexpr std::int64_t kViewAlignment = 65536;

struct Split {
  int video_ring_extra_count = 0;
  int video_ring_slots_per_view = 0;
};

int DivideUp(std::int64_t dividend, std::int64_t divisor) {
  return static_cast<int>((dividend + divisor - 1) / divisor);
}

Split SplitRing(const FrameRingViews& ring) {
  if (std::int64_t{ring.slot_count} * ring.slot_size <= RingViewLimit) return {};
  const int perView = DivideUp(RingViewLimit, ring.slot_size);
  const int views = ring.kind == RingKind::Decoder ? DivideUp(ring.slot_count, perView)
                                                   : ring.slot_count / perView;
  return {.video_ring_extra_count = views - 1, .video_ring_slots_per_view = perView};
}

// Where the mapping would end if it had this many slots.
std::int64_t OffsetAfter(const FrameRingViews& ring, int slots) {
  return kSlotsInExtraViews + std::int64_t{slots} * ring.slot_size;
}

void PlaceSlots(FrameRingViews& ring, int first, int count, std::uint8_t* address) {
  for (int slot = first; slot < first + count; ++slot, address += ring.slot_size) {
    ring.video_ring_slots[slot] = address;
  }
}

bool MapViews(FrameRingViews& ring) {
  HANDLE mapping = ring.video_ring_mapping.get();
  const auto [extraViews, perView] = SplitRing(ring);
  const int inFirstView = ring.slot_count - extraViews * perView;

  ring.video_ring_header_view = MapShared<FrameRing>(mapping, 0, OffsetAfter(ring, inFirstView));
  if (!ring.video_ring_header_view) return false;
  auto* base = reinterpret_cast<std::uint8_t*>(ring.video_ring_header_view.get());
  PlaceSlots(ring, 0, inFirstView, base + kSlotsInFirstView);

  for (int first = inFirstView; first < ring.slot_count; first += perView) {
    const std::int64_t offset = OffsetAfter(ring, first);
    const std::int64_t start = offset - offset % kViewAlignment;
    auto view = MapShared<std::uint8_t>(mapping, start, OffsetAfter(ring, first + perView) - start);
    if (!view) return false;
    PlaceSlots(ring, first, perView, view.get() + (offset - start));
    ring.video_ring_extra_views.push_back(std::move(view));
  }
  return true;
}

bool IsSlotCount(int count) {
  return count > 0 && count <= kMaxSlotCount && std::has_single_bit(static_cast<unsigned>(count));
}

}  // namespace

std::optional<int> DecodedSlotSize(int width, int height) {
  const std::optional<int> pixels = FrameBytes(width, height);
  if (!pixels || *pixels > kLargestBuffer - kDecodedSlotTail) return std::nullopt;
  return *pixels + kDecodedSlotTail;
}

std::optional<FrameRingViews> MapFrameRing(int slotSize, RingKind kind) {
  if (slotSize <= 0) return std::nullopt;
  FrameRingViews ring;
  ring.kind = kind;
  ring.slot_size = slotSize;
  ring.slot_count = RingSlotCount();
  ring.video_ring_mapping = CreateSharedMapping(OffsetAfter(ring, ring.slot_count));
  ring.video_data_event = CreateSharedEvent();
  ring.video_space_event = CreateSharedEvent();
  if (!ring.video_data_event || !ring.video_space_event || !MapViews(ring)) return std::nullopt;

  FrameRing& header = *ring.video_ring_header_view;
  header.slot_count = ring.slot_count;
  header.data_event = ToShared(ring.video_data_event.get());
  header.space_event = ToShared(ring.video_space_event.get());
  return ring;
}

std::optional<FrameRingViews> AttachFrameRing(SharedHandle mapping, int slotSize, RingKind kind) {
  const auto header = MapShared<FrameRing>(FromShared(mapping));
  if (slotSize <= 0 || !header) return std::nullopt;
  FrameRingViews ring;
  ring.kind = kind;
  ring.slot_size = slotSize;
  ring.slot_count = header->slot_count;
  ring.video_ring_mapping = CopyInheritedHandle(mapping);
  ring.video_data_event = CopyInheritedHandle(header->data_event);
  ring.video_space_event = CopyInheritedHandle(header->space_event);
  if (!ring.video_data_event || !ring.video_space_event) return std::nullopt;
  if (!IsSlotCount(ring.slot_count) || !MapViews(ring)) return std::nullopt;
  return ring;
}

}  // namespace morvane
