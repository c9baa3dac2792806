// The window in which the host can watch a conversion. Only picture sequences show anything in it.
#pragma once

#include "media/image.h"
#include "session/converter.h"

namespace morvane {

// Makes the view as a child of the parent window. The conversion goes on whether or not it can.
void CreateConversionPreview(TimeLineConverter& converter);

// Does nothing when there is no preview.
void ShowConversionPreview(TimeLineConverter& converter, const Image& frame);

}  // namespace morvane
