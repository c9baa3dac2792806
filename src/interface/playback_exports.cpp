// The exports that start and steer a playback.
#include "interface/export_support.h"
#include "playback/capture.h"
#include "playback/control.h"
#include "playback/item_boxes.h"
#include "playback/seek.h"
#include "playback/setup.h"

using namespace morvane;

namespace {

// Checks the items and, only if they pass, replaces the current converter. Returns a result code.
int BeginPlayback(const MediaItem* items) {
  LogWrite(LogInfo, "Play media......\r\n");
  if (items == nullptr) return ErrNoItems;
  if (constexpr int kItemSize = sizeof(MediaItem); items->struct_size != kItemSize) {
    LogWrite(LogError, "Data structure error, size in dll:%d ,size in exe:%d.\r\n", kItemSize,
             items->struct_size);
    return ErrRecordSize;
  }
  ResetCurrentConverter();
  if (InstallNewConverter() == nullptr) return MorvaneFailed;
  ConverterMode = JobKind::PlaybackOrImages;
  return MorvaneOk;
}

}  // namespace

int Morvane_Render(MediaItem* items, HWND firstWindow, int firstWidth, int firstHeight, int count,
                   HWND secondWindow, int secondWidth, int secondHeight) {
  return Guarded([&]() -> int {
    if (const int result = BeginPlayback(items); result != MorvaneOk) return result;
    return StartPlayback(
        *CurrentConverter, items, count,
        {firstWindow, {firstWidth, firstHeight}, secondWindow, {secondWidth, secondHeight}});
  });
}

int Morvane_RenderEx(MediaItem* items, int count, MediaItem* backgroundAudio, HWND firstWindow,
                     int firstWidth, int firstHeight, HWND secondWindow, int secondWidth,
                     int secondHeight) {
  return Guarded([&]() -> int {
    if (const int result = BeginPlayback(items); result != MorvaneOk) return result;
    if (backgroundAudio != nullptr) backgroundAudio->video_disable = 1;
    return StartPlaybackWithBackgroundAudio(
        *CurrentConverter, items, count, backgroundAudio,
        {firstWindow, {firstWidth, firstHeight}, secondWindow, {secondWidth, secondHeight}});
  });
}

int Morvane_Pause() { return WithConverter(CurrentConverter, PausePlayback); }

int Morvane_Resume() { return WithConverter(CurrentConverter, ResumePlayback); }

int Morvane_RenderSeek(int64_t time) {
  return WithConverter(CurrentConverter,
                       [&](TimeLineConverter& converter) { return SeekPlayback(converter, time); });
}

int Morvane_Render_SetVolume(int volume) {
  return WithConverter(CurrentConverter, [&](TimeLineConverter& converter) {
    return SetPlaybackVolume(converter, volume);
  });
}

int Morvane_Render_SetCrop(int x, int y, int width, int height) {
  return WithConverter(CurrentConverter, [&](TimeLineConverter& converter) {
    return SetBoxForHost(converter, BoxId::Crop, {x, y, width, height});
  });
}

int Morvane_Render_SetWatermark(int x, int y, int width, int height) {
  return WithConverter(CurrentConverter, [&](TimeLineConverter& converter) {
    return SetBoxForHost(converter, BoxId::Watermark, {x, y, width, height});
  });
}

int Morvane_GetCurrentBitmap(unsigned char** pixels, int* width, int* height, int* pitch,
                             int* reserved) {
  if (!pixels || !width || !height || !pitch || !reserved) return MorvaneFailed;
  return WithConverter(CurrentConverter, [&](TimeLineConverter& converter) -> int {
    const std::optional<ImageView> picture = CaptureAsRgba(converter);
    if (!picture) return MorvaneFailed;
    *pixels = picture->bytes();
    *width = picture->size.width;
    *height = picture->size.height;
    *pitch = picture->step();
    *reserved = 0;
    return MorvaneOk;
  });
}

int Morvane_GetCurrentBitmap2(const wchar_t* path) {
  if (path == nullptr) return MorvaneFailed;
  return WithConverter(CurrentConverter, [&](TimeLineConverter& converter) -> int {
    return CaptureToBmpFile(converter, path) ? MorvaneOk : MorvaneFailed;
  });
}

int Morvane_SetReadCropDataFunction(MorvaneReadDataFunction function) {
  return WithConverter(CurrentConverter, [&](TimeLineConverter& converter) -> int {
    converter.host.read_crop_data_fn = function;
    return MorvaneOk;
  });
}

int Morvane_SetReadWatermarkDataFunction(MorvaneReadDataFunction function) {
  return WithConverter(CurrentConverter, [&](TimeLineConverter& converter) -> int {
    converter.host.read_watermark_data_fn = function;
    return MorvaneOk;
  });
}
