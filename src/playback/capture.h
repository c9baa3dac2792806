// Taking a playback's current frame as a still picture, at the source's resolution.
#pragma once

#include <optional>

#include "media/image.h"
#include "session/converter.h"

namespace morvane {

// The frame with its clip's crop (cut to even sides), quarter turn, effects and watermark, but no
// fit, free rotation or fade. Null when no clip with a picture is playing, the crop is empty or
// memory is short. The picture belongs to the converter until the next capture or reset.
Image* CaptureCurrentFrame(TimeLineConverter& converter);

// A capture with its bytes in the order red, green, blue, alpha.
std::optional<ImageView> CaptureAsRgba(TimeLineConverter& converter);

// False when there is no capture or the file cannot be written.
bool CaptureToBmpFile(TimeLineConverter& converter, const wchar_t* path);

}  // namespace morvane
