// Steering a playback, from the thread that started it. Each function returns MorvaneOk, and does
// nothing when no playback is running.
#pragma once

#include <windows.h>

#include "session/converter.h"

namespace morvane {

// While paused, a timer keeps the frame redrawn, so that the views follow edits.
int PausePlayback(TimeLineConverter& converter);
int ResumePlayback(TimeLineConverter& converter);

// Clamped to 0..100.
int SetPlaybackVolume(TimeLineConverter& converter, int volume);

void CALLBACK RepaintTimerProc(HWND window, UINT message, UINT_PTR timer, DWORD time);

}  // namespace morvane
