#include "session/converter.h"

#include <mutex>
#include <new>

namespace morvane {
namespace {

void StopWorker(RunState& run) {
  // Taking a lock once lets a thread that is inside it finish its step.
  if (run.locks_ready) {
    { const std::lock_guard lock(run.main_lock); }
    const std::lock_guard lock(run.worker_lock);
    run.worker_command = WorkerCommand::Exit;
  }
  if (run.worker_thread && GetThreadId(run.worker_thread.get()) != GetCurrentThreadId()) {
    constexpr DWORD kStepMs = 100;
    do {
      run.worker_command = WorkerCommand::Exit;
    } while (WaitForSingleObject(run.worker_thread.get(), kStepMs) == WAIT_TIMEOUT);
  }
  run.worker_thread.reset();
  if (run.locks_ready) {
    const std::lock_guard lock(run.frame_lock);
    run.locks_ready = false;
  }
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
  if (converter.run.open_mode == OpenMode::Conversion) {
    StopConversion(converter.run);
  } else if (!converter.run.stopped.exchange(true)) {
    TimeLineConverter_Reset(converter);
  }
  return MorvaneOk;
}

}  // namespace morvane
