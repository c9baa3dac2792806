/*
 * Measures how far the current time is from the clip's start and end, and passes that with the
 * item's fade lengths to FadeSamples, which works on the samples in place.
 */
#include "pipeline/audio_fade.h"

#include "media/pcm.h"
#include "media/timeline.h"

namespace morvane {

void ApplyAudioFade(const TimeLineConverter& converter, int bytes, std::int16_t* samples) {
  constexpr std::int64_t kFadeStepTime = kMicrosecondsPerSecond / 4;
  const Timeline& timeline = converter.timeline;
  const std::int64_t now = timeline.current_time;
  const FadePosition position{
      .elapsed = SaturatingSubtract(now, timeline.item_timeline_start),
      .remaining = SaturatingSubtract(converter.decoding.clip_session->timeline_end, now),
      .fadeIn = timeline.CurrentItem().audio_fade_in,
      .fadeOut = timeline.CurrentItem().audio_fade_out,
  };
  // A playback has no output rate, so each of its buffers gets one gain.
  const auto stepBytes =
      static_cast<std::size_t>(converter.conversion.audio_rate.BytesOfTime(kFadeStepTime));
  // Both lengths go from bytes to single 16-bit samples, so 4096 bytes are 2048 samples.
  FadeSamples(position, {samples, bytes / sizeof *samples}, stepBytes / sizeof *samples);
}

}  // namespace morvane
