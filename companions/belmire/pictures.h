// The pictures of a file: which one is shown when, and how it becomes BGRA.
#pragma once

#include <cstdint>
#include <string>

#include "belmire/track.h"
#include "hosts/wait.h"

namespace morvane {

class Pictures {
 public:
  Pictures(const std::wstring& path, std::int64_t from);

  // Moves on to the picture for an output frame that begins at `time` and lasts `period`; past the
  // end that is the last one. Returns whether it differs from the one before.
  bool AdvanceTo(std::int64_t time, std::int64_t period, const StopFlag& stop);

  bool IsLast() const { return next_ == nullptr; }

  // Writes the current picture as packed rows, stretched to a size that is the same in every call.
  void Render(std::uint8_t* pixels, int width, int height);

 private:
  Track track_;
  UniqueFrame current_;
  UniqueFrame next_;

  PictureFormat scalerInput_;
  UniqueScaler scaler_;
  UniqueFrame padded_;
};

}  // namespace morvane
