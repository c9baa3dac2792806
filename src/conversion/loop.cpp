#include "conversion/loop.h"

#include <exception>

#include "conversion/output.h"
#include "conversion/settings.h"
#include "conversion/sources.h"
#include "hosts/slot_count.h"
#include "platform/log.h"

namespace morvane {
namespace {

// The host must hear of the end whatever happens on the way there.
void StopOnException(TimeLineConverter& converter, const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& error) {
    LogWrite(LogError, "The conversion failed: %s\n", error.what());
    StopWithFailure(converter, MorvaneFailed);
  }
}

// The converter is left ready for another job before the callback runs and is not touched after it.
void TellHost(TimeLineConverter& converter, bool offersThreadCallback) {
  const std::shared_ptr<ConversionJob> job = LatestConversion(converter.run);
  const HWND notifyWindow = converter.host.notify_window;
  const MorvaneEndCallback callback = converter.host.end_callback;
  const MorvaneThreadEndCallback threadCallback = converter.host.thread_end_callback;
  converter.run.stopped = true;

  if (callback != nullptr) {
    const int currentItem = converter.timeline.current_item;
    // So the callback may wait for another of the host's threads to start the next job.
    job->left_converter = true;
    callback(currentItem);
  } else if (threadCallback != nullptr && offersThreadCallback) {
    threadCallback(&converter);
  }
  job->worker_finished = true;
  if (notifyWindow != nullptr) PostMessageW(notifyWindow, MsgConversionFinished, 0, 0);
}

}  // namespace

bool HasRoundsLeft(const TimeLineConverter& converter) {
  return converter.timeline.current_time < converter.timeline.duration && !converter.run.stopped;
}

void AdvanceTime(TimeLineConverter& converter) {
  Timeline& timeline = converter.timeline;
  ++timeline.frame_number;
  timeline.current_time =
      TimeOfPeriods(timeline.frame_number, RoundDuration(*converter.conversion.params));
}

void NoteFailure(TimeLineConverter& converter, int code) {
  // An unfinished file is worse news than anything that is wrong inside it.
  if (converter.conversion.result != ErrEncoderStart) converter.conversion.result = code;
}

void StopWithFailure(TimeLineConverter& converter, int code) {
  NoteFailure(converter, code);
  converter.run.stopped = true;
}

int RunToEnd(TimeLineConverter& converter, const std::function<void()>& rounds) {
  StopOnException(converter, rounds);
  CloseSource(converter, converter.decoding.background_session);
  CloseSource(converter, converter.decoding.clip_session);
  StopOnException(converter, [&] { CloseOutput(converter); });

  const int result = converter.run.abort_flag ? MorvaneOk : converter.conversion.result;
  const bool isList = !converter.conversion.image_mode;
  if (isList) ReleaseRingSlotCountLatch();
  // A list that was stopped keeps its current item, which is what the callback is given.
  if (!isList || !converter.run.stopped) TimeLineConverter_Reset(converter);
  TellHost(converter, /*offersThreadCallback=*/isList);
  return result;
}

}  // namespace morvane
