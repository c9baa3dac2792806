/*
 * Runs a decoder process's side of the shared memory: it maps the control block, attaches the
 * requested rings and runs a source on a thread for each. ServeStreams alternates between writing
 * until a seek is requested and restarting the rings for the new target. Both threads have ended
 * before the rings are touched again.
 */
#include "common/decoder_link.h"

#include <cwchar>
#include <optional>
#include <thread>

#include "hosts/shared_memory.h"
#include "platform/log.h"
#include "platform/text.h"

namespace morvane {
namespace {

std::jthread StartStream(auto& ring, const auto& source, std::int64_t from, const StopFlag& stop) {
  if (!ring) return {};
  // The ring, source and stop flag are used by reference and must outlive the thread; from is a
  // parameter that is gone once this function returns, so it is copied.
  return std::jthread([&, from] {
    source(*ring, from, WaitLimits{.stop = &stop});
    // A stream stopped for a seek is not marked as ended, because more of it follows.
    if (!stop) ring->End();
  });
}

struct Rings {
  std::optional<FrameRingWriter> video;
  std::optional<AudioRingWriter> audio;
};

bool AttachRings(const HostControlBlock& block, Rings& rings) {
  if (!block.video_disable) {
    const int slotSize = DecodedSlotSize(block.width, block.height).value_or(0);
    auto views = AttachFrameRing(block.video_ring_mapping, slotSize, RingKind::Decoder);
    if (!views) return false;
    rings.video.emplace(std::move(*views));
  }
  if (!block.audio_disable) {
    auto view = AttachAudioRing(block.audio_ring_mapping);
    if (!view) return false;
    rings.audio.emplace(std::move(*view));
  }
  return true;
}

void WriteUntilSeek(const HostControlBlock& block, Rings& rings, const StreamSources& sources,
                    std::int64_t from) {
  // Declared before the threads, which are joined on leaving, so that it outlives them.
  StopFlag stop = false;
  const std::jthread video = StartStream(rings.video, sources.video, from, stop);
  const std::jthread audio = StartStream(rings.audio, sources.audio, from, stop);
  WaitUntil([&] { return block.seek_request != 0; }, nullptr, {});
  // The flag must be set before the events: a writer that wakes from waiting for space and finds
  // it unset would wait again.
  stop = true;
  if (rings.video) SetEvent(rings.video->Views().video_space_event.get());
  if (rings.audio) SetEvent(rings.audio->View().audio_space_event.get());
}

}  // namespace

UniqueView<HostControlBlock> AttachControlBlock(std::span<wchar_t*> arguments) {
  if (arguments.size() != 2) return nullptr;
  const auto mapping = static_cast<SharedHandle>(std::wcstoull(arguments[1], nullptr, 10));
  auto block = MapShared<HostControlBlock>(FromShared(mapping));
  if (!block || block->struct_size != sizeof(HostControlBlock)) return nullptr;
  LogAdopt(FromShared(block->log_file));
  return block;
}

std::wstring MediaPath(const HostControlBlock& block) {
  const std::string_view path = FixedText(block.path).value_or("");
  const std::wstring fromUtf8 = NarrowToWide(path, CP_UTF8);
  return fromUtf8.empty() ? NarrowToWide(path, CP_ACP) : fromUtf8;
}

void ServeStreams(HostControlBlock& block, const StreamSources& sources) {
  Rings rings;
  if (!AttachRings(block, rings)) return;
  std::int64_t from = block.start_time;
  while (true) {
    // A request that is already pending, such as one made just after the last was answered, goes
    // straight to the restart.
    if (block.seek_request == 0) WriteUntilSeek(block, rings, sources, from);
    if (rings.video) rings.video->Restart();
    if (rings.audio) rings.audio->Restart();
    // The target is read after the answer: one that replaces it unanswered is then not lost.
    block.seek_request = 0;
    from = block.seek_target;
  }
}

}  // namespace morvane
