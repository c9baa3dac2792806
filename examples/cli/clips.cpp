/*
 * Builds the MediaItem records that the library works on. ProbeClip fills one in for the whole
 * file, with a crop that covers the full picture; MakeClip narrows it by the edits that
 * TakeClipEdits has read and checked. Each edit relies on fields set earlier, above all the crop,
 * from which the watermark's size and place are worked out.
 */
#include "clips.h"

#include <algorithm>
#include <climits>

#include "console.h"
#include "files.h"

namespace cli {
namespace {

constexpr int kFullTurn = 360;

void Trim(MediaItem& clip, std::int64_t from, std::int64_t to, const std::wstring& path) {
  // end_time is still the file's full length here, so a start at or past it would leave nothing.
  if (from >= clip.end_time) throw Failure{path + L" lasts only " + SecondsText(clip.end_time)};
  clip.start_time = from;
  // An end past the file's own is cut back: 4 to 30 seconds of a ten-second clip gives 4 to 10.
  if (to < clip.end_time) clip.end_time = to;
}

void Crop(MediaItem& clip, const std::vector<int>& box, const std::wstring& path) {
  const MediaInfo& info = clip.media_info;
  clip.crop_x = box[0];
  clip.crop_y = box[1];
  clip.crop_width = box[2];
  clip.crop_height = box[3];
  // TakeClipEdits lets no negative number through and at most nine digits, so these sums cannot
  // overflow. A failure discards the clip, so it does not matter that the fields are already set.
  if (clip.crop_width == 0 || clip.crop_x + clip.crop_width > info.width || clip.crop_height == 0 ||
      clip.crop_y + clip.crop_height > info.height) {
    throw Failure{L"the crop is not a part of the " + std::to_wstring(info.width) + L"x" +
                  std::to_wstring(info.height) + L" picture of " + path};
  }
}

// In the bottom right corner of the crop.
void PlaceWatermark(MediaItem& clip, Size size) {
  // For a full 1920x1080 crop the margin is 45, and a 200x100 mark lands at 1675,935. The crop's
  // own offset is added below, as the position is measured in the uncropped picture.
  const int margin = std::min(clip.crop_width, clip.crop_height) / 24;
  WatermarkInfo& watermark = clip.watermark;
  watermark.opacity = 255;
  watermark.width = size.width;
  watermark.height = size.height;
  watermark.x = clip.crop_x + clip.crop_width - margin - size.width;
  watermark.y = clip.crop_y + clip.crop_height - margin - size.height;
}

void AddLogo(MediaItem& clip, const std::wstring& path) {
  clip.watermark.mode = MorvaneWatermarkImage;
  Store(clip.watermark.image_path, FullPath(path));
  // The logo gets at most a quarter of the crop each way, 480x270 in a 1920x1080 one.
  PlaceWatermark(clip, ShrinkToFit(PictureSize(path), {clip.crop_width / 4, clip.crop_height / 4}));
}

void AddText(MediaItem& clip, const std::wstring& text) {
  constexpr int kBold = 1;
  WatermarkInfo& watermark = clip.watermark;
  watermark.mode = MorvaneWatermarkText;
  Store(watermark.text, text);
  Store(watermark.font_name, L"Arial");
  watermark.font_style = kBold;
  // 1080 rows give size 60; the floor of 8 keeps text on small pictures from shrinking further.
  watermark.font_size = std::max(8, clip.crop_height / 18);
  watermark.text_color = 0xFFFFFFFF;
  const Size room{clip.crop_width * 9 / 10, clip.crop_height * 9 / 10};
  // The text is measured from the record itself, so its wording and font must be stored first. The
  // tenth of the crop left free is more than the margin needs.
  PlaceWatermark(clip, ShrinkToFit(TextSize(watermark), room));
}

}  // namespace

MediaItem ProbeClip(const std::wstring& path, const std::wstring& thumbnail) {
  MediaItem clip{};
  clip.struct_size = sizeof clip;
  Store(clip.path, FullPath(path));
  MediaInfo* info = nullptr;
  if (Morvane_GetMediaInfo(clip.path, thumbnail.c_str(), &info, 0) != MorvaneOk) {
    throw Failure{LoggedReason(L"cannot read " + path)};
  }
  clip.media_info = *info;
  clip.end_time = info->duration;
  clip.volume = MorvaneUnityVolume;
  // Without --crop this full rectangle stands, so the later steps need no special case.
  clip.crop_width = info->width;
  clip.crop_height = info->height;
  return clip;
}

MediaItem ProbeMusic(const std::wstring& path) {
  MediaItem music = ProbeClip(path);
  if (music.media_info.audio_stream_count == 0) throw Failure{path + L" has no sound"};
  music.loop = 1;
  return music;
}

ClipEdits TakeClipEdits(Arguments& arguments) {
  ClipEdits edits;
  edits.trim = arguments.TakeMicroseconds(L"--trim", L"FROM,TO");
  edits.crop = arguments.TakeIntegers(L"--crop", L"X,Y,W,H", 0);
  edits.logo = arguments.TakeText(L"--logo").value_or(L"");
  edits.text = arguments.TakeText(L"--text").value_or(L"");
  if (const auto angle = arguments.TakeIntegers(L"--rotate", L"DEG", INT_MIN); !angle.empty()) {
    // C++'s remainder keeps the sign, so a turn is added before the second one: -90 becomes 270
    // and 450 becomes 90.
    edits.rotation = (angle[0] % kFullTurn + kFullTurn) % kFullTurn;
  }
  if (const auto fade = arguments.TakeMicroseconds(L"--fade", L"SECONDS"); !fade.empty()) {
    edits.fade = fade[0];
  }
  // The form has no optional part, so a trim that was given holds both numbers.
  if (!edits.trim.empty() && edits.trim[0] >= edits.trim[1]) RefuseUsage(L"--trim leaves nothing");
  if (!edits.logo.empty() && !edits.text.empty()) RefuseUsage(L"give --logo or --text, not both");
  return edits;
}

MediaItem MakeClip(const std::wstring& path, const ClipEdits& edits) {
  MediaItem clip = ProbeClip(path);
  if (clip.end_time <= 0) throw Failure{path + L" has no length"};
  if (!edits.trim.empty()) Trim(clip, edits.trim[0], edits.trim[1], path);
  clip.video_fade_in = clip.video_fade_out = clip.audio_fade_in = clip.audio_fade_out = edits.fade;
  // The fades are set before this point because they apply to sound as well. A file without a
  // picture skips the picture edits instead of failing on them.
  if (!clip.media_info.has_video) return clip;

  // The crop has to come before the logo or text, which are sized and placed by it.
  if (!edits.crop.empty()) Crop(clip, edits.crop, path);
  clip.rotate_angle = edits.rotation;
  if (!edits.logo.empty()) AddLogo(clip, edits.logo);
  if (!edits.text.empty()) AddText(clip, edits.text);
  return clip;
}

Size EditedSize(const MediaItem& clip) {
  // Only exact quarter turns swap the sides; at any other angle, such as 45, the crop's own size
  // is returned. A turn of -90 counts, as TakeClipEdits has made it 270.
  const bool onItsSide = clip.rotate_angle == 90 || clip.rotate_angle == 270;
  return onItsSide ? Size{clip.crop_height, clip.crop_width}
                   : Size{clip.crop_width, clip.crop_height};
}

}  // namespace cli
