#include "playback/seek.h"

#include <algorithm>
#include <climits>
#include <mutex>

#include "playback/control.h"
#include "playback/playback_lock.h"
#include "playback/tick.h"

namespace morvane {
namespace {

// A seek stays this far from the end of a clip and of its file.
constexpr std::int64_t kEndMargin = kMicrosecondsPerSecond;

// Years of playing, and as much again before the tick count could overflow.
constexpr std::int64_t kLargestTick = INT_MAX / 2;

struct ClipOnTimeline {
  int index = 0;
  std::int64_t start = 0;
};

// A time on a boundary belongs to the earlier clip.
ClipOnTimeline ClipAt(const Timeline& timeline, std::int64_t time) {
  ClipOnTimeline clip;
  while (clip.index + 1 < timeline.item_count) {
    const std::int64_t end = SaturatingAdd(clip.start, ItemLength(timeline.items[clip.index]));
    if (end >= time) break;
    clip = {clip.index + 1, end};
  }
  return clip;
}

// How far into the clip a seek lands that aims `offset` into it.
std::int64_t LandingOffset(const MediaItem& item, std::int64_t offset) {
  const std::int64_t leftInFile = SaturatingSubtract(item.media_info.duration, item.start_time);
  const std::int64_t latest =
      SaturatingSubtract(std::min(ItemLength(item), leftInFile), kEndMargin);
  return std::max<std::int64_t>(std::min(offset, latest), 0);
}

// False when the decoder has to be replaced. One ended stream is enough to cut the handshake short,
// and a stream may end just as the request is made.
bool SeekRunningDecoder(DecoderSession& session, std::int64_t position) {
  if (DecoderSession_AnyStreamEnded(session)) return false;
  DecoderSession_Seek(session, position);
  return !DecoderSession_SeekPending(session);
}

void SeekClip(TimeLineConverter& converter, std::int64_t target) {
  Timeline& timeline = converter.timeline;
  const UniqueSession& session = converter.decoding.clip_session;
  const ClipOnTimeline clip = ClipAt(timeline, target);
  const MediaItem& item = timeline.items[clip.index];
  const bool isCurrent = clip.index == timeline.current_item;

  if (item.media_info.seekable) {
    const std::int64_t offset = LandingOffset(item, SaturatingSubtract(target, clip.start));
    const std::int64_t position = SaturatingAdd(item.start_time, offset);
    if (!isCurrent || !SeekRunningDecoder(*session, position)) {
      OpenClip(converter, clip.index, clip.start);
      DecoderSession_Seek(*session, position);
    }
    timeline.current_time = SaturatingAdd(clip.start, offset);
  } else if (!isCurrent || DecoderSession_AtEnd(*session)) {
    OpenClip(converter, clip.index, clip.start);
    timeline.current_time = clip.start;
  }
  timeline.frame_number =
      static_cast<int>(std::clamp(timeline.current_time / kTickTime, -kLargestTick, kLargestTick));
}

// Puts the track where the clip has landed, which may be short of where it was sent.
void SeekBackground(TimeLineConverter& converter, const MediaItem& track) {
  const Timeline& timeline = converter.timeline;
  const std::int64_t now = std::max<std::int64_t>(timeline.current_time, 0);
  const std::int64_t length = ItemLength(track);
  const std::int64_t passStart = Repeats(track) && now > 0 ? (now - 1) / length * length : 0;

  OpenBackground(converter, SaturatingAdd(passStart, length));
  if (timeline.CurrentItem().media_info.seekable) {
    DecoderSession_Seek(*converter.decoding.background_session,
                        SaturatingAdd(track.start_time, now - passStart));
  }
}

}  // namespace

int SeekPlayback(TimeLineConverter& converter, std::int64_t target) {
  const PlaybackLock playing(converter.run);
  if (!playing) return MorvaneFailed;
  const std::lock_guard rendering(converter.run.worker_lock);

  AudioRender& audio = *converter.display.audio_output;
  AudioRender_Pause(audio);
  AudioRender_Stop(audio);

  const Timeline& timeline = converter.timeline;
  SeekClip(converter, std::min(std::max<std::int64_t>(target, 0), timeline.duration.load()));
  if (timeline.background_item != nullptr) SeekBackground(converter, *timeline.background_item);

  AudioRender_QueueSilence(audio);
  if (!converter.run.paused) AudioRender_Resume(audio);
  RenderTick(converter);
  // Some drivers take a reset or a write as the signal to play again.
  if (converter.run.paused) PausePlayback(converter);
  return MorvaneOk;
}

}  // namespace morvane
