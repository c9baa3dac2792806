#include "pipeline/sequence_image.h"

#include <cstdlib>

#include "pipeline/gdiplus_objects.h"
#include "platform/log.h"
#include "platform/module.h"

namespace morvane {

int LoadSequenceImage(const std::string& path, ImageView frame) {
  StartGdiplus();
  wchar_t widePath[MAX_PATH];
  // A name that fills the buffer has no terminator, and one that cannot be converted gives
  // SIZE_MAX.
  const bool named = std::mbstowcs(widePath, path.c_str(), MAX_PATH) < MAX_PATH;
  const UniqueGdipImage picture = named ? LoadPicture(widePath) : nullptr;
  if (!picture) {
    LogWrite(LogError, "Faild to load file: %s \n", path.c_str());
    return -1;
  }
  Canvas(frame).Fill(picture);
  return 0;
}

}  // namespace morvane
