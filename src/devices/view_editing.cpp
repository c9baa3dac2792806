/*
 * Keeps the crop and watermark boxes of a view and lets the mouse select, move and resize them. A
 * press records the active box, the region hit and the limits; each move derives a new box from
 * that record; the release may change which box is active. Every change goes through source pixels
 * and back, so the box on screen matches the one reported. The boxes and the drag are shared
 * between threads under boxLock, which is let go before the mouse capture changes or onBoxEdited
 * is called.
 */
#include "devices/view_editing.h"

#include <mutex>

#include "platform/log.h"

namespace morvane {
namespace {

// No drag makes a box smaller, so that its handles stay apart.
constexpr Size kSmallestBox = {20, 20};

// Anything but Watermark, None included, gives the crop box.
ViewBox& BoxOf(ViewBoxes& boxes, BoxId which) {
  return which == BoxId::Watermark ? boxes.watermarkBox : boxes.cropBox;
}

// The system loads each of these once per process and keeps it.
HCURSOR CursorFor(HitRegion region) {
  using enum HitRegion;
  switch (region) {
    case TopLeft:
    case BottomRight:
      return LoadCursorW(nullptr, IDC_SIZENWSE);
    case TopRight:
    case BottomLeft:
      return LoadCursorW(nullptr, IDC_SIZENESW);
    case Top:
    case Bottom:
      return LoadCursorW(nullptr, IDC_SIZENS);
    case Left:
    case Right:
      return LoadCursorW(nullptr, IDC_SIZEWE);
    case Inside:
      return LoadCursorW(nullptr, IDC_HAND);
    default:
      return LoadCursorW(nullptr, IDC_ARROW);
  }
}

HitRegion Hover(VideoView& view, Point pointer) {
  const std::lock_guard lock(view.boxLock);
  view.drag.hoverRegion = HitTestBox(BoxOf(view.boxes, view.boxes.activeBox), pointer);
  return view.drag.hoverRegion;
}

// The watermark stays inside the crop, and the crop inside the view and no smaller than the
// watermark.
DragLimits LimitsOfActiveBox(const ViewBoxes& boxes, Size view) {
  const ViewBox& watermark = boxes.watermarkBox;
  if (boxes.activeBox == BoxId::Watermark) return LimitsFor(watermark, boxes.cropBox, kSmallestBox);
  // While the watermark box is hidden, it does not hold the crop box back.
  const Size least = boxes.watermarkBoxShown ? Size{watermark.w, watermark.h} : kSmallestBox;
  // In a view of 640 by 480 the bounds are {0, 0, 639, 479}.
  return LimitsFor(boxes.cropBox, {0, 0, view.width - 1, view.height - 1}, least);
}

// Only the window's thread can do this. When another cancels a drag, the button's release does it.
void LetGoOfMouse(const VideoView& view) {
  if (GetCapture() == view.window) ReleaseCapture();
}

}  // namespace

ViewBoxes VideoView_Boxes(const VideoView& view) {
  const std::lock_guard lock(view.boxLock);
  return view.boxes;
}

void VideoView_SetBoxes(VideoView& view, const Box& crop, const Box& watermark, Size source) {
  const std::lock_guard lock(view.boxLock);
  // Stored even when empty, which makes VideoView_SetBox and VideoView_CommitBox refuse until a
  // real size is set.
  view.boxes.source = source;
  if (source.IsEmpty()) return;
  view.boxes.cropBox = ToViewBox(crop, source, view.size);
  view.boxes.watermarkBox = ToViewBox(watermark, source, view.size);
}

void VideoView_SetBox(VideoView& view, BoxId which, const Box& box) {
  const std::lock_guard lock(view.boxLock);
  if (view.boxes.source.IsEmpty()) {
    LogWrite(LogError, "Video render window size is not null.");
    return;
  }
  BoxOf(view.boxes, which) = ToViewBox(box, view.boxes.source, view.size);
}

void VideoView_ShowWatermarkBox(VideoView& view, bool shown) {
  {
    const std::lock_guard lock(view.boxLock);
    view.boxes.watermarkBoxShown = shown;
  }
  if (!shown) VideoView_CancelDrag(view);
}

void VideoView_CancelDrag(VideoView& view) {
  {
    const std::lock_guard lock(view.boxLock);
    // With the crop box active there is nothing to cancel, and a drag of it goes on.
    if (view.boxes.activeBox != BoxId::Watermark) return;
    view.boxes.activeBox = BoxId::Crop;
    view.drag = {};
  }
  // Releasing the capture sends WM_CAPTURECHANGED at once, and its handler takes boxLock itself.
  LetGoOfMouse(view);
}

void VideoView_ForgetDrag(VideoView& view) {
  const std::lock_guard lock(view.boxLock);
  view.drag = {};
}

bool VideoView_IsDragging(const VideoView& view) {
  const std::lock_guard lock(view.boxLock);
  return view.drag.dragging;
}

BoxId VideoView_BoxAt(const VideoView& view, Point pointer) {
  const ViewBoxes boxes = VideoView_Boxes(view);
  const HitRegion onCrop = HitTestBox(boxes.cropBox, pointer);
  // Regions that compare below Inside count as handles. Where a crop handle lies over a visible
  // watermark box, a press finds the crop box while that is active, and otherwise the watermark
  // box.
  const bool onCropHandle = boxes.activeBox == BoxId::Crop && onCrop < HitRegion::Inside;
  const bool onWatermark =
      boxes.watermarkBoxShown && HitTestBox(boxes.watermarkBox, pointer) != HitRegion::Outside;
  if (onWatermark && !onCropHandle) return BoxId::Watermark;
  return onCrop == HitRegion::Outside ? BoxId::None : BoxId::Crop;
}

void VideoView_MouseMove(VideoView& view, Point pointer) {
  if (VideoView_IsDragging(view)) {
    VideoView_Drag(view, pointer);
  } else {
    SetCursor(CursorFor(Hover(view, pointer)));
  }
}

void VideoView_BeginDrag(VideoView& view, Point pointer) {
  // The box under the press may differ from the active one. The drag moves the active box, while
  // this one is kept for VideoView_EndDrag to compare.
  const BoxId pressed = VideoView_BoxAt(view, pointer);
  {
    const std::lock_guard lock(view.boxLock);
    const ViewBox& active = BoxOf(view.boxes, view.boxes.activeBox);
    // The region is tested again, because the boxes may have changed since the mouse last moved.
    view.drag = {.hoverRegion = HitTestBox(active, pointer),
                 .dragging = true,
                 .dragBox = pressed,
                 .dragStart = pointer,
                 .boxAtDragStart = active,
                 .limits = LimitsOfActiveBox(view.boxes, view.size)};
  }
  // Moves and the release now arrive even when the pointer leaves the view.
  SetCapture(view.window);
}

void VideoView_Drag(VideoView& view, Point pointer) {
  std::unique_lock lock(view.boxLock);
  const BoxId active = view.boxes.activeBox;
  const ViewDrag drag = view.drag;
  lock.unlock();
  // A press outside the active box only selects.
  if (drag.hoverRegion == HitRegion::Outside) return;

  // Measured from the press and applied to the box as it was then, so the rounding of single steps
  // cannot add up. A press at (100, 80) with the pointer now at (112, 75) gives (12, -5).
  const Point offset = {pointer.x - drag.dragStart.x, pointer.y - drag.dragStart.y};
  const ViewBox dragged = DraggedBox(drag.boxAtDragStart, drag.hoverRegion, offset, drag.limits);
  VideoView_CommitBox(view, dragged, active);
}

void VideoView_EndDrag(VideoView& view, Point pointer) {
  const BoxId released = VideoView_BoxAt(view, pointer);
  {
    const std::lock_guard lock(view.boxLock);
    // A box is selected when press and release both fall on it. Any other release leaves the
    // selection alone.
    if (released == view.drag.dragBox && released != BoxId::None) view.boxes.activeBox = released;
    view.drag = {};
  }
  LetGoOfMouse(view);
}

void VideoView_CommitBox(VideoView& view, const ViewBox& box, BoxId which) {
  const Size source = VideoView_Boxes(view).source;
  if (source.IsEmpty() || view.size.IsEmpty()) return;

  const Box edited = ToSourceBox(box, source, view.size);
  VideoView_SetBox(view, which, edited);
  // Such a box has already been stored for display, but it is not reported.
  if (edited.x < 0 || edited.y < 0 || edited.size().IsEmpty()) return;
  if (view.onBoxEdited) view.onBoxEdited(which, edited);
}

}  // namespace morvane
