/*
 * Carries the decoded frame through crop, turn, effects and watermark into one picture that the
 * converter owns, then hands it out as it is, as RGBA or as a BMP file. Each capture overwrites
 * that same picture. The two wrappers therefore hold the main lock from before the capture until
 * they have finished with the bytes.
 */
#include "playback/capture.h"

#include <mutex>
#include <utility>

#include "media/blend.h"
#include "media/resample.h"
#include "media/turn.h"
#include "pipeline/bmp_file.h"
#include "pipeline/effects.h"
#include "playback/playback_lock.h"
#include "session/item_geometry.h"

namespace morvane {
namespace {

// Only a frame that is captured whole keeps an odd side.
Box CapturedPart(Size source, const MediaItem& item) {
  const Box crop = EffectiveCrop(source, CropRect(item));
  if (crop.size() == source) return crop;
  // Integer division drops the odd pixel, so 641 by 481 becomes 640 by 480. A side of 1 becomes 0,
  // which leaves no picture.
  return {crop.x, crop.y, crop.width / 2 * 2, crop.height / 2 * 2};
}

// Uses the bitmap that the pipeline has rendered, if there is one yet.
void AddWatermark(TimeLineConverter& converter, const MediaItem& item, const Box& crop) {
  const Image& bitmap = converter.pipeline.watermark_bitmap;
  if (!bitmap || !HasWatermark(item.watermark)) return;

  DisplayState& display = converter.display;
  // The rectangle is kept in source pixels. With the crop at (100, 50), a watermark at (120, 80)
  // lands at (20, 30).
  const Box rect = RelativeTo(crop.origin(), WatermarkRect(item.watermark));
  Image& watermark = display.capture_scratch;
  if (!MakeResizedCopy(watermark, display.capture_aligned, bitmap.view(), rect.size())) return;
  const Orientation orientation = OrientationOf(item);
  TurnAndFlip(watermark, orientation);
  // The frame is already turned here, so the place is mapped from the crop's size before the turn.
  AlphaBlend(watermark.view(), display.capture_frame.view(),
             MapRectThroughTurn(crop.size(), rect, orientation).origin());
}

}  // namespace

Image* CaptureCurrentFrame(TimeLineConverter& converter) {
  const PlaybackLock playing(converter.run);
  if (!playing || !converter.decoding.decoded_frame) return nullptr;
  // Keeps the preview worker from rendering meanwhile. The main lock is taken first, as in a seek.
  const std::lock_guard rendering(converter.run.worker_lock);

  const MediaItem& item = converter.timeline.CurrentItem();
  const ConstImageView frame = converter.decoding.decoded_frame.view();
  const Box crop = CapturedPart(frame.size, item);
  Image& picture = converter.display.capture_frame;
  if (!picture.Allocate(crop.size())) return nullptr;

  CopyImage(frame.Part(crop), picture.view());
  if (!TurnImage(picture, item.rotate_angle)) return nullptr;
  ApplyEffects(converter, picture.view());
  AddWatermark(converter, item, crop);
  return &picture;
}

std::optional<ImageView> CaptureAsRgba(TimeLineConverter& converter) {
  // The lock is recursive, so the capture below can take it again.
  const PlaybackLock keepsPicture(converter.run);
  Image* picture = CaptureCurrentFrame(converter);
  if (picture == nullptr) return std::nullopt;
  std::uint8_t* bytes = picture->bytes();
  for (int i = 0, end = picture->byteCount(); i < end; i += kBytesPerPixel) {
    // Swaps blue and red in place, so the converter's own picture stays in this order until the
    // next capture.
    std::swap(bytes[i], bytes[i + 2]);
  }
  return picture->view();
}

bool CaptureToBmpFile(TimeLineConverter& converter, const wchar_t* path) {
  const PlaybackLock keepsPicture(converter.run);
  const Image* picture = CaptureCurrentFrame(converter);
  return picture != nullptr && WriteBmpFile(path, *picture);
}

}  // namespace morvane
