// A decoder host that plays the ClipScript in the file that it is asked to decode.
#include <algorithm>
#include <climits>
#include <cstring>

#include "common/decoder_link.h"
#include "media/timeline.h"
#include "support/scripts.h"

using namespace morvane;
using namespace scripted;

namespace {

// Plays the part of a decoder: it reads one ClipScript from the media path, then answers a probe
// from it or serves made-up video and sound. The entry point attaches the control block, logs the
// launch, and goes to Probe or hands the two writers of one Player to ServeStreams. Each writer
// turns the script's times into positions and fills its ring up to the fault, where it scribbles
// over the ring's header, dies or waits for the resume file. The writers share the script, the
// control block and a count of live streams.
constexpr int kFailure = 1;
constexpr SharedHandle kWildHandle = 0x7654320;

// How many periods of num / den seconds have begun before a time, rounding up or down.
std::int64_t PeriodsBefore(std::int64_t time, int num, int den, bool roundUp) {
  if (time <= 0 || num <= 0 || den <= 0) return 0;
  const std::int64_t ticks = ScaleDown(time, den, num);
  // Ticks are millionths of a period. At 30 frames a second, 50000 microseconds make 1500000
  // ticks, which give 1 rounded down and 2 rounded up.
  return SaturatingAdd(ticks, roundUp ? kSecond - 1 : 0) / kSecond;
}

class Player {
 public:
  Player(const HostControlBlock& block, const ClipScript& clip)
      : block_(block), clip_(clip), streamsAlive_(!block.video_disable + !block.audio_disable) {}

  void WriteVideo(FrameRingWriter& ring, std::int64_t from, const WaitLimits& limits) {
    // Rounding down starts with the frame that is already showing at this time; the end rounds up,
    // to take in a last frame that is cut short.
    const std::int64_t first = FramesBefore(from, false);
    const std::int64_t end = FramesBefore(clip_.duration);
    // A fault time before the starting point strikes at the first frame instead of being skipped.
    const std::int64_t fault = std::max(first, FaultAt(FramesBefore(clip_.fault_time)));
    // The loop reaches the end position itself, so that a fault placed exactly there still strikes
    // before the return.
    for (std::int64_t frame = first; frame <= end; ++frame) {
      if (frame == fault && clip_.fault == DecoderFault::Nonsense) return Scribble(ring.Header());
      if ((frame == fault && !Strike(limits)) || frame == end) return;
      // Counting from the first frame makes every start paint a slot. With 3 repeats from frame
      // 10, frame 10 is painted, 11 and 12 repeat it, and 13 is painted. Repeats must be at least
      // 1.
      if ((frame - first) % clip_.repeats != 0) {
        if (ring.Repeat(limits) != WaitResult::Ready) return;
        continue;
      }
      if (ring.WaitForSlot(limits) != WaitResult::Ready) return;
      Paint(ring.NextSlot(), frame);
      ring.Publish();
    }
  }

  void WriteAudio(AudioRingWriter& ring, std::int64_t from, const WaitLimits& limits) {
    const std::int64_t first = SamplesBefore(from);
    const std::int64_t end = SamplesBefore(clip_.duration);
    const std::int64_t fault = std::max(first, FaultAt(SamplesBefore(clip_.fault_time)));
    // Without a fault in delivery the fault position is INT64_MAX, so the whole clip is written
    // and the writer stops here.
    if (!WriteSamples(ring, first, std::min(fault, end), limits) || fault > end) return;
    if (clip_.fault == DecoderFault::Nonsense) return Scribble(ring.Header());
    if (Strike(limits)) WriteSamples(ring, fault, end, limits);
  }

 private:
  std::int64_t FramesBefore(std::int64_t time, bool roundUp = true) const {
    return PeriodsBefore(time, block_.time_base_num, block_.time_base_den, roundUp);
  }

  std::int64_t SamplesBefore(std::int64_t time) const {
    return PeriodsBefore(time, 1, block_.sample_rate, false);
  }

  std::int64_t FaultAt(std::int64_t position) const {
    const bool decodes =
        clip_.fault == DecoderFault::None || clip_.fault == DecoderFault::BadStatus;
    return decodes ? INT64_MAX : position;
  }

  void Paint(std::uint8_t* slot, std::int64_t frame) const {
    auto* pixel = reinterpret_cast<std::uint32_t*>(slot);
    for (int y = 0; y < block_.height; ++y) {
      for (int x = 0; x < block_.width; ++x) *pixel++ = PixelOf(clip_, frame, x, y);
    }
    // The pixel pointer now stands just past the last row, where the slot's tail begins.
    std::memset(pixel, 0xEE, kDecodedSlotTail);
  }

  bool WriteSamples(AudioRingWriter& ring, std::int64_t first, std::int64_t end,
                    const WaitLimits& limits) const {
    // An odd length, so that the pieces straddle the ring's wrap.
    constexpr std::size_t kPieceSamples = 3001;
    std::vector<std::int16_t> piece;
    const auto flush = [&] {
      const std::span bytes(reinterpret_cast<const std::uint8_t*>(piece.data()), piece.size() * 2);
      const WaitResult result = ring.Write(bytes, limits);
      piece.clear();
      return result == WaitResult::Ready;
    };
    for (std::int64_t position = first; position < end; ++position) {
      for (int channel = 0; channel < block_.channels; ++channel) {
        piece.push_back(SampleOf(clip_, position, channel));
        // In stereo, a full piece is 1500 sample frames and the first channel of the next.
        if (piece.size() == kPieceSamples && !flush()) return false;
      }
    }
    return flush();
  }

  // Dies or stalls. True when the stream may go on.
  bool Strike(const WaitLimits& limits) {
    const bool dies = clip_.fault == DecoderFault::Die;
    // The atomic decrement lets only the last stream to strike end the process, so the other can
    // first deliver all it has before the fault.
    if (dies && --streamsAlive_ == 0) TerminateProcess(GetCurrentProcess(), kFailure);
    // For a dying stream this is never true, so it is held until the limits end the wait.
    const auto resumed = [&] { return !dies && Resumed(MediaPath(block_)); };
    return WaitUntil(resumed, nullptr, limits) == WaitResult::Ready;
  }

  static void Scribble(FrameRing& ring) {
    for (auto& slot : ring.slot_index) slot = 200;
    ring.slot_count = 255;
    ring.data_event = ring.space_event = kWildHandle;
    ring.queued_slots = -5;
    ring.available_frames = INT_MAX;
  }

  static void Scribble(AudioRing& ring) {
    ring.data_event = ring.space_event = kWildHandle;
    ring.queued_bytes = INT_MAX;
  }

  const HostControlBlock& block_;
  const ClipScript clip_;
  std::atomic<int> streamsAlive_;
};

void ReportLaunch(const HostControlBlock& block) {
  DecoderLaunch launch{GetCurrentProcessId(), {}};
  // Copied before the command is carried out, so the record shows the block without this host's
  // answers.
  std::memcpy(launch.block_bytes, &block, sizeof block);
  WriteRecords<DecoderLaunch>(Beside(MediaPath(block), kLaunchesSuffix), {&launch, 1},
                              std::ios::app);
}

int Probe(HostControlBlock& block, const ClipScript& clip) {
  if (clip.fault == DecoderFault::Die) return kFailure;
  if (clip.fault == DecoderFault::Stall) {
    WaitUntil([&] { return Resumed(MediaPath(block)); }, nullptr, {});
  }
  block.media_info = Describe(clip);
  // With BadStatus the status stays as it was found, though the exit code is still 0.
  if (clip.fault != DecoderFault::BadStatus) block.host_status = 0;
  return 0;
}

}  // namespace

int wmain(int count, wchar_t** arguments) {
  const auto block = AttachControlBlock({arguments, arguments + count});
  if (!block) return kFailure;
  const auto clips = ReadRecords<ClipScript>(MediaPath(*block));
  if (clips.size() != 1) return kFailure;
  ReportLaunch(*block);
  if (block->command == HostCommandProbe) return Probe(*block, clips.front());

  // Checked after the probe, so a deaf clip can still be probed.
  if (clips.front().fault == DecoderFault::Deaf) Sleep(INFINITE);
  Player player(*block, clips.front());
  ServeStreams(*block, {.video = std::bind_front(&Player::WriteVideo, &player),
                        .audio = std::bind_front(&Player::WriteAudio, &player)});
  return kFailure;
}
