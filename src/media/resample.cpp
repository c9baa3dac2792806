/*
 * Stretches four-channel pictures with the imaging library's linear resize. The work buffer has to
 * exist before ResizeInto runs; MakeResizedCopy allocates the copy, then the buffer, then resizes.
 * The buffer goes back to the caller along with the picture, which allows further resizes without
 * a new one.
 */
#include "media/resample.h"

namespace morvane {
namespace {

constexpr int kChannels = 4;

}  // namespace

AlignedBytes CreateResizeBuffer(Size target, const Box& source) {
  int size = 0;  // Stays 0, for which there is no block, when the request is refused.
  PixResizeGetBufferSize(ToPixRect(source), ToPixRect(Box::Covering(target)), kChannels,
                         InterpLinear, &size);
  return AlignedBytes(static_cast<std::uint8_t*>(PixMalloc(size)));
}

PixStatus ResizeInto(ImageView target, ConstImageView source, const AlignedBytes& work) {
  // Also keeps a zero width or height out of the divisions below.
  if (target.size.IsEmpty() || source.size.IsEmpty()) return PixStatusBadSize;
  const double xFactor = static_cast<double>(target.size.width) / source.size.width;
  const double yFactor = static_cast<double>(target.size.height) / source.size.height;
  return PixResize8uC4(source.bytes(), {source.size.width, source.size.height}, source.step(),
                       ToPixRect(Box::Covering(source.size)), target.bytes(), target.step(),
                       ToPixRect(Box::Covering(target.size)), xFactor, yFactor, 0.0, 0.0,
                       InterpLinear, work.get());
}

bool MakeResizedCopy(Image& copy, AlignedBytes& work, ConstImageView source, Size size) {
  // `source` must not view `copy`, since Allocate may free the block it points at.
  if (!copy.Allocate(size)) return false;
  work = CreateResizeBuffer(size, Box::Covering(source.size));
  if (ResizeInto(copy.view(), source, work) == PixStatusOk) return true;
  copy.Release();
  return false;
}

}  // namespace morvane
