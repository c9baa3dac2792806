// What the frame pipeline keeps from one frame to the next.
#pragma once

#include "media/box.h"
#include "media/image.h"

namespace morvane {

// Belongs to one clip: opening the next one replaces all of it.
struct PipelineState {
  Image cropped_frame;
  Image rotated_frame;
  Image fitted_frame;
  Box fit_rect;
  AlignedBytes output_resize_buffer;

  Image watermark_bitmap;
  Image turned_watermark;
  Box watermark_place;
  AlignedBytes watermark_resize_buffer;
};

}  // namespace morvane
