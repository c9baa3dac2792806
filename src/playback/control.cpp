/*
 * Steers a running playback under the main lock and leaves a stopped one alone. Pausing halts the
 * sound and starts a timer that keeps asking the preview worker for the current frame; resuming
 * undoes both.
 */
#include "playback/control.h"

#include "playback/playback_lock.h"
#include "playback/preview_worker.h"

namespace morvane {

int PausePlayback(TimeLineConverter& converter) {
  constexpr UINT kRepaintMs = 100;
  if (const PlaybackLock playing(converter.run); playing) {
    AudioRender_Pause(*converter.display.audio_output);
    // Setting a timer that exists restarts it, so a seek can pause a paused playback again.
    SetTimer(converter.host.parent_window, TimerPausedRepaint, kRepaintMs, RepaintTimerProc);
    converter.run.paused = true;
  }
  return MorvaneOk;
}

int ResumePlayback(TimeLineConverter& converter) {
  if (const PlaybackLock playing(converter.run); playing) {
    AudioRender_Resume(*converter.display.audio_output);
    KillTimer(converter.host.parent_window, TimerPausedRepaint);
    converter.run.paused = false;
  }
  return MorvaneOk;
}

int SetPlaybackVolume(TimeLineConverter& converter, int volume) {
  if (const PlaybackLock playing(converter.run); playing) {
    AudioRender_SetVolume(*converter.display.audio_output, volume);
  }
  return MorvaneOk;
}

// Posts a request and leaves the rendering to the worker. While a render is already pending, the
// request changes nothing.
void CALLBACK RepaintTimerProc(HWND window, UINT, UINT_PTR timer, DWORD) {
  TimeLineConverter* converter = CurrentConverter;
  if (converter != nullptr && converter->run.locks_ready && converter->run.paused) {
    RequestRender(converter->run);
  } else {
    KillTimer(window, timer);  // An abort on another thread could not.
  }
}

}  // namespace morvane
