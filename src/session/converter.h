// TimeLineConverter: the object of one conversion or playback, and the owner of all that it uses.
#pragma once

#include <array>
#include <atomic>
#include <memory>

#include "morvane/morvane.h"
#include "opalith/opalith.h"
#include "session/conversion_state.h"
#include "session/display_state.h"
#include "session/pipeline_state.h"
#include "session/run_state.h"
#include "session/timeline.h"

namespace morvane {

// On the parent window, while a playback is paused.
constexpr UINT_PTR TimerPausedRepaint = 1001;

// How a session reaches the host application. A reset keeps all but the parent window.
struct HostBindings {
  HWND parent_window = nullptr;
  std::atomic<HWND> notify_window = nullptr;
  std::atomic<MorvaneEndCallback> end_callback = nullptr;
  std::atomic<MorvaneThreadEndCallback> thread_end_callback = nullptr;
  MorvaneReadDataFunction read_crop_data_fn = nullptr;
  MorvaneReadDataFunction read_watermark_data_fn = nullptr;
};

// Posts one of the Msg... messages, if the host has asked for them.
inline void Notify(const HostBindings& host, UINT message, LPARAM detail = 0) {
  if (const HWND window = host.notify_window) PostMessageW(window, message, 0, detail);
}

using UniqueEffect = std::unique_ptr<OpalithInstance, ReleaseWith<Opalith_Destory>>;

// Slots 0 and 5 stay empty.
enum EffectSlot { kFlipBothSlot = 1, kFlipHorizontalSlot, kFlipVerticalSlot, kColorAdjustSlot };

struct TimeLineConverter {
  std::array<UniqueEffect, 6> effect_instances;  // kept until the converter is destroyed
  HostBindings host;
  RunState run;
  Timeline timeline;
  Decoding decoding;
  PipelineState pipeline;
  ConversionState conversion;
  DisplayState display;
};

// What the exports without a converter argument act on. One that is replaced stays allocated, so a
// thread that has read the pointer can always use it.
inline std::atomic<TimeLineConverter*> CurrentConverter = nullptr;

// A new, idle converter, or null.
TimeLineConverter* TimeLineConverter_Construct();

// Ends the session and releases what it acquired. A conversion that is running on another thread
// is aborted first.
void TimeLineConverter_Reset(TimeLineConverter& converter);

// Resets and frees.
void TimeLineConverter_Destroy(TimeLineConverter* converter);

// Ends a playback, or stops a conversion and waits for its end. Returns MorvaneOk.
int AbortConverter(TimeLineConverter& converter);

}  // namespace morvane
