/*
 * Turns BGRA pictures of one fixed size into encoded video. The constructor settles size, timing,
 * colours and quality, in that order, before AddStream opens the encoder, and then builds a scaler
 * and one reusable picture in the format chosen. Each Write converts into that picture, numbers it
 * and hands it to the OutputFile; Flush, after the last Write, drains the encoder.
 */
#include "tarnock/video_encoder.h"

extern "C" {
#include <libavutil/opt.h>
#include <libavutil/pixdesc.h>
}

namespace morvane {
namespace {

constexpr AVRational kDefaultFrameLength{1, 25};
// When neither a bit rate nor a quantiser is given.
constexpr int kDefaultRateFactor = 20;
// For encoders other than H.264, on their own scale, where a smaller number means a finer picture.
constexpr int kDefaultQuantiser = 3;
constexpr int kLeastHighDefinitionRows = 720;

AVPixelFormat ChoosePixelFormat(const AVCodecContext& encoder) {
  // Every player knows 4:2:0, but it cannot hold an odd size.
  const bool even = encoder.width % 2 == 0 && encoder.height % 2 == 0;
  // A 641x480 picture therefore asks for 4:4:4, which shares no colour sample between pixels.
  const AVPixelFormat wanted = even ? AV_PIX_FMT_YUV420P : AV_PIX_FMT_YUV444P;
  const AVPixelFormat* offered = encoder.codec->pix_fmts;
  // The wish is only a guide when the codec lists its formats: the nearest one listed is taken.
  // Without a list it stands as it is.
  return offered ? avcodec_find_best_pix_fmt_of_list(offered, wanted, 0, nullptr) : wanted;
}

// The matrix is the one that players assume at this size, and it is stated as well.
void ChooseColours(AVCodecContext& encoder) {
  encoder.pix_fmt = ChoosePixelFormat(encoder);
  const AVPixFmtDescriptor& format = *av_pix_fmt_desc_get(encoder.pix_fmt);
  // An RGB format has no YUV matrix to state, so the encoder's colour fields keep their defaults.
  if (format.flags & AV_PIX_FMT_FLAG_RGB) return;
  const bool jpeg = std::string_view(format.name).starts_with("yuvj");
  // 1280x720 gets BT.709 and 720x576 gets SMPTE 170M; the full-range "yuvj" formats keep the
  // latter at any size.
  const bool highDefinition = !jpeg && encoder.height >= kLeastHighDefinitionRows;
  encoder.colorspace = highDefinition ? AVCOL_SPC_BT709 : AVCOL_SPC_SMPTE170M;
  encoder.color_range = jpeg ? AVCOL_RANGE_JPEG : AVCOL_RANGE_MPEG;
}

void ChooseQuality(AVCodecContext& encoder, const CodecParameter& settings) {
  // Zero means not given, and a quantiser wins when both are set.
  const bool byBitRate = settings.qp == 0 && settings.video_bitrate != 0;
  if (byBitRate) encoder.bit_rate = settings.video_bitrate;
  if (encoder.codec_id == AV_CODEC_ID_H264) {
    Check(av_opt_set(encoder.priv_data, "preset", "veryfast", 0), "set the preset");
    if (byBitRate) return;
    const int result = settings.qp != 0
                           ? av_opt_set_int(encoder.priv_data, "qp", settings.qp, 0)
                           : av_opt_set_int(encoder.priv_data, "crf", kDefaultRateFactor, 0);
    Check(result, "set the quality");
  } else if (!byBitRate) {
    // The quantiser is held to 0..255, so 300 counts as 255, and is then converted to the
    // library's lambda units.
    const int quantiser = settings.qp != 0 ? av_clip_uint8(settings.qp) : kDefaultQuantiser;
    encoder.flags |= AV_CODEC_FLAG_QSCALE;
    encoder.global_quality = quantiser * FF_QP2LAMBDA;
  }
}

}  // namespace

VideoEncoder::VideoEncoder(OutputFile& output, const CodecParameter& settings)
    : output_(output), encoder_(output.NewEncoder(AVMEDIA_TYPE_VIDEO, settings.video_codec)) {
  AVCodecContext& encoder = *encoder_;
  encoder.width = settings.width;
  encoder.height = settings.height;
  encoder.time_base = settings.time_base_num != 0
                          ? AVRational{settings.time_base_num, settings.time_base_den}
                          : kDefaultFrameLength;
  encoder.framerate = av_inv_q(encoder.time_base);
  if (settings.aspect_num != 0) {
    // The setting describes the whole picture's shape, while the encoder wants that of one pixel:
    // 4:3 at 720x576 gives 16:15.
    encoder.sample_aspect_ratio =
        av_div_q({settings.aspect_num, settings.aspect_den}, {settings.width, settings.height});
  }
  encoder.thread_count = 0;  // as many as there are processors
  // The colours depend on the size set above, and both choices must be made before AddStream opens
  // the encoder.
  ChooseColours(encoder);
  ChooseQuality(encoder, settings);
  stream_ = &output.AddStream(encoder);

  const PictureFormat coded{encoder.width, encoder.height, encoder.pix_fmt, encoder.colorspace,
                            encoder.color_range};
  scaler_ = CreateScaler({.width = encoder.width, .height = encoder.height}, coded);
  picture_ = AllocatePicture(coded);
  // Encoders that work at a fixed quantiser read the quality from each frame, not only from their
  // context.
  picture_->quality = encoder.global_quality;
  picture_->sample_aspect_ratio = encoder.sample_aspect_ratio;
}

void VideoEncoder::Write(std::span<const std::uint8_t> pixels) {
  // The encoder may still hold a reference to the previous picture. This gives picture_ a buffer
  // of its own in that case, so that the conversion does not overwrite a picture still in use.
  Check(av_frame_make_writable(picture_.get()), "allocate a picture");
  const UniqueFrame source = BorrowPicture(pixels.data(), encoder_->width, encoder_->height);
  Check(sws_scale_frame(scaler_.get(), picture_.get(), source.get()), "convert a picture");
  // The time base is the length of one frame, so counting frames gives the timestamps.
  picture_->pts = frameCount_++;
  output_.Encode(*encoder_, *stream_, picture_.get());
}

}  // namespace morvane
