// FFmpeg's libraries as both hosts use them: owners for their objects, and errors as exceptions.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/resources.h"

namespace morvane {

// Most of FFmpeg's release functions take the address of the pointer.
template <auto Release>
struct ReleaseByAddress {
  void operator()(auto* object) const { Release(&object); }
};

using UniqueCodec = std::unique_ptr<AVCodecContext, ReleaseByAddress<avcodec_free_context>>;
using UniqueFrame = std::unique_ptr<AVFrame, ReleaseByAddress<av_frame_free>>;
using UniquePacket = std::unique_ptr<AVPacket, ReleaseByAddress<av_packet_free>>;
using UniqueResampler = std::unique_ptr<SwrContext, ReleaseByAddress<swr_free>>;
using UniqueScaler = std::unique_ptr<SwsContext, ReleaseWith<sws_freeContext>>;

struct MediaError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Sends FFmpeg's complaints to the shared log, and leaves Ctrl-C to the application, which will
// want to finish the file.
void StartHost();

// The error that FFmpeg last logged on this thread, which often says more than its result code.
std::string TakeComplaint();

// Returns the result of an FFmpeg call, or throws if it is an error.
int Check(int result, std::string_view doing);

template <class Object>
Object* Allocated(Object* object) {
  if (object == nullptr) throw std::bad_alloc();
  return object;
}

// With the protocol spelled out, no file name can be taken for another one.
std::string FileUrl(std::wstring_view path);

struct PictureFormat {
  int width = 0;
  int height = 0;
  AVPixelFormat pixels = AV_PIX_FMT_BGRA;
  AVColorSpace matrix = AVCOL_SPC_RGB;
  AVColorRange range = AVCOL_RANGE_JPEG;

  bool operator==(const PictureFormat&) const = default;
};

UniqueScaler CreateScaler(const PictureFormat& from, const PictureFormat& to);

// Its rows are aligned and padded.
UniqueFrame AllocatePicture(const PictureFormat& format);

// Packed BGRA pixels that stay their owner's, as a frame.
UniqueFrame BorrowPicture(const std::uint8_t* pixels, int width, int height);

struct SoundFormat {
  AVSampleFormat samples;
  int rate;
  AVChannelLayout layout;
};

UniqueResampler CreateResampler(SoundFormat from, SoundFormat to);

}  // namespace morvane
