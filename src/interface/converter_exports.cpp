// The exports that create, end and observe converters.
#include "interface/export_support.h"

using namespace morvane;

TimeLineConverter* Morvane_CreateConverterObj() { return TimeLineConverter_Construct(); }

void Morvane_DestoryObj(TimeLineConverter* converter) {
  Guarded([&] { TimeLineConverter_Destroy(converter); });
}

void Morvane_Destory() { ResetCurrentConverter(); }

void Morvane_SetMsgHWND(HWND notifyWindow) {
  if (TimeLineConverter* converter = CurrentConverter) converter->host.notify_window = notifyWindow;
}

int64_t Morvane_GetObjCurrentTime(TimeLineConverter* converter) {
  return converter != nullptr ? converter->timeline.current_time.load() : -1;
}

int64_t Morvane_GetObjDuration(TimeLineConverter* converter) {
  return converter != nullptr ? converter->timeline.duration.load() : -1;
}

int64_t Morvane_GetCurrentTime() { return Morvane_GetObjCurrentTime(CurrentConverter); }

int64_t Morvane_GetDuration() { return Morvane_GetObjDuration(CurrentConverter); }

int Morvane_AbortObj(TimeLineConverter* converter) {
  return WithConverter(converter, AbortConverter);
}

int Morvane_Abort() { return Morvane_AbortObj(CurrentConverter); }
