// A conversion's way into the encoder host: one host for each output file, and its frames and
// sound.
//
// Whatever goes wrong here is logged and, once the loop runs, stops it with ErrEncoderStart.
#pragma once

#include <cstdint>

#include "session/converter.h"

namespace morvane {

// Puts the name of the current segment into the settings. False when it does not fit.
[[nodiscard]] bool MakeSegmentPath(ConversionState& conversion);

// Starts the encoder host. A start cut short by an abort is no failure: the loop then ends at once.
[[nodiscard]] bool OpenOutput(TimeLineConverter& converter);

// Ends the streams and waits for the encoder host, if one was started, to finish its file.
void CloseOutput(TimeLineConverter& converter);

// Moves on to the next file when the current time has reached the end of the segment.
void SwitchSegmentWhenDue(TimeLineConverter& converter);

// Writes the sound of the current frame, from `session` or silence when that is null, with the
// current item's gain and fades.
void WriteAudioToEncoder(TimeLineConverter& converter, DecoderSession* session);

void WriteFrameToEncoder(TimeLineConverter& converter, const std::uint8_t* frame);

}  // namespace morvane
