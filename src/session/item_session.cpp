#include "session/item_session.h"

#include <atomic>
#include <span>

#include "devices/view_editing.h"
#include "media/resample.h"
#include "platform/text.h"
#include "session/item_geometry.h"

namespace morvane {
namespace {

// An index outside the record selects a stream that is not present.
AudioStreamInfo SelectedStream(const MediaItem& item) {
  const int index = item.audio_stream_index;
  if (index < 0 || index >= MorvaneMaxAudioStreams) return {};
  return item.media_info.audio_streams[index];
}

// What the item itself asks for. An unterminated path becomes an empty one, which fails the open.
DecodeRequest RequestOf(const MediaItem& item) {
  const AudioStreamInfo stream = SelectedStream(item);
  return {.path = WideToUtf8(FixedText(item.path).value_or(L"")),
          .media_info = &item.media_info,
          .video_disable = item.video_disable || !item.media_info.has_video,
          .audio_disable = item.audio_disable || !stream.present,
          .start_time = item.start_time,
          .width = item.media_info.width,
          .height = item.media_info.height,
          .audio_stream_id = stream.stream_id,
          .decoder_option = item.decoder_option};
}

DecodeRequest PlaybackRequest(const TimeLineConverter& converter, MediaItem& item, bool isClip) {
  const AudioStreamInfo stream = SelectedStream(item);
  // The host sees in its own record which streams turned out to be missing.
  if (!stream.present) item.audio_disable = 1;
  if (!item.media_info.has_video) item.video_disable = 1;

  const MediaItem* background = converter.timeline.background_item;
  const bool soundReplaced = isClip && background != nullptr && !background->mix_own_audio;
  DecodeRequest request = RequestOf(item);
  request.audio_disable |= soundReplaced || !stream.audio_value_a || !stream.audio_value_b;
  request.time_base_num = 1;
  request.time_base_den = kTicksPerSecond;
  request.sample_rate = kPlaybackSampleRate;
  request.channels = kPlaybackChannels;
  request.bits_per_sample = kPlaybackBits;
  return request;
}

DecodeRequest ConversionRequest(const TimeLineConverter& converter, const MediaItem& item,
                                bool isClip) {
  const CodecParameter& output = converter.conversion.codec_params;
  const bool soundReplaced = isClip && converter.conversion.background_audio_mode;
  DecodeRequest request = RequestOf(item);
  request.video_disable |= output.video_disable != 0;
  request.audio_disable |= output.audio_disable != 0 || soundReplaced;
  request.time_base_num = output.time_base_num;
  request.time_base_den = output.time_base_den;
  request.sample_rate = output.sample_rate;
  request.channels = output.channels;
  request.bits_per_sample = output.bits_per_sample;
  return request;
}

void ReleaseClipBuffers(TimeLineConverter& converter) {
  converter.pipeline = {};
  converter.decoding.decoded_frame.Release();
  // A conversion's preview has one work buffer for the whole job.
  if (converter.run.open_mode == OpenMode::Playback) {
    converter.display.preview_resize_buffer.reset();
  }
}

// The size of the frames that the pipeline makes.
Size PipelineSize(const TimeLineConverter& converter) {
  const DisplayState& display = converter.display;
  const CodecParameter& output = converter.conversion.codec_params;
  if (converter.run.open_mode != OpenMode::Playback) return {output.width, output.height};
  return display.second_view ? display.SecondSize() : display.OutputSize();
}

// False when the clip's frames cannot be shown.
bool PrepareVideoBuffers(TimeLineConverter& converter, const MediaItem& item) {
  const Size source = SourceSize(item);
  if (!converter.decoding.decoded_frame.Allocate(source)) return false;

  DisplayState& display = converter.display;
  if (display.second_view) {
    VideoView_ShowWatermarkBox(*display.main_view, false);
    display.preview_resize_buffer = CreateResizeBuffer(display.OutputSize(), Box::Covering(source));
  }
  converter.pipeline.output_resize_buffer =
      CreateResizeBuffer(PipelineSize(converter), EffectiveCrop(source, CropRect(item)));
  return converter.pipeline.output_resize_buffer != nullptr;
}

}  // namespace

void OpenItemSession(TimeLineConverter& converter, MediaItem* items, int index,
                     UniqueSession& sessionSlot, bool releaseBuffers) {
  MediaItem& item = items[index];
  const bool isClip = releaseBuffers;
  if (isClip) {
    ReleaseClipBuffers(converter);
    std::atomic_ref(item.watermark.change_flags) = MorvaneGeometryChanged | MorvaneContentChanged;
  }
  DecodeRequest request = converter.run.open_mode == OpenMode::Playback
                              ? PlaybackRequest(converter, item, isClip)
                              : ConversionRequest(converter, item, isClip);
  request.video_disable |= !isClip;

  sessionSlot.reset(new DecoderSession);
  DecoderSession& session = *sessionSlot;
  session.abort_flag = &converter.run.abort_flag;
  session.timeline_end = TotalLength({items, items + index + 1});
  if (request.video_disable || PrepareVideoBuffers(converter, item)) {
    DecoderSession_Open(session, request);
  } else {
    session.request = request;
    session.failed = true;
  }
}

}  // namespace morvane
