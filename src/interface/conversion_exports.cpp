// The exports that start conversions and register their callbacks.
#include <algorithm>

#include "conversion/conversion.h"
#include "interface/export_support.h"
#include "platform/text.h"

using namespace morvane;

namespace {

// AMR-NB, which is also what a 3g2 file carries, has one channel only.
void ApplyMonoRule(CodecParameter& params) {
  if (FixedText(params.audio_codec) == L"libopencore_amrnb" || FixedText(params.format) == L"3g2") {
    params.channels = 1;
  }
}

void BeginJob(CodecParameter& params, JobKind kind) {
  ApplyMonoRule(params);
  ConverterMode = kind;
}

// The converter of a background conversion, or null when it cannot begin.
TimeLineConverter* BeginBackgroundJob(CodecParameter* params, JobKind kind) {
  Guarded(LogOpen);
  ResetCurrentConverter();
  if (params == nullptr) return nullptr;
  BeginJob(*params, kind);
  return InstallNewConverter();
}

std::span<const MediaItem> ItemList(const MediaItem* items, int count) {
  return {items, static_cast<std::size_t>(std::max(count, 0))};
}

}  // namespace

int Morvane_Convert(const MediaItem* items, int count, CodecParameter* params, HWND previewParent,
                    int previewWidth, int previewHeight, HWND notifyWindow) {
  TimeLineConverter* current = BeginBackgroundJob(params, JobKind::ListConversion);
  return WithConverter(current, [&](TimeLineConverter& converter) -> int {
    if (items == nullptr) return MorvaneFailed;
    const ConversionWindows windows{previewParent, {previewWidth, previewHeight}, notifyWindow};
    const int result = SetupConversion(converter, ItemList(items, count), *params, windows);
    return result == MorvaneOk ? StartConversionThread(converter) : result;
  });
}

int Morvane_ConvertOnCurThread(TimeLineConverter* converter, const MediaItem* items, int count,
                               CodecParameter* params, HWND previewParent, int previewWidth,
                               int previewHeight, HWND notifyWindow) {
  return Guarded([&]() -> int {
    LogWrite(LogInfo, "Convert video on current thread......\r\n");
    if (converter == nullptr || items == nullptr || params == nullptr) return MorvaneFailed;
    BeginJob(*params, JobKind::ListConversion);
    const ConversionWindows windows{previewParent, {previewWidth, previewHeight}, notifyWindow};
    return RunConversion(*converter, ItemList(items, count), *params, windows);
  });
}

int Morvane_ConvertOnCurThreadEx(TimeLineConverter* converter, const MediaItem* items, int count,
                                 MediaItem* backgroundAudio, CodecParameter* params,
                                 HWND previewParent, int previewWidth, int previewHeight,
                                 HWND notifyWindow) {
  return Guarded([&]() -> int {
    LogWrite(LogInfo, "Convert video on current thread(new)......\r\n");
    if (converter == nullptr || items == nullptr || params == nullptr) return MorvaneFailed;
    BeginJob(*params, JobKind::ListConversion);
    if (backgroundAudio != nullptr) backgroundAudio->video_disable = 1;
    const ConversionWindows windows{previewParent, {previewWidth, previewHeight}, notifyWindow};
    const int result = SetupConversion(*converter, ItemList(items, count), *params, windows);
    if (result != MorvaneOk) return result;
    return ConvertListWithBackgroundAudio(*converter, backgroundAudio);
  });
}

int Morvane_ConvertFromImage(ImageSequenceInfo sequence, CodecParameter* params, HWND previewParent,
                             int previewWidth, int previewHeight, HWND notifyWindow) {
  TimeLineConverter* current = BeginBackgroundJob(params, JobKind::PlaybackOrImages);
  return WithConverter(current, [&](TimeLineConverter& converter) {
    const ConversionWindows windows{previewParent, {previewWidth, previewHeight}, notifyWindow};
    return StartImageConversion(converter, sequence, *params, windows);
  });
}

int Morvane_ConvertFromImageOnCurThread(TimeLineConverter* converter, ImageSequenceInfo sequence,
                                        CodecParameter* params) {
  const auto convert = [&]() -> int {
    LogWrite(LogInfo, "MORVANE_API Morvane_ConvertFromImageOnCurThread\n");
    if (converter == nullptr || params == nullptr) return ErrNoConverter;
    BeginJob(*params, JobKind::PlaybackOrImages);
    return TimeLineConverter_ConvertFromImageOnThread(*converter, sequence, *params);
  };
  return Guarded(convert, ErrEncoderStart);
}

void Morvane_ConvertEndCallBack(MorvaneEndCallback callback) {
  TimeLineConverter* converter = CurrentConverter;
  if (converter == nullptr) return;
  converter->host.end_callback = callback;
  converter->host.thread_end_callback = nullptr;
}

void Morvane_ThreadConvertEndCallBack(TimeLineConverter* converter,
                                      MorvaneThreadEndCallback callback) {
  if (converter == nullptr) return;
  converter->host.thread_end_callback = callback;
  converter->host.end_callback = nullptr;
}
