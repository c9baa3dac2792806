// The two loops over a list of clips: with the clips' own sound, and with a background track.
#include <optional>

#include "conversion/conversion.h"
#include "conversion/loop.h"
#include "conversion/output.h"
#include "conversion/sources.h"
#include "pipeline/geometric_doing.h"
#include "platform/log.h"

namespace morvane {
namespace {

// The current output frame, or null when the pipeline fails.
const std::uint8_t* ProcessFrame(TimeLineConverter& converter, DecoderSession& session) {
  const Image& decoded = converter.decoding.decoded_frame;
  // Nothing draws into the output frame of a list conversion, so it is still black.
  if (!decoded) return converter.display.output_frame.bytes();

  // The pipeline only reads, so it can work straight from the ring. That leaves the decoded frame
  // black too, for when the ring has nothing.
  ConstImageView source = decoded.view();
  if (const std::uint8_t* pixels = DecoderSession_PeekFrame(session)) {
    source.pixels = reinterpret_cast<const Pixel*>(pixels);
  }
  const Image* frame = GeometricDoing(converter.timeline.CurrentItem(), converter,
                                      converter.display.output_frame.size(), source);
  if (frame != nullptr) return frame->bytes();
  LogWrite(LogError, "Failed to GeometricDoing");
  return nullptr;
}

// Moves to the next clip when the current one is over; after the last, stops the conversion. It
// moves by one clip at most, so even the shortest gets a frame.
void AdvanceItem(TimeLineConverter& converter, UniqueSession& slot) {
  Timeline& timeline = converter.timeline;
  if (timeline.current_time < slot->timeline_end) {
    DecoderSession_ReleaseFrame(*slot);
    return;
  }
  timeline.item_timeline_start = slot->timeline_end;
  CloseSource(converter, slot);
  if (++timeline.current_item == timeline.item_count) {
    converter.run.stopped = true;
  } else {
    OpenClip(converter);
  }
}

void WritePicture(TimeLineConverter& converter) {
  if (const std::uint8_t* frame = ProcessFrame(converter, *converter.decoding.clip_session)) {
    WriteFrameToEncoder(converter, frame);
  } else {
    LogWrite(LogError, "Failed to ProcessFrame");
    StopWithFailure(converter, MorvaneFailed);
  }
}

// One frame with its sound. Any step can stop the conversion, and the rest is then left out.
void ConvertRound(TimeLineConverter& converter, DecoderSession* sound) {
  const CodecParameter& params = *converter.conversion.params;
  const StopFlag& stopped = converter.run.stopped;
  SwitchSegmentWhenDue(converter);
  if (!stopped && !params.audio_disable) WriteAudioToEncoder(converter, sound);
  if (!stopped && !params.video_disable) WritePicture(converter);
  if (stopped) return;
  AdvanceTime(converter);
  AdvanceItem(converter, converter.decoding.clip_session);
}

}  // namespace

int ConvertList(TimeLineConverter& converter) {
  return RunToEnd(converter, [&] {
    OpenClip(converter);
    while (HasRoundsLeft(converter)) ConvertRound(converter, converter.decoding.clip_session.get());
  });
}

int ConvertListWithBackgroundAudio(TimeLineConverter& converter, MediaItem* background) {
  return RunToEnd(converter, [&] {
    converter.conversion.background_audio_mode = true;
    converter.timeline.background_item = background;
    UniqueSession& sound = converter.decoding.background_session;
    std::optional<SoundTrack> track;
    if (background != nullptr && !converter.conversion.params->audio_disable) {
      track.emplace(converter, *background, sound);
    }
    OpenClip(converter);
    while (HasRoundsLeft(converter)) {
      LogWrite(LogError, "currenet Time = %I64d", converter.timeline.current_time.load());
      ConvertRound(converter, sound.get());
      if (track && background->loop) track->RestartWhenOver();
    }
  });
}

int RunConversion(TimeLineConverter& converter, std::span<const MediaItem> items,
                  const CodecParameter& params, const ConversionWindows& windows) {
  const int result = SetupConversion(converter, items, params, windows);
  return result == MorvaneOk ? ConvertList(converter) : result;
}

}  // namespace morvane
