// Starting a playback.
#pragma once

#include <windows.h>

#include "media/box.h"
#include "morvane/records.h"
#include "session/converter.h"

namespace morvane {

// The host's windows. With a second one, the first shows the source and its boxes for editing.
struct PlaybackWindows {
  HWND first = nullptr;
  Size firstSize;
  HWND second = nullptr;
  Size secondSize;
};

// Plays the host's items on an idle converter, driven by the calling thread's message loop. Returns
// MorvaneOk or ErrNoItems to ErrDirect3D; after a failure the next reset releases what was made.
int StartPlayback(TimeLineConverter& converter, MediaItem* items, int count,
                  const PlaybackWindows& windows);

// The same under a background track, which may be null.
int StartPlaybackWithBackgroundAudio(TimeLineConverter& converter, MediaItem* items, int count,
                                     MediaItem* background, const PlaybackWindows& windows);

}  // namespace morvane
