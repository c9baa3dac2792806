/*
 * Builds a playback in stages under the main lock: run state, timeline, sound, views, first clip,
 * worker, and then the first buffers of sound. Until the last stage `stopped` remains true, so
 * PlaybackLock tests false and the controls do nothing, even when called from a window message
 * halfway through. A stage that fails returns its error at once and leaves `stopped` set. After
 * the start, the audio device's ticks drive the timeline.
 */
#include "playback/setup.h"

#include <utility>

#include "platform/log.h"
#include "playback/item_boxes.h"
#include "playback/playback_lock.h"
#include "playback/preview_worker.h"
#include "playback/tick.h"
#include "session/item_geometry.h"

namespace morvane {
namespace {

void BeginSession(TimeLineConverter& converter, const PlaybackWindows& windows) {
  RunState& run = converter.run;
  // Set before anything else changes, since the main lock is recursive and does not keep out calls
  // made on this same thread.
  run.stopped = true;
  run.open_mode = OpenMode::Playback;
  run.abort_flag = false;
  run.paused = false;
  // A plain store, because the worker's exchanges cannot leave Exit. A new worker that found Exit
  // would return at once.
  run.worker_command = WorkerCommand::Idle;

  converter.host.parent_window = windows.first;
  converter.host.read_crop_data_fn = nullptr;
  converter.host.read_watermark_data_fn = nullptr;

  DisplayState& display = converter.display;
  display.requested_width = windows.firstSize.width;
  display.requested_height = windows.firstSize.height;
  display.second_width = windows.secondSize.width;
  display.second_height = windows.secondSize.height;
}

int OpenSound(TimeLineConverter& converter) {
  Decoding& decoding = converter.decoding;
  decoding.audio_buffer = AllocateBytes(kTickBytes);
  if (!decoding.audio_buffer) return ErrAudioObject;
  const MediaItem* background = converter.timeline.background_item;
  if (background != nullptr && background->mix_own_audio) {
    // The second buffer is needed only when the background track is mixed with other sound.
    decoding.audio_mix_buffer = AllocateBytes(kTickBytes);
    if (!decoding.audio_mix_buffer) return ErrAudioObject;
  }

  UniqueAudioRender& audio = converter.display.audio_output;
  audio = NewDevice<UniqueAudioRender>();
  if (!audio) return ErrAudioObject;
  // The callback keeps a reference, so the converter has to outlive the audio device.
  audio->onTick = [&converter] { RenderTick(converter); };
  // A failure is only logged, so a machine without sound can still play the picture.
  if (AudioRender_Open(*audio, kPlaybackSampleRate, kPlaybackChannels, kPlaybackBits) != 0) {
    LogWrite(LogWarn, "AudioRenderInit failed\n");
  }
  // Playing needs no device, but it does need the window, which is its clock.
  return audio->window != nullptr ? MorvaneOk : ErrAudioObject;
}

// Makes a view, and a black frame of its size.
int OpenView(const RunState& run, UniqueVideoView& slot, Image& frame, HWND parent,
             const Box& place) {
  auto view = NewDevice<UniqueVideoView>();
  if (!view) return ErrViewObject;
  if (const int result = VideoView_Create(*view, parent, place); result != MorvaneOk) return result;
  // The parent has been sent messages about its new child, and may have ended the playback.
  if (!run.locks_ready) return ErrCreateWindow;
  // The slot is filled only with a view whose window exists. On the earlier returns, the local
  // owner disposes of the view.
  slot = std::move(view);
  return frame.Allocate(place.size()) ? MorvaneOk : ErrViewObject;
}

// The editing view takes the first clip's shape and keeps it. If that clip has no picture it takes
// the whole area, so that the clips after it can still be edited.
Box EditingViewPlace(const MediaItem& first, Size area) {
  // Each condition guards the fit: without a picture, or with an empty source or area, there is no
  // shape to work out.
  const bool shaped = !first.video_disable && first.media_info.has_video == 1 &&
                      !SourceSize(first).IsEmpty() && !area.IsEmpty();
  return shaped ? ComputeFitRect(area, SourceSize(first), kAspectKeep) : Box::Covering(area);
}

int OpenViews(TimeLineConverter& converter, const PlaybackWindows& windows) {
  DisplayState& display = converter.display;
  Box place = Box::Covering(windows.firstSize);
  if (windows.second != nullptr) {
    // The second window's view comes first, because its presence decides the main view's role and
    // place: editing view in the first clip's shape, or sole view over the whole area.
    const int result = OpenView(converter.run, display.second_view, display.second_view_frame,
                                windows.second, Box::Covering(windows.secondSize));
    if (result != MorvaneOk) return result;
    place = EditingViewPlace(converter.timeline.CurrentItem(), windows.firstSize);
  }
  // The frame takes the view's size, not the window's, as the editing view may be smaller than the
  // area it was given.
  display.output_width = place.width;
  display.output_height = place.height;
  const int result =
      OpenView(converter.run, display.main_view, display.output_frame, windows.first, place);
  // Comes after the main view is made, since enabling dereferences it. With one view there is
  // nothing to drag.
  if (result == MorvaneOk && display.second_view) EnableBoxEditing(converter);
  return result;
}

int StartWorker(TimeLineConverter& converter) {
  // The thread starts by polling an Idle command, so it draws nothing until a render is requested.
  converter.run.worker_thread.reset(
      CreateThread(nullptr, 0, PreviewThread, &converter, 0, nullptr));
  return converter.run.worker_thread ? MorvaneOk : ErrViewObject;
}

}  // namespace

int StartPlayback(TimeLineConverter& converter, MediaItem* items, int count,
                  const PlaybackWindows& windows) {
  return StartPlaybackWithBackgroundAudio(converter, items, count, nullptr, windows);
}

int StartPlaybackWithBackgroundAudio(TimeLineConverter& converter, MediaItem* items, int count,
                                     MediaItem* background, const PlaybackWindows& windows) {
  // Held to the end, so that other threads' controls wait for a complete start. It is not tested,
  // as no playback is running yet.
  const PlaybackLock lock(converter.run);
  BeginSession(converter, windows);
  // Checked after the reset, so even a refused start leaves the session marked as stopped.
  if (count < 1) return ErrNoItems;

  Timeline& timeline = converter.timeline;
  timeline.items = items;
  timeline.item_count = count;
  timeline.background_item = background;
  timeline.duration = TotalLength({items, items + count});
  // Has to precede the views: OpenView takes a false value after creating a window as the sign
  // that the playback was ended meanwhile.
  converter.run.locks_ready = true;

  if (const int result = OpenSound(converter); result != MorvaneOk) return result;
  if (const int result = OpenViews(converter, windows); result != MorvaneOk) return result;
  // The second argument is the time at which the track's first pass ends. A seek passes the end of
  // a later pass in the same way.
  if (background != nullptr) OpenBackground(converter, ItemLength(*background));
  OpenClip(converter, 0, 0);
  if (const int result = StartWorker(converter); result != MorvaneOk) return result;

  // With the first tick's, that makes two buffers: one plays while the other is refilled.
  AudioRender_QueueSilence(*converter.display.audio_output);
  // From here PlaybackLock tests true, which promises that devices, sessions and items exist.
  // Clearing it any earlier would let a control reach a device that is not there.
  converter.run.stopped = false;
  RenderTick(converter);
  return MorvaneOk;
}

}  // namespace morvane
