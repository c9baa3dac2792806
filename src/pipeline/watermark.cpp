#include "pipeline/watermark.h"

#include "devices/view_editing.h"
#include "media/blend.h"
#include "media/resample.h"
#include "media/turn.h"
#include "pipeline/watermark_bitmap.h"
#include "session/item_geometry.h"

namespace morvane {
namespace {

// Only a missing picture path or text means none. A mode that draws nothing still has its place,
// which the editing view shows and the crop keeps.
bool HasPlace(const WatermarkInfo& watermark) {
  switch (watermark.mode) {
    case MorvaneWatermarkNone:
      return false;
    case MorvaneWatermarkImage:
      return watermark.image_path[0] != 0;
    case MorvaneWatermarkText:
      return watermark.text[0] != 0;
    default:
      return true;
  }
}

void DropWatermark(PipelineState& state) {
  state.watermark_bitmap.Release();
  state.turned_watermark.Release();
  state.overlay_bitmap.Release();
}

// Where a rectangle of the source ends up in the output.
Box PlaceInOutput(const Box& rect, const Box& crop, const Orientation& clip, const Box& fit) {
  const Box turned = MapRectThroughTurn(crop.size(), RelativeTo(crop.origin(), rect), clip);
  return ClampBoxInBox(fit, ScaleBox(clip.Turned(crop.size()), turned, fit));
}

void PrepareForOutput(PipelineState& state, const Box& place, const Orientation& clip,
                      const Orientation& own) {
  Image& turned = state.turned_watermark;
  if (!MakeResizedCopy(turned, state.watermark_resize_buffer, state.watermark_bitmap.view(),
                       clip.Turned(place.size()))) {
    return;
  }
  TurnAndFlip(turned, clip);
  TurnAndFlip(turned, own);
  // The watermark's own turn is about its centre.
  state.watermark_place = {place.x + place.width / 2 - turned.size().width / 2,
                           place.y + place.height / 2 - turned.size().height / 2};
}

// The editing view shows the source frame, so its copy is neither turned nor flipped.
void PrepareForView(PipelineState& state, const ViewBox& box) {
  state.overlay_place = {box.x, box.y};
  MakeResizedCopy(state.overlay_bitmap, state.overlay_bitmap_aligned, state.watermark_bitmap.view(),
                  {box.w, box.h});
}

void RebuildWatermark(PipelineState& state, const MediaItem& item, const Box& crop,
                      VideoView* editingView) {
  const WatermarkInfo& watermark = item.watermark;
  Box rect = WatermarkRect(watermark);
  if (editingView != nullptr) {
    rect = ClampBoxInBox(crop, rect);
    VideoView_SetBox(*editingView, BoxId::Watermark, rect);
    VideoView_ShowWatermarkBox(*editingView, true);
  }

  const bool stale = (watermark.change_flags & MorvaneContentChanged) || !state.watermark_bitmap;
  if (stale && !RenderWatermark(watermark, state.watermark_bitmap)) {
    DropWatermark(state);
    return;
  }

  const Orientation clip = OrientationOf(item);
  state.last_orientation = clip;
  PrepareForOutput(state, PlaceInOutput(rect, crop, clip, state.fit_rect), clip,
                   OrientationOf(watermark));
  if (editingView != nullptr) PrepareForView(state, VideoView_Boxes(*editingView).watermarkBox);
}

}  // namespace

void ApplyWatermark(TimeLineConverter& converter, const MediaItem& snapshot, const Box& crop) {
  PipelineState& state = converter.pipeline;
  VideoView* editingView =
      converter.display.second_view ? converter.display.main_view.get() : nullptr;

  if (!HasPlace(snapshot.watermark)) {
    DropWatermark(state);
    if (editingView != nullptr) VideoView_ShowWatermarkBox(*editingView, false);
    return;
  }

  const bool changed =
      (snapshot.watermark.change_flags & (MorvaneGeometryChanged | MorvaneContentChanged)) ||
      OrientationOf(snapshot) != state.last_orientation;
  if (changed || !state.turned_watermark) {
    RebuildWatermark(state, snapshot, crop, editingView);
  } else if (editingView != nullptr && !state.overlay_bitmap) {
    // A copy that could not be made is tried again on every frame, as the output's is.
    PrepareForView(state, VideoView_Boxes(*editingView).watermarkBox);
  }
  AlphaBlend(state.turned_watermark.view(), state.fitted_frame.view(), state.watermark_place);
}

}  // namespace morvane
