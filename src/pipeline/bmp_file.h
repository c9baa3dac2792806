// Saving a picture as a BMP file.
#pragma once

#include "media/image.h"

namespace morvane {

// Replaces the file with a top-down, 32-bit BMP. False, leaving no partial file, when it fails.
bool WriteBmpFile(const wchar_t* path, const Image& picture);

}  // namespace morvane
