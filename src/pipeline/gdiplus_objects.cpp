/*
 * Wraps GDI+ calls in owners that release their objects, and draws pictures and text straight into
 * the memory of an image. MeasureText and Canvas::Write use the same layout, so a measured size
 * fits what is drawn later.
 */
#include "pipeline/gdiplus_objects.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <type_traits>

namespace morvane {
namespace {

constexpr int kUpToTerminator = -1;

// A layout rectangle without a size puts the text at the origin and never wraps it.
const Gdiplus::RectF kUnbounded;

void ReleaseScreen(HDC screen) { ReleaseDC(nullptr, screen); }
using UniqueScreen = std::unique_ptr<std::remove_pointer_t<HDC>, ReleaseWith<ReleaseScreen>>;

// Rounds up so that a partly covered pixel is kept: 12.1 gives 13. Negative extents and NaN give
// 0, and the cap keeps the cast within int.
int WholePixels(double extent) {
  return extent > 0 ? static_cast<int>(std::min<double>(std::ceil(extent), INT_MAX)) : 0;
}

}  // namespace

UniqueGdipImage LoadPicture(const wchar_t* path) {
  return Create<UniqueGdipImage>(gdip::GdipLoadImageFromFile, path);
}

Size SizeOf(const UniqueGdipImage& picture) {
  // These stay zero if a query fails, which gives an empty size.
  UINT width = 0, height = 0;
  gdip::GdipGetImageWidth(picture.get(), &width);
  gdip::GdipGetImageHeight(picture.get(), &height);
  return {WholePixels(width), WholePixels(height)};
}

// The bitmap borrows the target's pixels, so they must outlive the canvas. The members are
// initialised in the order of their declaration, and each initialiser here uses the ones before
// it.
Canvas::Canvas(ImageView target)
    : size_(target.size),
      bitmap_(Create<decltype(bitmap_)>(gdip::GdipCreateBitmapFromScan0, size_.width, size_.height,
                                        target.step(), PixelFormat32bppARGB, target.bytes())),
      graphics_(Create<UniqueGraphics>(gdip::GdipGetImageGraphicsContext, bitmap_.get())) {}

void Canvas::Fill(const UniqueGdipImage& picture) {
  gdip::GdipDrawImageRectI(graphics_.get(), picture.get(), 0, 0, size_.width, size_.height);
}

void Canvas::Write(const wchar_t* text, const UniqueFont& font, const UniqueBrush& brush) {
  gdip::GdipDrawString(graphics_.get(), text, kUpToTerminator, font.get(), &kUnbounded, nullptr,
                       brush.get());
}

Size MeasureText(const wchar_t* text, const UniqueFont& font) {
  // Declared before the graphics object, so the screen's context is released after it.
  const UniqueScreen screen(GetDC(nullptr));
  const auto graphics = Create<UniqueGraphics>(gdip::GdipCreateFromHDC, screen.get());
  Gdiplus::RectF bounds;
  gdip::GdipMeasureString(graphics.get(), text, kUpToTerminator, font.get(), &kUnbounded, nullptr,
                          &bounds, nullptr, nullptr);
  return {WholePixels(bounds.Width), WholePixels(bounds.Height)};
}

}  // namespace morvane
