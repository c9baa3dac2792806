/*
 * Measures pictures and text through GDI+, which is started on first use, and scales sizes down
 * into a limit.
 */
#include "pictures.h"

#include <gdiplus.h>

#include <algorithm>
#include <cmath>

#include "console.h"

namespace cli {

// Uses the tighter of the two ratios for both sides: 400x100 within 100x50 gives 0.25, so 100x25.
// A very flat picture keeps at least one pixel each way. The sides of the size must not be 0,
// since they are divisors.
Size ShrinkToFit(Size size, Size limit) {
  const double scale =
      std::min({1.0, 1.0 * limit.width / size.width, 1.0 * limit.height / size.height});
  const auto scaled = [scale](int side) {
    return std::max(1, static_cast<int>(std::lround(side * scale)));
  };
  return {scaled(size.width), scaled(size.height)};
}

// A token other than 0 shows that GDI+ is already running, so repeated calls do nothing. It must
// run before any GDI+ object is made.
void StartGdiplus() {
  static ULONG_PTR token = 0;
  const Gdiplus::GdiplusStartupInput input;
  if (token == 0) Gdiplus::GdiplusStartup(&token, &input, nullptr);
}

Size PictureSize(const std::wstring& path) {
  StartGdiplus();
  Gdiplus::Image picture(path.c_str());
  // The constructor does not throw; a file that failed to load shows only in the status.
  if (picture.GetLastStatus() != Gdiplus::Ok) throw Failure{L"cannot load the picture " + path};
  return {static_cast<int>(picture.GetWidth()), static_cast<int>(picture.GetHeight())};
}

Size TextSize(const WatermarkInfo& watermark) {
  StartGdiplus();
  // Like Morvane, this falls back on the generic sans-serif family.
  const Gdiplus::FontFamily named(watermark.font_name);
  const Gdiplus::Font font(named.IsAvailable() ? &named : Gdiplus::FontFamily::GenericSansSerif(),
                           static_cast<float>(watermark.font_size), watermark.font_style);
  Gdiplus::RectF box;
  // The desktop window only lends a drawing surface to measure on; nothing is drawn.
  Gdiplus::Graphics(GetDesktopWindow())
      .MeasureString(watermark.text, -1, &font, Gdiplus::PointF(), &box);
  // The box starts out empty, so a failed measurement ends here as well as a text without extent.
  if (box.IsEmptyArea()) throw Failure{L"cannot draw that text"};
  return {static_cast<int>(std::ceil(box.Width)), static_cast<int>(std::ceil(box.Height))};
}

}  // namespace cli
