/*
 * Chooses a container and codecs, then sends encoded packets into one file. The order matters:
 * each encoder comes from NewEncoder and goes through AddStream, Open then writes the header,
 * Encode runs for each frame and once with null for each stream, and Finish closes the file. Each
 * encoder is driven separately, but the container is shared, so only the write to it is locked.
 */
#include "tarnock/output_file.h"

#include "platform/text.h"

namespace morvane {

OutputFile::OutputFile(std::wstring_view path, std::wstring_view format) {
  const std::string url = FileUrl(path);
  const std::string name = WideToUtf8(format);
  // A format may also be given by its extension: "mkv" for "matroska".
  const std::string fileName = name.empty() ? url : "." + name;
  // A given format outweighs the path's own extension: "mkv" with a path ending in ".avi" is
  // looked up as ".mkv".
  const AVOutputFormat* container = av_guess_format(name.c_str(), fileName.c_str(), nullptr);
  if (container == nullptr) {
    throw MediaError(name.empty() ? "its extension names no format" : "unknown format " + name);
  }
  AVFormatContext* context = nullptr;
  Check(avformat_alloc_output_context2(&context, container, nullptr, url.c_str()), "set it up");
  format_.reset(context);
}

UniqueCodec OutputFile::NewEncoder(AVMediaType type, std::wstring_view name) const {
  const AVOutputFormat& container = *format_->oformat;
  const AVCodecID usual = av_guess_codec(&container, nullptr, format_->url, nullptr, type);
  // A container without a usual codec of this type is refused only when no name was given; a named
  // codec is still tried.
  if (name.empty() && usual == AV_CODEC_ID_NONE) {
    throw MediaError(std::string("its format holds no ") + av_get_media_type_string(type));
  }
  const std::string wanted = name.empty() ? avcodec_get_name(usual) : WideToUtf8(name);

  // The name is an encoder's ("libx264") or a codec's ("h264").
  const AVCodec* codec = name.empty() ? nullptr : avcodec_find_encoder_by_name(wanted.c_str());
  const AVCodecDescriptor* described = avcodec_descriptor_get_by_name(wanted.c_str());
  // An encoder's own name comes first. For a name such as "h264", which belongs to a codec, the
  // library's default encoder for that codec is used.
  if (codec == nullptr && described != nullptr) codec = avcodec_find_encoder(described->id);
  // The type is compared too, since a name may well find an encoder of the other kind, such as
  // "libx264" for sound.
  if (codec == nullptr || codec->type != type) {
    throw MediaError(std::string("no ") + av_get_media_type_string(type) + " encoder for " +
                     wanted);
  }
  UniqueCodec encoder(Allocated(avcodec_alloc_context3(codec)));
  // Such containers keep the codec's setup data in their header instead of in the packets, and the
  // encoder has to know this before it is opened.
  if (container.flags & AVFMT_GLOBALHEADER) encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  return encoder;
}

AVStream& OutputFile::AddStream(AVCodecContext& encoder) {
  // Opening comes before the parameters are copied, because it fills in some of them, such as the
  // extradata.
  Check(avcodec_open2(&encoder, nullptr, nullptr), std::string("start ") + encoder.codec->name);
  AVStream& stream = *Allocated(avformat_new_stream(format_.get(), nullptr));
  Check(avcodec_parameters_from_context(stream.codecpar, &encoder), "add a stream");
  // This is only a request: writing the header may change the stream's time base, so Encode
  // rescales every packet.
  stream.time_base = encoder.time_base;
  stream.avg_frame_rate = encoder.framerate;
  stream.sample_aspect_ratio = encoder.sample_aspect_ratio;
  return stream;
}

void OutputFile::Open() {
  if (!(format_->oformat->flags & AVFMT_NOFILE)) {
    Check(avio_open(&format_->pb, format_->url, AVIO_FLAG_WRITE), "create it");
    // Freeing the format context does not close the file, so file_ owns it from here and closes it
    // even if a later step throws.
    file_.reset(format_->pb);
  }
  Check(avformat_write_header(format_.get(), nullptr), "write its header");
}

void OutputFile::Encode(AVCodecContext& encoder, const AVStream& stream, const AVFrame* frame) {
  Check(avcodec_send_frame(&encoder, frame), "encode");
  const UniquePacket packet(Allocated(av_packet_alloc()));
  // One frame may yield no packet or several. Taking them all leaves the encoder ready for the
  // next frame, and after a null frame the loop runs to the end of the stream.
  while (true) {
    const int result = avcodec_receive_packet(&encoder, packet.get());
    if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return;
    Check(result, "encode");
    // Without it, the last picture would have no length.
    if (encoder.codec_type == AVMEDIA_TYPE_VIDEO) packet->duration = 1;
    packet->stream_index = stream.index;
    av_packet_rescale_ts(packet.get(), encoder.time_base, stream.time_base);
    // The lock is taken after encoding, so that the two streams can encode side by side.
    const std::lock_guard lock(writeLock_);
    Check(av_interleaved_write_frame(format_.get(), packet.get()), "write to it");
  }
}

void OutputFile::Finish() {
  // The trailer still goes through the open file, so closing has to wait.
  Check(av_write_trailer(format_.get()), "finish it");
  format_->pb = nullptr;
  // Closing by hand rather than in the destructor lets a failure of the last buffered write be
  // reported.
  Check(avio_close(file_.release()), "close it");
}

}  // namespace morvane
