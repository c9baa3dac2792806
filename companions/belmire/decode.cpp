// Filling the rings from a file.
#include <atomic>
#include <cstdlib>
#include <limits>

#include "belmire/commands.h"
#include "belmire/pictures.h"
#include "belmire/sound.h"
#include "common/decoder_link.h"

namespace morvane {
namespace {

// The time in the file up to which a stream has been put into its ring.
using Progress = std::atomic<std::int64_t>;
constexpr std::int64_t kComplete = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kNothingYet = std::numeric_limits<std::int64_t>::min();

void WriteVideo(const HostControlBlock& block, FrameRingWriter& ring, std::int64_t from,
                const WaitLimits& limits, Progress& progress) {
  if (block.time_base_num <= 0 || block.time_base_den <= 0) throw MediaError("bad frame rate");
  const auto timeOf = [&](std::int64_t frame) {
    return av_rescale(frame * block.time_base_num, AV_TIME_BASE, block.time_base_den);
  };
  Pictures pictures(MediaPath(block), from);
  for (std::int64_t frame = 0; !*limits.stop; ++frame) {
    const std::int64_t time = progress = av_sat_add64(from, timeOf(frame));
    const bool changed = pictures.AdvanceTo(time, timeOf(1), *limits.stop);
    // The last picture is held a frame past the end, in case the module rounds the other way.
    if (pictures.IsLast() && !changed && time - timeOf(1) >= block.media_info.duration) return;
    if (!changed) {
      ring.Repeat(limits);
    } else if (ring.WaitForSlot(limits) == WaitResult::Ready) {
      pictures.Render(ring.NextSlot(), block.width, block.height);
      ring.Publish();
    }
  }
}

void WriteAudio(const HostControlBlock& block, AudioRingWriter& ring, std::int64_t from,
                const WaitLimits& limits, Progress& progress) {
  Sound sound(MediaPath(block), block, from);
  while (const auto piece = sound.Next()) {
    if (*limits.stop || ring.Write(*piece, limits) != WaitResult::Ready) return;
    progress = sound.Time();
  }
}

// Makes a stream's source out of one of the two functions above. Both read ahead, so one that fails
// lets the other catch up before it ends the process: a clip that stops short of the damage is then
// delivered whole.
auto Source(const HostControlBlock& block, auto write, Progress& own, const Progress& other) {
  return [&, write](auto& ring, std::int64_t from, const WaitLimits& limits) {
    own = from;
    try {
      write(block, ring, from, limits, own);
      own = kComplete;
    } catch (const std::exception& error) {
      LogFailure(block, error);
      const std::int64_t reached = own.exchange(kComplete);
      if (WaitUntil([&] { return other >= reached; }, nullptr, limits) == WaitResult::Ready) {
        TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
      }
    }
    if (*limits.stop) own = kNothingYet;
  };
}

}  // namespace

void Decode(HostControlBlock& block) {
  Progress video = block.video_disable ? kComplete : kNothingYet;
  Progress audio = block.audio_disable ? kComplete : kNothingYet;
  ServeStreams(block, {.video = Source(block, WriteVideo, video, audio),
                       .audio = Source(block, WriteAudio, audio, video)});
  throw MediaError("cannot map the rings");
}

}  // namespace morvane
