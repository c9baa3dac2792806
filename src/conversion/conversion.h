// The conversion engine, as the exports see it. Every function returns one of the exports' results.
#pragma once

#include <span>

#include "media/box.h"
#include "morvane/morvane.h"
#include "session/converter.h"

namespace morvane {

// The host's windows. Both may be null.
struct ConversionWindows {
  HWND previewParent = nullptr;
  Size previewSize;
  HWND notify = nullptr;
};

// ---- Clip lists ----

// Resets the converter, copies the records into it and starts the encoder host. After MorvaneOk
// exactly one of the two loops below must run, or StartConversionThread.
int SetupConversion(TimeLineConverter& converter, std::span<const MediaItem> items,
                    const CodecParameter& params, const ConversionWindows& windows);

// The loops return after the end callback, which may have destroyed the converter.
int ConvertList(TimeLineConverter& converter);

// The sound is that of `background`, or silence when it is null, under the clips' gain and fades.
int ConvertListWithBackgroundAudio(TimeLineConverter& converter, MediaItem* background);

// Runs the loop of a conversion that has been set up on a thread of its own.
int StartConversionThread(TimeLineConverter& converter);

// SetupConversion, then ConvertList.
int RunConversion(TimeLineConverter& converter, std::span<const MediaItem> items,
                  const CodecParameter& params, const ConversionWindows& windows);

// ---- Numbered pictures ----

int StartImageConversion(TimeLineConverter& converter, const ImageSequenceInfo& sequence,
                         const CodecParameter& params, const ConversionWindows& windows);

int TimeLineConverter_ConvertFromImageOnThread(TimeLineConverter& converter,
                                               const ImageSequenceInfo& sequence,
                                               const CodecParameter& params);

int ConvertImageSequence(TimeLineConverter& converter);

}  // namespace morvane
