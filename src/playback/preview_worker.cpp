/*
 * Renders the current frame on a thread of its own, driven by a single atomic command that it
 * polls. A request turns Idle into Render, and the worker turns it back before it draws, so
 * requests do not queue up. The worker lock covers a whole render, and the frame lock, taken
 * inside it, just the part that reads the decoded frame. Once the command is Exit, no exchange
 * here can change it and the loop ends.
 */
#include "playback/preview_worker.h"

#include <exception>
#include <mutex>

#include "devices/view_editing.h"
#include "media/blend.h"
#include "media/box_overlay.h"
#include "media/resample.h"
#include "pipeline/geometric_doing.h"
#include "platform/log.h"

namespace morvane {
namespace {

constexpr DWORD kPollMs = 10;
constexpr int kOverlayCounterPeriod = 1024;
constexpr int kDashPhases = 4;

// Any other command stays, so that nothing can replace the one to exit.
bool ChangeCommand(RunState& run, WorkerCommand from, WorkerCommand to) {
  // A failed exchange writes the actual command into `from`, which is a copy, so callers learn
  // only that it failed.
  return run.worker_command.compare_exchange_strong(from, to);
}

void ScaleSourceForEditing(TimeLineConverter& converter) {
  DisplayState& display = converter.display;
  const ImageView target = display.output_frame.view();
  const ConstImageView source = converter.decoding.decoded_frame.view();
  // A black picture replaces whatever an earlier frame left in the buffer.
  if (ResizeInto(target, source, display.preview_resize_buffer) != PixStatusOk) ClearImage(target);
}

// Everything that reads the decoded frame. Null when the pipeline fails.
const Image* ProcessDecodedFrame(TimeLineConverter& converter, Size size) {
  // Released on return, before anything is presented, so that slow drawing to a window does not
  // hold up whoever waits for the decoded frame.
  const std::lock_guard lock(converter.run.frame_lock);
  if (converter.display.second_view) ScaleSourceForEditing(converter);
  return GeometricDoing(converter.timeline.CurrentItem(), converter, size,
                        converter.decoding.decoded_frame.view());
}

void DrawBoxes(TimeLineConverter& converter) {
  DisplayState& display = converter.display;
  // Runs from 1 to 1024. As 1024 is a multiple of the four phases, the dashes move on evenly
  // across the wrap: phase 0 at 1024, then 1 at 1.
  display.overlay_frame_counter = display.overlay_frame_counter % kOverlayCounterPeriod + 1;
  const int phase = display.overlay_frame_counter % kDashPhases;
  const ViewBoxes boxes = VideoView_Boxes(*display.main_view);
  const ImageView frame = display.output_frame.view();

  if (boxes.watermarkBoxShown) {
    // Blended before the outlines, which would otherwise be covered by it.
    AlphaBlend(converter.pipeline.overlay_bitmap.view(), frame, converter.pipeline.overlay_place);
  }
  DrawSelectionBox(frame, boxes.cropBox, boxes.activeBox == BoxId::Crop, phase);
  if (boxes.watermarkBoxShown) {
    DrawSelectionBox(frame, boxes.watermarkBox, boxes.activeBox == BoxId::Watermark, phase);
  }
}

void ShowBlack(DisplayState& display) {
  ClearImage(display.output_frame.view());
  VideoView_Present(*display.main_view, display.output_frame.view());
  // Nothing is ever drawn into this frame.
  if (display.second_view) {
    VideoView_Present(*display.second_view, display.second_view_frame.view());
  }
}

void ShowCurrentFrame(TimeLineConverter& converter) {
  DisplayState& display = converter.display;
  if (converter.timeline.CurrentItem().video_disable || !converter.decoding.decoded_frame) {
    ShowBlack(display);
    return;
  }

  // With two views, the second shows the result while the main one shows the whole source with its
  // boxes. A single view shows the result.
  VideoView& resultView = display.second_view ? *display.second_view : *display.main_view;
  const Image* result = ProcessDecodedFrame(converter, resultView.size);
  // Nothing has been presented yet, so the views keep their last picture.
  if (result == nullptr) {
    LogWrite(LogError, "Failed to GeometricDoing\n");
    return;
  }
  if (display.second_view) {
    DrawBoxes(converter);
    VideoView_Present(*display.main_view, display.output_frame.view());
  }
  VideoView_Present(resultView, result->view());
}

// An exception that left the thread would end the process. Here it costs one frame: unwinding
// releases the locks, and the loop goes on.
void ServeRequest(TimeLineConverter& converter) try {
  RunState& run = converter.run;
  const std::lock_guard lock(run.worker_lock);
  // Checked again under the lock, because the command may have become Exit while this thread
  // waited for it. The frame is then left alone.
  if (!ChangeCommand(run, WorkerCommand::Render, WorkerCommand::Idle)) return;
  ShowCurrentFrame(converter);
  // Drops a request made during the render. If a render takes 100 ms and requests come every 40
  // ms, the two made meanwhile are discarded and the next one is served.
  ChangeCommand(run, WorkerCommand::Render, WorkerCommand::Idle);
} catch (const std::exception& error) {
  LogWrite(LogError, "A frame could not be shown: %s\n", error.what());
}

}  // namespace

void RequestRender(RunState& run) {
  ChangeCommand(run, WorkerCommand::Idle, WorkerCommand::Render);
}

void PreviewWorker(TimeLineConverter& converter) {
  for (WorkerCommand command; (command = converter.run.worker_command) != WorkerCommand::Exit;) {
    if (command == WorkerCommand::Render) {
      ServeRequest(converter);
    } else {
      // An idle worker therefore notices a request or the exit after about 10 ms.
      Sleep(kPollMs);
    }
  }
}

DWORD WINAPI PreviewThread(void* converter) {
  PreviewWorker(*static_cast<TimeLineConverter*>(converter));
  return 0;
}

}  // namespace morvane
