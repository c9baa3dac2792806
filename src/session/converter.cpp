#include "session/converter.h"

#include <mutex>
#include <new>

namespace morvane {
namespace {

// The worker finishes the frame that it is rendering. Nothing replaces the command to exit.
void StopWorker(RunState& run) {
  run.worker_command = WorkerCommand::Exit;
  if (run.worker_thread) WaitForSingleObject(run.worker_thread.get(), INFINITE);
  run.worker_thread.reset();
}

void ForgetParentWindow(TimeLineConverter& converter) {
  // Only a playback sets the timer; otherwise one with this id would be the host's own.
  if (converter.run.open_mode == OpenMode::Playback && converter.host.parent_window != nullptr) {
    KillTimer(converter.host.parent_window, TimerPausedRepaint);
  }
  converter.host.parent_window = nullptr;
}

void ResetTimeline(Timeline& timeline) {
  timeline.current_time = 0;
  timeline.frame_number = 0;
  timeline.items = nullptr;
  timeline.item_copy = std::vector<MediaItem>();
  timeline.item_count = 0;
  timeline.current_item = 0;
  timeline.background_item = nullptr;
}

}  // namespace

TimeLineConverter* TimeLineConverter_Construct() {
  auto* converter = new (std::nothrow) TimeLineConverter;
  if (converter == nullptr) return nullptr;
  auto& effects = converter->effect_instances;
  effects[kFlipBothSlot].reset(Opalith_NewInstance(EffectFlipBoth));
  effects[kFlipHorizontalSlot].reset(Opalith_NewInstance(EffectFlipHorizontal));
  effects[kFlipVerticalSlot].reset(Opalith_NewInstance(EffectFlipVertical));
  effects[kColorAdjustSlot].reset(Opalith_NewInstance(EffectColorAdjust));
  return converter;
}

void TimeLineConverter_Reset(TimeLineConverter& converter) {
  StopConversion(converter.run);
  // A tick that is waiting for its decoder holds the lock that this needs, and the host may end
  // the playback from another thread.
  if (converter.run.open_mode == OpenMode::Playback) converter.run.abort_flag = true;
  // Whoever gets this lock next finds either a whole playback or none.
  const std::lock_guard lock(converter.run.main_lock);
  converter.run.locks_ready = false;
  StopWorker(converter.run);
  ForgetParentWindow(converter);
  converter.display = {};
  converter.decoding = {};
  converter.pipeline = {};
  converter.conversion = {};
  ResetTimeline(converter.timeline);
}

void TimeLineConverter_Destroy(TimeLineConverter* converter) {
  if (converter != nullptr) TimeLineConverter_Reset(*converter);
  delete converter;
}

int AbortConverter(TimeLineConverter& converter) {
  if (converter.run.open_mode != OpenMode::Playback) {
    AbortConversion(converter.run);
  } else if (!converter.run.stopped.exchange(true)) {
    TimeLineConverter_Reset(converter);
  }
  return MorvaneOk;
}

}  // namespace morvane
