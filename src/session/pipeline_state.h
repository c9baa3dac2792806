// What the frame pipeline keeps from one frame to the next.
#pragma once

#include "media/box.h"
#include "media/image.h"

namespace morvane {

// Belongs to one clip: opening the next one replaces all of it.
struct PipelineState {
  Image rotated_frame;
  Image fitted_frame;
  Box fit_rect;
  AlignedBytes output_resize_buffer;

  Image watermark_bitmap;  // as rendered
  Image turned_watermark;  // resized, turned and flipped for the output
  Point watermark_place;
  AlignedBytes watermark_resize_buffer;
  Orientation last_orientation;  // the clip's, when the watermark was placed

  // The watermark as the editing view shows it.
  Image overlay_bitmap;
  Point overlay_place;
  AlignedBytes overlay_bitmap_aligned;  // its resize work buffer
};

}  // namespace morvane
