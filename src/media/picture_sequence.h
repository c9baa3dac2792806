// Which picture of a numbered sequence an output frame shows, and the name of its file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "media/timeline.h"

namespace morvane {

// A printf-style file name pattern from the host. The pattern itself never reaches printf.
class PicturePattern {
 public:
  // Accepts "%%" and at most one integer conversion (d, i, u, o, x or X) with flags and a width.
  static std::optional<PicturePattern> Parse(std::string_view pattern);

  std::string NameOf(int index) const;

 private:
  std::string prefix_;
  std::string conversion_;  // Empty when every picture has the same name.
  std::string suffix_;
};

struct PictureSequence {
  Seconds perPicture;  // A denominator of 0 shows the first picture for ever.
  int firstIndex = 0;
  int count = 0;  // At least 1 when `loops`.
  bool loops = false;

  // Unless the sequence loops, the numbers run on past its last picture.
  int IndexAt(int frame, Seconds frameDuration) const;
};

}  // namespace morvane
