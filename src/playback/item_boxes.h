// Keeping the current item's crop and watermark rectangles and the editing view's boxes in step.
#pragma once

#include "devices/video_view.h"
#include "media/box.h"
#include "session/converter.h"

namespace morvane {

// The view shows every edit. The host learns of the mouse's through MsgBoxChanged.
enum class Editor { Host, Mouse };

// Lets the user drag the boxes on the main view.
void EnableBoxEditing(TimeLineConverter& converter);

// If the main view is for editing: pulls the current item's rectangles inside their bounds, in the
// host's record, and shows them.
void SyncViewBoxes(TimeLineConverter& converter);

// These store a rectangle of the current item, moved and then shrunk to fit: the crop into the
// source, the watermark into the crop. The caller holds the main lock.
void SetItemCrop(MediaItem& item, const Box& box, TimeLineConverter& converter, Editor editor);
void SetItemWatermarkRect(MediaItem& item, const Box& box, TimeLineConverter& converter,
                          Editor editor);

// The host's edit of either rectangle; a new crop pulls the watermark along. Returns MorvaneOk,
// also when nothing is running, or MorvaneFailed for a negative origin or an empty size.
int SetBoxForHost(TimeLineConverter& converter, BoxId which, const Box& box);

}  // namespace morvane
