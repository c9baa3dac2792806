// The imaging library's resize as the module uses it: four channels, linear, whole pictures.
#pragma once

#include "imaging/imaging.h"
#include "media/box.h"
#include "media/image.h"

namespace morvane {

inline PixRect ToPixRect(const Box& box) { return {box.x, box.y, box.width, box.height}; }

// A work buffer for ResizeInto, or null when a size is empty or memory is short. It also serves
// any smaller target, whatever the source.
AlignedBytes CreateResizeBuffer(Size target, const Box& source);

// Stretches the whole of `source` over the whole of `target`.
PixStatus ResizeInto(ImageView target, ConstImageView source, const AlignedBytes& work);

// Makes `copy` a picture of `source` at another size, and `work` the buffer used for it. False,
// leaving no picture, when the size is empty or memory is short.
bool MakeResizedCopy(Image& copy, AlignedBytes& work, ConstImageView source, Size size);

}  // namespace morvane
