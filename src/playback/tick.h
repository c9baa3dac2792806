// The playback tick: 100 ms of sound, one frame, and the changes of clip between them.
#pragma once

#include <cstdint>

#include "session/converter.h"

namespace morvane {

constexpr std::int64_t kTickTime = kMicrosecondsPerSecond / kTicksPerSecond;

// Runs on the thread that started the playback. Returns 0, or -1 past the end of the last clip,
// where it pauses the output and posts MsgPlaybackEnded.
int RenderTick(TimeLineConverter& converter);

// Makes that item, which begins at `start` on the timeline, the current one. It replaces the
// buffers that the worker renders from, so the caller holds the main lock and the worker's.
void OpenClip(TimeLineConverter& converter, int index, std::int64_t start);

// Starts the background track from its in point, for a pass that ends at `end` on the timeline.
void OpenBackground(TimeLineConverter& converter, std::int64_t end);

// A track of no length never repeats.
bool Repeats(const MediaItem& background);

}  // namespace morvane
