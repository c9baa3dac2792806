/*
 * Draws a watermark's picture or text into a bitmap of just its size, then applies the opacity to
 * the result. The drawing functions return nothing: RenderWatermark empties the bitmap first and
 * takes one that is still empty afterwards as the failure.
 */
#include "pipeline/watermark_bitmap.h"

#include <iterator>

#include "media/blend.h"
#include "pipeline/gdiplus_objects.h"
#include "platform/log.h"
#include "platform/module.h"
#include "platform/text.h"

namespace morvane {
namespace {

void RenderPicture(const WatermarkInfo& watermark, Image& bitmap) {
  const auto& path = watermark.image_path;
  const UniqueGdipImage picture = FixedText(path) ? LoadPicture(path) : nullptr;
  if (!picture) {
    // The precision stops the output at the end of the array, which need not hold a terminator.
    LogWrite(LogError, "Faild to load file:%.*ls\n", static_cast<int>(std::size(path)), path);
    return;
  }
  if (bitmap.Allocate(SizeOf(picture))) Canvas(bitmap.view()).Fill(picture);
}

// Kept for the life of the process, as GDI+ itself is.
Gdiplus::GpFontFamily* GenericFamily() {
  // Made on the first call only. Giving up the ownership keeps a destructor from releasing it at
  // exit.
  static Gdiplus::GpFontFamily* const family =
      Create<UniqueFontFamily>(gdip::GdipGetGenericFontFamilySansSerif).release();
  return family;
}

UniqueFont FontOf(const WatermarkInfo& watermark) {
  const auto inFamily = [&](Gdiplus::GpFontFamily* family) {
    return Create<UniqueFont>(gdip::GdipCreateFont, family, static_cast<float>(watermark.font_size),
                              watermark.font_style, Gdiplus::UnitPoint);
  };
  if (FixedText(watermark.font_name)) {
    const auto named =
        Create<UniqueFontFamily>(gdip::GdipCreateFontFamilyFromName, watermark.font_name, nullptr);
    // An unknown family name gives a null family, from which no font can be made, so the text
    // falls back to the generic sans serif.
    if (UniqueFont font = inFamily(named.get())) return font;
  }
  return inFamily(GenericFamily());
}

void RenderText(const WatermarkInfo& watermark, Image& bitmap) {
  if (!FixedText(watermark.text)) return;
  const UniqueFont font = FontOf(watermark);
  const auto brush = Create<UniqueBrush>(gdip::GdipCreateSolidFill, watermark.text_color);
  // The font that is measured also does the writing, so the bitmap has room for the text.
  if (bitmap.Allocate(MeasureText(watermark.text, font))) {
    Canvas(bitmap.view()).Write(watermark.text, font, brush);
  }
}

}  // namespace

bool RenderWatermark(const WatermarkInfo& watermark, Image& bitmap) {
  bitmap.Release();
  // GDI+ must be running before the first of its objects is made.
  StartGdiplus();
  if (watermark.mode == MorvaneWatermarkImage) RenderPicture(watermark, bitmap);
  if (watermark.mode == MorvaneWatermarkText) RenderText(watermark, bitmap);
  if (!bitmap) return false;
  ApplyOpacity(bitmap.view(), watermark.opacity);
  return true;
}

}  // namespace morvane
