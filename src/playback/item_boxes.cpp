#include "playback/item_boxes.h"

#include <atomic>
#include <mutex>

#include "devices/view_editing.h"
#include "playback/playback_lock.h"
#include "session/item_geometry.h"

namespace morvane {
namespace {

void StoreCrop(MediaItem& item, const Box& box) {
  const Box crop = ClampBoxInImage(SourceSize(item), box);
  item.crop_x = crop.x;
  item.crop_y = crop.y;
  item.crop_width = crop.width;
  item.crop_height = crop.height;
}

Box EffectiveCropOf(const MediaItem& item) {
  return EffectiveCrop(SourceSize(item), CropRect(item));
}

void StoreWatermarkRect(MediaItem& item, const Box& box) {
  const Box rect = ClampBoxInBox(EffectiveCropOf(item), box);
  item.watermark.x = rect.x;
  item.watermark.y = rect.y;
  item.watermark.width = rect.width;
  item.watermark.height = rect.height;
}

// The flag is raised only after the rectangle is stored, so that the frame which consumes it sees
// the whole rectangle.
void Announce(TimeLineConverter& converter, MediaItem& item, BoxId which, Editor editor) {
  std::atomic_ref(item.watermark.change_flags) |= MorvaneGeometryChanged;
  if (converter.display.main_view) {
    const Box stored = which == BoxId::Crop ? CropRect(item) : WatermarkRect(item.watermark);
    VideoView_SetBox(*converter.display.main_view, which, stored);
  }
  if (editor == Editor::Mouse) {
    Notify(converter.host, MsgBoxChanged, converter.timeline.current_item);
  }
}

// A new crop pulls the watermark along, and does so in source pixels: by way of the view's, each
// step of a drag would round the watermark a little further up and left, and a little smaller.
void SetBox(MediaItem& item, BoxId which, const Box& box, TimeLineConverter& converter,
            Editor editor) {
  if (which == BoxId::Watermark) return SetItemWatermarkRect(item, box, converter, editor);
  SetItemCrop(item, box, converter, editor);
  const bool hasWatermark = editor == Editor::Mouse
                                ? VideoView_Boxes(*converter.display.main_view).watermarkBoxShown
                                : item.watermark.mode != MorvaneWatermarkNone;
  if (hasWatermark) SetItemWatermarkRect(item, WatermarkRect(item.watermark), converter, editor);
}

}  // namespace

void EnableBoxEditing(TimeLineConverter& converter) {
  VideoView& view = *converter.display.main_view;
  view.editing = true;
  view.onBoxEdited = [&converter](BoxId which, const Box& box) {
    if (const PlaybackLock playing(converter.run); playing) {
      SetBox(converter.timeline.CurrentItem(), which, box, converter, Editor::Mouse);
    }
  };
}

void SyncViewBoxes(TimeLineConverter& converter) {
  const UniqueVideoView& view = converter.display.main_view;
  if (!view || !view->editing) return;

  MediaItem& item = converter.timeline.CurrentItem();
  const bool hasPicture = !SourceSize(item).IsEmpty();
  const bool showsWatermark = hasPicture && HasWatermark(item.watermark);
  if (hasPicture) StoreCrop(item, CropRect(item));
  if (showsWatermark) StoreWatermarkRect(item, WatermarkRect(item.watermark));
  VideoView_ShowWatermarkBox(*view, showsWatermark);
  VideoView_SetBoxes(*view, EffectiveCropOf(item), WatermarkRect(item.watermark), SourceSize(item));
}

void SetItemCrop(MediaItem& item, const Box& box, TimeLineConverter& converter, Editor editor) {
  if (SourceSize(item).IsEmpty()) return;
  StoreCrop(item, box);
  Announce(converter, item, BoxId::Crop, editor);
}

void SetItemWatermarkRect(MediaItem& item, const Box& box, TimeLineConverter& converter,
                          Editor editor) {
  if (SourceSize(item).IsEmpty()) return;
  StoreWatermarkRect(item, box);
  Announce(converter, item, BoxId::Watermark, editor);
}

int SetBoxForHost(TimeLineConverter& converter, BoxId which, const Box& box) {
  const std::lock_guard lock(converter.run.main_lock);
  const Timeline& timeline = converter.timeline;
  // A conversion may be edited too, and its loop moves on without the lock.
  const int index = timeline.current_item;
  if (converter.run.stopped || timeline.items == nullptr || index >= timeline.item_count) {
    return MorvaneOk;
  }
  if (box.x < 0 || box.y < 0 || box.size().IsEmpty()) return MorvaneFailed;

  SetBox(timeline.items[index], which, box, converter, Editor::Host);
  return MorvaneOk;
}

}  // namespace morvane
