// What the three conversion loops share: their clock, their failures and their end.
#pragma once

#include <functional>

#include "session/converter.h"

namespace morvane {

// False at the end of the timeline, and once the conversion has been stopped.
bool HasRoundsLeft(const TimeLineConverter& converter);

// Counts the frame just written and moves the current time to the next.
void AdvanceTime(TimeLineConverter& converter);

// The output will be incomplete: the conversion's result becomes `code`. NoteFailure lets it go on.
void NoteFailure(TimeLineConverter& converter, int code);
void StopWithFailure(TimeLineConverter& converter, int code);

// Runs `rounds`, closes the output and tells the host, whose callback may destroy the converter.
// Returns the conversion's result, which after an abort is always MorvaneOk.
int RunToEnd(TimeLineConverter& converter, const std::function<void()>& rounds);

}  // namespace morvane
