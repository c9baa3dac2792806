// Where a session's frames go: the output frame, the views and the last capture.
#pragma once

#include "media/image.h"

namespace morvane {

struct DisplayState {
  Image output_frame;

  // The first view of a playback, or the preview of a conversion.
  int requested_width = 0;  // the host's window; a two-view playback fits the view into it
  int requested_height = 0;
  int output_width = 0;
  int output_height = 0;
  Image preview_frame;
  AlignedBytes preview_resize_buffer;
  int overlay_frame_counter = 0;

  int second_width = 0;
  int second_height = 0;
  Image second_view_frame;

  Image capture_frame;  // lent to the host until the next capture or reset
  Image capture_scratch;
  AlignedBytes capture_aligned;
};

}  // namespace morvane
