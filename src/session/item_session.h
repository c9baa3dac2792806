// Opening one item of a timeline on a decoder host.
#pragma once

#include "hosts/decoder_session.h"
#include "morvane/records.h"
#include "session/converter.h"

namespace morvane {

// Opens items[index] in sessionSlot, in the format of the converter's open mode. `releaseBuffers`
// is for a clip: it replaces the buffers of the previous clip with this one's. A background track
// leaves them alone.
//
// The slot always holds a session afterwards; its `failed` tells whether the open went wrong. A
// stream that nobody will read is not requested. That includes a clip's sound while
// timeline.background_item (without mix_own_audio) or conversion.background_audio_mode is set, so
// set those first.
void OpenItemSession(TimeLineConverter& converter, MediaItem* items, int index,
                     UniqueSession& sessionSlot, bool releaseBuffers);

}  // namespace morvane
