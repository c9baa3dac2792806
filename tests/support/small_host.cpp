// The least of applications, for tests that need one to kill or to move away from its hosts. It
// probes and converts the records in two files, and exits with the first result that is not 0.
#include <morvane/morvane.h>

#include "support/scripts.h"

int wmain(int, wchar_t** arguments) {
  MediaItem item = scripted::ReadRecords<MediaItem>(arguments[1]).at(0);
  CodecParameter params = scripted::ReadRecords<CodecParameter>(arguments[2]).at(0);
  MediaInfo* info = nullptr;
  if (const int result = Morvane_GetMediaInfo2(item.path, nullptr, &info, 0)) return result;
  return Morvane_ConvertOnCurThread(Morvane_CreateConverterObj(), &item, 1, &params, nullptr, 0, 0,
                                    nullptr);
}
