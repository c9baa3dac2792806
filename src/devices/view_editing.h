// The crop and watermark boxes of an editing view, and their handling with the mouse.
//
// The mouse handlers run on the window's thread; the other functions on any.
#pragma once

#include "devices/video_view.h"

namespace morvane {

// A consistent copy.
ViewBoxes VideoView_Boxes(const VideoView& view);

// Maps both rectangles, given in pixels of a frame of size `source`, onto the view. With an empty
// source the boxes stay as they are.
void VideoView_SetBoxes(VideoView& view, const Box& crop, const Box& watermark, Size source);

// Maps one rectangle from the source size that was last set.
void VideoView_SetBox(VideoView& view, BoxId which, const Box& box);

// Hiding the watermark box also takes the mouse away from it.
void VideoView_ShowWatermarkBox(VideoView& view, bool shown);

// If the watermark box is active, makes the crop box active and ends a drag.
void VideoView_CancelDrag(VideoView& view);

// Ends a drag of either box where it is, and selects nothing.
void VideoView_ForgetDrag(VideoView& view);

bool VideoView_IsDragging(const VideoView& view);

// The watermark box wins over the inside of the crop box, but not over its handles.
BoxId VideoView_BoxAt(const VideoView& view, Point pointer);

void VideoView_MouseMove(VideoView& view, Point pointer);
void VideoView_BeginDrag(VideoView& view, Point pointer);
void VideoView_Drag(VideoView& view, Point pointer);
void VideoView_EndDrag(VideoView& view, Point pointer);

// Snaps a box to whole source pixels, shows it, and reports it through onBoxEdited.
void VideoView_CommitBox(VideoView& view, const ViewBox& box, BoxId which);

}  // namespace morvane
