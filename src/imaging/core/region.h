// What every operation asks of a region of interest.
#pragma once

#include "imaging/imaging.h"

namespace pix {

constexpr bool IsValidRegion(PixRect region) {
  return region.x >= 0 && region.y >= 0 && region.width > 0 && region.height > 0;
}

}  // namespace pix
