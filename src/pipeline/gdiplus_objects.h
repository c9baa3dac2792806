// Owners of GDI+ objects, and drawing with GDI+ into the module's own pictures.
#pragma once

#include <objidl.h>
#include <windows.h>
// The GDI+ header relies on the declarations above.
#include <gdiplus.h>

#include <memory>

#include "media/image.h"
#include "platform/resources.h"

namespace morvane {

namespace gdip = Gdiplus::DllExports;

using UniqueGdipImage = std::unique_ptr<Gdiplus::GpImage, ReleaseWith<gdip::GdipDisposeImage>>;
using UniqueGraphics = std::unique_ptr<Gdiplus::GpGraphics, ReleaseWith<gdip::GdipDeleteGraphics>>;
using UniqueBrush = std::unique_ptr<Gdiplus::GpSolidFill, ReleaseWith<gdip::GdipDeleteBrush>>;
using UniqueFont = std::unique_ptr<Gdiplus::GpFont, ReleaseWith<gdip::GdipDeleteFont>>;
using UniqueFontFamily =
    std::unique_ptr<Gdiplus::GpFontFamily, ReleaseWith<gdip::GdipDeleteFontFamily>>;

// Calls a function whose last parameter receives a new object. Null when it fails.
template <class Owner>
Owner Create(auto function, auto... arguments) {
  typename Owner::pointer object = nullptr;
  const Gdiplus::GpStatus status = function(arguments..., &object);
  Owner owner(object);
  if (status != Gdiplus::Ok) owner.reset();
  return owner;
}

// Null when the file cannot be read or decoded.
UniqueGdipImage LoadPicture(const wchar_t* path);

Size SizeOf(const UniqueGdipImage& picture);

// Draws over what the target holds. Drawing on a canvas that could not be made does nothing.
class Canvas {
 public:
  explicit Canvas(ImageView target);

  // Stretches a picture over the whole target, whatever resolution its file claims.
  void Fill(const UniqueGdipImage& picture);

  void Write(const wchar_t* text, const UniqueFont& font, const UniqueBrush& brush);

 private:
  Size size_;
  std::unique_ptr<Gdiplus::GpBitmap, ReleaseWith<gdip::GdipDisposeImage>> bitmap_;
  UniqueGraphics graphics_;
};

// The whole pixels that Canvas::Write needs for a text. Empty when it cannot be measured.
Size MeasureText(const wchar_t* text, const UniqueFont& font);

}  // namespace morvane
