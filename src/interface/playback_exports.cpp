// The exports that start and steer a playback.
#include "interface/export_support.h"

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

int Morvane_Render(MediaItem* items, HWND, int, int, int, HWND, int, int) {
  return Guarded([&]() -> int {
    if (const int result = BeginPlayback(items); result != MorvaneOk) return result;
    return MorvaneFailed;
  });
}

int Morvane_RenderEx(MediaItem* items, int, MediaItem* backgroundAudio, HWND, int, int, HWND, int,
                     int) {
  return Guarded([&]() -> int {
    if (const int result = BeginPlayback(items); result != MorvaneOk) return result;
    if (backgroundAudio != nullptr) backgroundAudio->video_disable = 1;
    return MorvaneFailed;
  });
}

int Morvane_Pause() { return MorvaneFailed; }
int Morvane_Resume() { return MorvaneFailed; }
int Morvane_RenderSeek(int64_t) { return MorvaneFailed; }
int Morvane_Render_SetVolume(int) { return MorvaneFailed; }
int Morvane_Render_SetCrop(int, int, int, int) { return MorvaneFailed; }
int Morvane_Render_SetWatermark(int, int, int, int) { return MorvaneFailed; }
int Morvane_GetCurrentBitmap(unsigned char**, int*, int*, int*, int*) { return MorvaneFailed; }
int Morvane_GetCurrentBitmap2(const wchar_t*) { return MorvaneFailed; }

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
