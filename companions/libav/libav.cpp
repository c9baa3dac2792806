/*
 * Wraps FFmpeg's set-up calls so that failures become exceptions and results have owners. Once
 * StartHost has installed LogComplaint, each thread keeps the last error that FFmpeg logged on it,
 * and Check uses that text to explain a failed call. The functions that create scalers, pictures
 * and resamplers go through Check and Allocated, so they return a usable object or throw.
 */
#include "libav/libav.h"

extern "C" {
#include <libavutil/opt.h>
}

#include <cstdio>
#include <utility>

#include "platform/log.h"
#include "platform/text.h"

namespace morvane {
namespace {

constexpr int kScalerThreads = 4;

// A plain array, because MinGW destroys thread-local objects after it has freed their memory.
thread_local char complaint[256];

void LogComplaint(void*, int level, const char* format, va_list arguments) {
  // Higher levels are less severe, so warnings and chatter stop here.
  if (level > AV_LOG_ERROR) return;
  std::vsnprintf(complaint, sizeof complaint, format, arguments);
  // Cuts trailing stops and line ends: "Invalid data.\n" becomes "Invalid data". If nothing else
  // is in the text, npos + 1 wraps to 0 and the text becomes empty.
  complaint[std::string_view(complaint).find_last_not_of(".\n") + 1] = '\0';
  LogWrite(LogWarn, "FFmpeg: %s\n", complaint);
}

// These old pixel formats mean full range, whatever else is said.
bool IsFullRange(const PictureFormat& format) {
  return format.range == AVCOL_RANGE_JPEG || format.pixels == AV_PIX_FMT_YUVJ420P ||
         format.pixels == AV_PIX_FMT_YUVJ422P || format.pixels == AV_PIX_FMT_YUVJ444P;
}

}  // namespace

void StartHost() {
  av_log_set_callback(LogComplaint);
  SetConsoleCtrlHandler(nullptr, TRUE);
}

std::string TakeComplaint() {
  std::string text = complaint;
  // Cleared, so that one complaint does not explain two failures.
  complaint[0] = '\0';
  return text;
}

int Check(int result, std::string_view doing) {
  // Taken on success too; otherwise a complaint from a call that recovered would be blamed for a
  // later failure. What FFmpeg logs on its own worker threads is not seen here, and the text for
  // the result code stands in.
  std::string reason = TakeComplaint();
  if (result >= 0) return result;
  if (reason.empty()) {
    char text[AV_ERROR_MAX_STRING_SIZE];
    reason = av_make_error_string(text, sizeof text, result);
  }
  throw MediaError("cannot " + std::string(doing) + ": " + reason);
}

std::string FileUrl(std::wstring_view path) { return "file:" + WideToUtf8(path); }

UniqueScaler CreateScaler(const PictureFormat& from, const PictureFormat& to) {
  UniqueScaler scaler(Allocated(sws_alloc_context()));
  // These must be set before sws_init_context. The shorter sws_getContext has no parameter for the
  // number of threads.
  const std::pair<const char*, int> options[] = {
      {"srcw", from.width},        {"srch", from.height},      {"src_format", from.pixels},
      {"dstw", to.width},          {"dsth", to.height},        {"dst_format", to.pixels},
      {"sws_flags", SWS_BILINEAR}, {"threads", kScalerThreads}};
  for (const auto& [name, value] : options) av_opt_set_int(scaler.get(), name, value, 0);
  Check(sws_init_context(scaler.get(), nullptr, nullptr), "convert the pictures");
  // A matrix that is not stated gives BT.601, as it does everywhere in FFmpeg.
  constexpr int kUnchanged = 1 << 16;
  // Brightness stays at 0. Contrast and saturation are 16.16 fixed point, where 1 << 16 means 1.0.
  sws_setColorspaceDetails(scaler.get(), sws_getCoefficients(from.matrix), IsFullRange(from),
                           sws_getCoefficients(to.matrix), IsFullRange(to), 0, kUnchanged,
                           kUnchanged);
  return scaler;
}

UniqueFrame AllocatePicture(const PictureFormat& format) {
  UniqueFrame picture(Allocated(av_frame_alloc()));
  picture->width = format.width;
  picture->height = format.height;
  picture->format = format.pixels;
  // Needs the size and format set above; an alignment of 0 lets FFmpeg choose one for the
  // processor.
  Check(av_frame_get_buffer(picture.get(), 0), "allocate a picture");
  return picture;
}

// The pixels must outlive the frame. As the target of a scaler they are written to despite the
// const, so they must then be writable memory.
UniqueFrame BorrowPicture(const std::uint8_t* pixels, int width, int height) {
  UniqueFrame picture(Allocated(av_frame_alloc()));
  picture->width = width;
  picture->height = height;
  picture->format = AV_PIX_FMT_BGRA;
  picture->data[0] = const_cast<std::uint8_t*>(pixels);
  picture->linesize[0] = width * 4;
  // FFmpeg would copy a frame that has no buffer.
  const auto keep = [](void*, std::uint8_t*) {};
  // The callback does nothing, so releasing the frame leaves the pixels alone.
  picture->buf[0] = Allocated(
      av_buffer_create(picture->data[0], picture->linesize[0] * height, keep, nullptr, 0));
  return picture;
}

UniqueResampler CreateResampler(SoundFormat from, SoundFormat to) {
  SwrContext* context = nullptr;
  // FFmpeg expects the output's format before the input's. On failure it frees the context itself,
  // so the owner is created only afterwards, yet before swr_init, whose failure would otherwise
  // leak it.
  Check(swr_alloc_set_opts2(&context, &to.layout, to.samples, to.rate, &from.layout, from.samples,
                            from.rate, 0, nullptr),
        "convert the sound");
  UniqueResampler resampler(context);
  Check(swr_init(context), "convert the sound");
  return resampler;
}

}  // namespace morvane
