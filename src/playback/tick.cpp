#include "playback/tick.h"

#include <algorithm>
#include <cstring>
#include <mutex>

#include "media/pcm.h"
#include "pipeline/audio_fade.h"
#include "playback/item_boxes.h"
#include "playback/playback_lock.h"
#include "playback/preview_worker.h"
#include "session/item_session.h"

namespace morvane {
namespace {

constexpr int kSampleFrameBytes = kPlaybackChannels * kPlaybackBits / 8;
constexpr PcmRate kPlaybackRate = {kPlaybackSampleRate * kSampleFrameBytes, kSampleFrameBytes};

std::int16_t* SamplesOf(const HeapBytes& buffer) {
  return reinterpret_cast<std::int16_t*>(buffer.get());
}

// Fills a tick's buffer with `bytes` of the session's sound, and silence after them.
void ReadSound(DecoderSession& session, int gain, const HeapBytes& buffer, int bytes = kTickBytes) {
  DecoderSession_ReadAudio(session, buffer.get(), bytes);
  std::memset(buffer.get() + bytes, 0, kTickBytes - bytes);
  ApplyAudioGain(gain, SamplesOf(buffer), kTickSamples);
}

// The decoder is not told the track's out point, and would play on to the end of the file.
int BackgroundBytesOfTick(const Timeline& timeline) {
  const std::int64_t left = SaturatingSubtract(timeline.background_end, timeline.current_time);
  return static_cast<int>(kPlaybackRate.BytesOfTime(std::min(left, kTickTime)));
}

void WriteSound(TimeLineConverter& converter) {
  const Timeline& timeline = converter.timeline;
  const Decoding& decoding = converter.decoding;
  const HeapBytes& sound = decoding.audio_buffer;
  const int clipGain = timeline.CurrentItem().volume;

  if (timeline.background_item == nullptr) {
    ReadSound(*decoding.clip_session, clipGain, sound);
  } else {
    ReadSound(*decoding.background_session, timeline.background_item->volume, sound,
              BackgroundBytesOfTick(timeline));
    if (decoding.audio_mix_buffer) {
      ReadSound(*decoding.clip_session, clipGain, decoding.audio_mix_buffer);
      MixAudio(SamplesOf(sound), SamplesOf(decoding.audio_mix_buffer), kTickSamples);
    }
  }
  ApplyAudioFade(converter, kTickBytes, SamplesOf(sound));
  AudioRender_Write(*converter.display.audio_output, sound.get(), timeline.frame_number);
}

void RepeatBackground(TimeLineConverter& converter) {
  const Timeline& timeline = converter.timeline;
  const MediaItem* track = timeline.background_item;
  if (track != nullptr && Repeats(*track) && timeline.background_end < timeline.current_time) {
    OpenBackground(converter, SaturatingAdd(timeline.background_end, ItemLength(*track)));
  }
}

void TakeFrame(TimeLineConverter& converter) {
  Decoding& decoding = converter.decoding;
  if (!converter.timeline.CurrentItem().video_disable) {
    const std::lock_guard lock(converter.run.frame_lock);
    DecoderSession_ReadFrame(*decoding.clip_session, decoding.decoded_frame.bytes());
  }
  DecoderSession_ReleaseFrame(*decoding.clip_session);
}

void AnnounceEnd(TimeLineConverter& converter) {
  AudioRender_Pause(*converter.display.audio_output);
  Notify(converter.host, MsgPlaybackEnded);
}

void MoveToNextClip(TimeLineConverter& converter) {
  // Two buffers in flight are enough, and each one more would put the sound 100 ms behind.
  AudioRender& audio = *converter.display.audio_output;
  if (AudioRender_BuffersInFlight(audio) == 0) AudioRender_QueueSilence(audio);
  OpenClip(converter, converter.timeline.current_item + 1,
           converter.decoding.clip_session->timeline_end);
}

}  // namespace

int RenderTick(TimeLineConverter& converter) {
  const PlaybackLock playing(converter.run);
  if (!playing) return 0;

  Timeline& timeline = converter.timeline;
  // After a change of clip the worker is kept out until there is a frame to show.
  std::unique_lock rendering(converter.run.worker_lock, std::defer_lock);
  if (timeline.current_time > converter.decoding.clip_session->timeline_end) {
    if (timeline.current_item + 1 >= timeline.item_count) {
      AnnounceEnd(converter);
      return -1;
    }
    rendering.lock();
    MoveToNextClip(converter);
  }

  WriteSound(converter);
  RepeatBackground(converter);
  TakeFrame(converter);
  timeline.current_time = ++timeline.frame_number * kTickTime;
  RequestRender(converter.run);
  return 0;
}

void OpenClip(TimeLineConverter& converter, int index, std::int64_t start) {
  Timeline& timeline = converter.timeline;
  timeline.current_item = index;
  timeline.item_timeline_start = start;
  OpenItemSession(converter, timeline.items, index, converter.decoding.clip_session, true);
  SyncViewBoxes(converter);
}

void OpenBackground(TimeLineConverter& converter, std::int64_t end) {
  Timeline& timeline = converter.timeline;
  timeline.background_end = end;
  OpenItemSession(converter, timeline.background_item, 0, converter.decoding.background_session,
                  false);
}

bool Repeats(const MediaItem& background) { return background.loop && ItemLength(background) > 0; }

}  // namespace morvane
