/*
 * Times GeometricDoing on a frame that needs a crop, a resize, a logo and a fade, against the
 * resize alone. The ratio thus shows what the other steps add: the goal of 1.6 leaves them 60
 * percent of the resize's time. The logo passes through a temporary BMP file, which is removed at
 * the end.
 */
#include <cwchar>
#include <filesystem>
#include <memory>

#include "media/resample.h"
#include "pipeline/bmp_file.h"
#include "pipeline/geometric_doing.h"
#include "support/compare.h"

namespace {

using namespace morvane;

constexpr Size kOutput = {1280, 720};
constexpr Box kCrop = {160, 90, 1600, 900};

ConstImageView ViewOf(bench::Frame& frame) {
  return {reinterpret_cast<const Pixel*>(frame.Pixels()), {frame.width, frame.height}};
}

// Its watermark comes out at 256 x 144, and its fade lasts throughout.
MediaItem BusyItem(const std::filesystem::path& logo) {
  MediaItem item{};
  item.media_info.has_video = 1;
  item.crop_x = kCrop.x;
  item.crop_y = kCrop.y;
  item.crop_width = kCrop.width;
  item.crop_height = kCrop.height;
  item.video_fade_in = 2'000'000;
  std::wcscpy(item.watermark.image_path, logo.c_str());
  item.watermark.mode = MorvaneWatermarkImage;
  item.watermark.opacity = 200;
  item.watermark.width = 320;
  item.watermark.height = 180;
  return item;
}

void WholePipeline(benchmark::State& state) {
  bench::Frame source(1920, 1080);
  // Used twice: first as the picture in the logo file, then as the target of the peer's resize.
  Image resized;
  resized.Allocate(kOutput);
  const auto logo = std::filesystem::temp_directory_path() / "morvane-bench-logo.bmp";
  WriteBmpFile(logo.c_str(), resized);
  MediaItem item = BusyItem(logo);

  const std::unique_ptr<TimeLineConverter> converter(TimeLineConverter_Construct());
  converter->timeline.items = &item;
  // Half of video_fade_in, so each run works in the middle of the fade.
  converter->timeline.current_time = 1'000'000;
  converter->decoding.clip_session.reset(new DecoderSession);
  const AlignedBytes& work = converter->pipeline.output_resize_buffer =
      CreateResizeBuffer(kOutput, kCrop);

  bench::Compare(
      state, [&] { GeometricDoing(item, *converter, kOutput, ViewOf(source)); }, "its resize",
      [&] { ResizeInto(resized.view(), ViewOf(source).Part(kCrop), work); }, 1.6);
  // The logo shrinks with the cropped picture: 320 * 1280 / 1600 = 256 and 180 * 720 / 900 = 144.
  // Without this check, a run that skipped the logo would merely look fast.
  if (converter->pipeline.turned_watermark.size() != Size{256, 144}) {
    state.SkipWithError("the watermark was not drawn");
  }
  std::filesystem::remove(logo);
}
BENCHMARK(WholePipeline)->Name("pipeline 1080p, crop, 720p, logo, fade");

}  // namespace
