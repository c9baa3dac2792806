// The part of the set-up that clip lists and picture sequences share.
#pragma once

#include <functional>

#include "conversion/conversion.h"

namespace morvane {

// Resets the converter, begins a job on it and runs `prepare`. If that returns anything but
// MorvaneOk, or runs out of memory, the job is over.
int SetUpJob(TimeLineConverter& converter, const std::function<int()>& prepare);

// Ends a job whose loop will never run, so that no abort waits for it.
void AbandonJob(TimeLineConverter& converter);

// Checks and copies the settings, and makes the buffers, the preview and the first segment's name.
int InitConversion(TimeLineConverter& converter, int itemCount, const CodecParameter& params,
                   const ConversionWindows& windows);

}  // namespace morvane
