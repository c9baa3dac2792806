/*
 * Opens and closes the decoder sessions that a conversion reads from, and sets how many bytes of
 * each may be heard. ReadSound counts that number down and turns to silence at 0. A sound track is
 * played in passes, each with a session of its own in the same slot.
 */
#include "conversion/sources.h"

#include <limits>

#include "conversion/loop.h"
#include "media/timeline.h"
#include "platform/log.h"
#include "session/item_session.h"

namespace morvane {

void OpenClip(TimeLineConverter& converter) {
  Timeline& timeline = converter.timeline;
  ConversionState& conversion = converter.conversion;
  OpenItemSession(converter, timeline.items, timeline.current_item, converter.decoding.clip_session,
                  /*releaseBuffers=*/true);
  // In this mode the audible bytes belong to the sound track, and a change of clip must not reset
  // its count.
  if (conversion.background_audio_mode) return;
  // A clip's last picture keeps all of its sound, since a gap would click. Without pictures a round
  // is a whole second, which is too much to hear beyond the out point.
  conversion.audible_bytes =
      conversion.params->video_disable
          ? conversion.audio_rate.BytesOfTime(ItemLength(timeline.CurrentItem()))
          : std::numeric_limits<std::int64_t>::max();
}

void CloseSource(TimeLineConverter& converter, UniqueSession& slot) {
  // The failure has to be read here, before the session that records it is destroyed.
  if (slot && slot->failed) {
    LogWrite(LogError, "The decoder host failed, leaving black and silence: %s\n",
             slot->request.path.c_str());
    NoteFailure(converter, MorvaneFailed);
  }
  slot.reset();
}

SoundTrack::SoundTrack(TimeLineConverter& converter, MediaItem& item, UniqueSession& slot)
    : converter_(converter), item_(item), slot_(slot), length_(ItemLength(item)) {
  OpenPass(0);
}

bool SoundTrack::RestartWhenOver() {
  const Timeline& timeline = converter_.timeline;
  // A track of length 0 would be over on every frame, so it is never restarted.
  const bool over = length_ > 0 && timeline.current_time > timeline.background_end;
  if (!over || !HasRoundsLeft(converter_)) return false;
  CloseSource(converter_, slot_);
  // The new pass counts from the old one's end, not from the current time, so a 10 second track
  // ends at 10, 20 and 30 seconds however late the restart is noticed.
  OpenPass(timeline.background_end);
  return true;
}

void SoundTrack::OpenPass(std::int64_t start) {
  OpenItemSession(converter_, &item_, 0, slot_, /*releaseBuffers=*/false);
  slot_->timeline_end = SaturatingAdd(start, length_);
  converter_.timeline.background_end = slot_->timeline_end;
  converter_.conversion.audible_bytes = converter_.conversion.audio_rate.BytesOfTime(length_);
}

}  // namespace morvane
