/*
 * Turns a decoded frame into an output frame, with the converter's pipeline state holding the
 * intermediate pictures. Cropping, rotating and fitting each feed the next step, and the later
 * steps draw in place on the fitted frame. The settings come from a snapshot taken at the start,
 * except that ApplyEffects reads the converter's current item itself.
 */
#include "pipeline/geometric_doing.h"

#include <atomic>

#include "media/blend.h"
#include "media/resample.h"
#include "media/timeline.h"
#include "pipeline/effects.h"
#include "pipeline/rotation.h"
#include "pipeline/watermark.h"
#include "platform/log.h"
#include "session/item_geometry.h"

namespace morvane {
namespace {

// The host may edit a playing item at any time. Taking the flags first means that an edit which
// the copy misses still has its flag set for the next frame.
MediaItem TakeSnapshot(MediaItem& item) {
  // Reading and clearing is one atomic step. With a separate load and store, a flag set between
  // them would be lost.
  const std::uint32_t changes = std::atomic_ref(item.watermark.change_flags).exchange(0);
  MediaItem snapshot = item;
  snapshot.watermark.change_flags = changes;
  return snapshot;
}

// The result views either the picture passed in or the state's rotated frame, so it lasts only as
// long as that one. A failed rotation is logged and the frame goes on unturned.
ConstImageView Rotated(PipelineState& state, ConstImageView picture, int angle) {
  if (angle <= 0) return picture;
  if (RotateFreeAngle(state.rotated_frame, picture, angle)) return state.rotated_frame.view();
  LogWrite(LogError, "Failed to rotate.\n");
  return picture;
}

void FitOnBlack(PipelineState& state, ConstImageView picture, int aspectMode) {
  const ImageView output = state.fitted_frame.view();
  // Kept in the state because the watermark step places its picture by this rectangle.
  state.fit_rect = ComputeFitRect(output.size, picture.size, aspectMode);
  if (ResizeInto(output.Part(state.fit_rect), picture, state.output_resize_buffer) == PixStatusOk) {
    // The resized picture covers the rectangle, so only the border needs clearing.
    ClearAround(output, state.fit_rect);
  } else {
    ClearImage(output);
  }
}

VideoFade CurrentFade(const TimeLineConverter& converter, const MediaItem& item) {
  const std::int64_t now = converter.timeline.current_time;
  return {.elapsed = SaturatingSubtract(now, converter.timeline.item_timeline_start),
          .remaining = SaturatingSubtract(converter.decoding.clip_session->timeline_end, now),
          .fadeIn = item.video_fade_in,
          .fadeOut = item.video_fade_out};
}

}  // namespace

const Image* GeometricDoing(MediaItem& item, TimeLineConverter& converter, Size outputSize,
                            ConstImageView frame) {
  const MediaItem snapshot = TakeSnapshot(item);
  if (frame.size.IsEmpty()) return nullptr;

  PipelineState& state = converter.pipeline;
  if (!state.fitted_frame.Allocate(outputSize)) {
    LogWrite(LogError, "Failed to stretch.\n");
    return nullptr;
  }
  const ImageView output = state.fitted_frame.view();

  // Cropping copies nothing: the next step reads the frame's own rows.
  const Box crop = EffectiveCrop(frame.size, CropRect(snapshot));
  // This must come before the watermark, which needs the new fit rectangle. The effects run before
  // it too and so leave it unaltered, while the fade comes last and covers it as well.
  FitOnBlack(state, Rotated(state, frame.Part(crop), snapshot.rotate_angle), snapshot.aspect_mode);
  ApplyEffects(converter, output);
  ApplyWatermark(converter, snapshot, crop);
  ApplyVideoFade(output, CurrentFade(converter, snapshot));
  return &state.fitted_frame;
}

}  // namespace morvane
