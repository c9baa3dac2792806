/*
 * Scales output frames to the preview's size and presents them in a child window. The view is made
 * last, so its presence tells ShowConversionPreview that the buffers exist too.
 */
#include "conversion/preview.h"

#include "devices/video_view.h"
#include "media/resample.h"

namespace morvane {

void CreateConversionPreview(TimeLineConverter& converter) {
  DisplayState& display = converter.display;
  const Size size = display.OutputSize();
  // The source box is the size of output_frame, which must therefore be allocated before the
  // preview is made.
  display.preview_resize_buffer =
      CreateResizeBuffer(size, Box::Covering(display.output_frame.size()));
  if (!display.preview_resize_buffer || !display.preview_frame.Allocate(size)) return;

  display.main_view = NewDevice<UniqueVideoView>();
  if (display.main_view) {
    VideoView_Create(*display.main_view, converter.host.parent_window, Box::Covering(size));
  }
}

void ShowConversionPreview(TimeLineConverter& converter, const Image& frame) {
  DisplayState& display = converter.display;
  if (!display.main_view) return;
  ResizeInto(display.preview_frame.view(), frame.view(), display.preview_resize_buffer);
  VideoView_Present(*display.main_view, display.preview_frame.view());
}

}  // namespace morvane
