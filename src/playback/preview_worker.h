// The thread that renders a playback's frames, so that slow rendering skips frames and never holds
// up the timeline.
#pragma once

#include <windows.h>

#include "session/converter.h"

namespace morvane {

// Asks for the current frame to be shown. A request made during a render is dropped.
void RequestRender(RunState& run);

// Serves requests until it is told to exit.
void PreviewWorker(TimeLineConverter& converter);

// The thread's entry. Its argument is the converter.
DWORD WINAPI PreviewThread(void* converter);

}  // namespace morvane
