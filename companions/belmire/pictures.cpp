#include "belmire/pictures.h"

extern "C" {
#include <libavutil/imgutils.h>
}

#include <algorithm>
#include <utility>

namespace morvane {
namespace {

// swscale's vector code works in groups of this many pixels. At another width it overruns packed
// rows, or leaves their last columns out.
constexpr int kPixelGroup = 16;

// How early a picture may be shown. Just under half a frame picks the nearest one; exactly half
// would let rounded timestamps decide each tie differently, and so drop and repeat frames.
std::int64_t Leeway(std::int64_t frameLength) {
  return std::max<std::int64_t>(frameLength, 0) / 16 * 7;
}

PictureFormat FormatOf(const AVFrame& frame) {
  return {frame.width, frame.height, static_cast<AVPixelFormat>(frame.format), frame.colorspace,
          frame.color_range};
}

}  // namespace

Pictures::Pictures(const std::wstring& path, std::int64_t from)
    : track_(path, Track::kTheVideo, from), next_(track_.Next()) {}

bool Pictures::AdvanceTo(std::int64_t time, std::int64_t period, const StopFlag& stop) {
  const auto nextIsDue = [&] {
    const std::int64_t gap = av_sat_sub64(next_->pts, current_->pts);
    return av_sat_sub64(next_->pts, Leeway(std::min(period, gap))) <= time;
  };
  bool changed = false;
  while (next_ && (!current_ || (nextIsDue() && !stop))) {
    current_ = std::move(next_);
    next_ = track_.Next();
    changed = true;
  }
  return changed;
}

void Pictures::Render(std::uint8_t* pixels, int width, int height) {
  const PictureFormat output{.width = width, .height = height};
  if (const PictureFormat input = FormatOf(*current_); input != scalerInput_) {
    scaler_ = CreateScaler(input, output);
    scalerInput_ = input;
  }
  const auto scaleInto = [&](const UniqueFrame& target) {
    Check(sws_scale_frame(scaler_.get(), target.get(), current_.get()), "convert a picture");
  };

  if (width % kPixelGroup == 0) return scaleInto(BorrowPicture(pixels, width, height));
  if (!padded_) padded_ = AllocatePicture({.width = width + kPixelGroup, .height = height});
  scaleInto(padded_);
  const int rowBytes = width * 4;
  av_image_copy_plane(pixels, rowBytes, padded_->data[0], padded_->linesize[0], rowBytes, height);
}

}  // namespace morvane
