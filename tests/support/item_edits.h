// Setting a clip's rectangles, as a host does.
#pragma once

#include <cwchar>

#include "morvane/records.h"
#include "session/item_geometry.h"
#include "support/picture_files.h"

namespace morvane::test {

// The box is in whatever units crop_x and the other crop fields use; nothing is converted or
// clamped, and no change flag is set.
inline void SetCrop(MediaItem& item, const Box& box) {
  item.crop_x = box.x;
  item.crop_y = box.y;
  item.crop_width = box.width;
  item.crop_height = box.height;
}

inline void SetRect(WatermarkInfo& watermark, const Box& box) {
  watermark.x = box.x;
  watermark.y = box.y;
  watermark.width = box.width;
  watermark.height = box.height;
}

// Only the path goes into the item, and PictureFile deletes its picture when destroyed, so `file`
// has to live until the picture has been loaded.
inline void SetLogo(MediaItem& item, const PictureFile& file, const Box& box) {
  WatermarkInfo& watermark = item.watermark;
  std::wcscpy(watermark.image_path, file.path().c_str());
  watermark.mode = MorvaneWatermarkImage;
  watermark.opacity = 255;
  SetRect(watermark, box);
  // SetRect leaves the flags alone, so both the new picture and the new rectangle are announced
  // here.
  watermark.change_flags = MorvaneGeometryChanged | MorvaneContentChanged;
}

}  // namespace morvane::test
