// Drawing an editable box over a picture. Whatever lies outside the picture is left out.
#pragma once

#include "media/image.h"
#include "media/view_box.h"

namespace morvane {

// A white square with a black border. One that is cut off keeps a border all round.
void DrawHandle(ImageView image, Point topLeft);

// The active box is dashed and has handles; phase 0 swaps its dashes' colours. Any other box is a
// white outline.
void DrawSelectionBox(ImageView image, const ViewBox& box, bool active, int phase);

}  // namespace morvane
