// The decoder sessions of a conversion: the current clip's, and that of a sound track.
#pragma once

#include <cstdint>

#include "session/converter.h"

namespace morvane {

// Opens the current item as the clip session.
void OpenClip(TimeLineConverter& converter);

// Ends the session in `slot`, if any. One whose decoder host failed has given black and silence, so
// it is logged and spoils the conversion's result.
void CloseSource(TimeLineConverter& converter, UniqueSession& slot);

// Sound that runs beside the pictures: a list's background, or the track of a picture sequence.
class SoundTrack {
 public:
  // Opens `item` in `slot`.
  SoundTrack(TimeLineConverter& converter, MediaItem& item, UniqueSession& slot);

  // Starts the track again once the current time has passed its end. Returns whether it did.
  bool RestartWhenOver();

 private:
  void OpenPass(std::int64_t start);

  TimeLineConverter& converter_;
  MediaItem& item_;
  UniqueSession& slot_;
  std::int64_t length_;
};

}  // namespace morvane
