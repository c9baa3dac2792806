// Measuring pictures and text with GDI+, so that they can be given a place of their own shape.
#pragma once

#include <morvane/morvane.h>

#include <string>

namespace cli {

struct Size {
  int width = 0;
  int height = 0;
};

// Keeps the shape, and never enlarges.
Size ShrinkToFit(Size size, Size limit);

void StartGdiplus();

// Throws if the file is no picture.
Size PictureSize(const std::wstring& path);

Size TextSize(const WatermarkInfo& watermark);

}  // namespace cli
