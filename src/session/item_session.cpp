#include "session/item_session.h"

#include <atomic>
#include <span>

#include "media/resample.h"
#include "platform/text.h"

namespace morvane {
namespace {

constexpr int kPlaybackFramesPerSecond = 10;
constexpr int kPlaybackSampleRate = 22050;
constexpr int kPlaybackChannels = 2;
constexpr int kPlaybackSampleBits = 16;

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
  request.time_base_den = kPlaybackFramesPerSecond;
  request.sample_rate = kPlaybackSampleRate;
  request.channels = kPlaybackChannels;
  request.bits_per_sample = kPlaybackSampleBits;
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
  converter.display.second_view_frame.Release();
  // A conversion's preview has one work buffer for the whole job.
  if (converter.run.open_mode == OpenMode::Playback) {
    converter.display.preview_resize_buffer.reset();
  }
}

void PrepareTwoViews(TimeLineConverter& converter, Size source) {
  DisplayState& display = converter.display;
  const Size first{display.output_width, display.output_height};
  const Size second{display.second_width, display.second_height};
  display.second_view_frame.Allocate(second);
  display.preview_resize_buffer = CreateResizeBuffer(first, Box::Covering(source));
  converter.pipeline.output_resize_buffer = CreateResizeBuffer(second, Box::Covering(source));
}

// False when the clip's frames cannot be shown.
bool PrepareVideoBuffers(TimeLineConverter& converter, const MediaItem& item) {
  const Size source{item.media_info.width, item.media_info.height};
  if (!converter.decoding.decoded_frame.Allocate(source)) return false;

  const DisplayState& display = converter.display;
  const CodecParameter& output = converter.conversion.codec_params;
  const bool playing = converter.run.open_mode == OpenMode::Playback;
  if (playing && display.second_width > 0) {
    PrepareTwoViews(converter, source);
    return true;
  }
  const Size target = playing ? Size{display.output_width, display.output_height}
                              : Size{output.width, output.height};
  const Box crop{item.crop_x, item.crop_y, item.crop_width, item.crop_height};
  converter.pipeline.output_resize_buffer = CreateResizeBuffer(target, EffectiveCrop(source, crop));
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
