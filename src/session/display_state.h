// Where a session's frames and sound go: the output frame, the devices and the last capture.
#pragma once

#include "devices/audio_render.h"
#include "devices/video_view.h"
#include "media/image.h"

namespace morvane {

struct DisplayState {
  UniqueAudioRender audio_output;
  UniqueVideoView main_view;
  UniqueVideoView second_view;  // with it, main_view is for editing and this one shows the result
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

  Size OutputSize() const { return {output_width, output_height}; }
  Size SecondSize() const { return {second_width, second_height}; }
};

}  // namespace morvane
