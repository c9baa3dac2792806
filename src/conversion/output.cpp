/*
 * Carries a conversion's sound and frames to the encoder host and looks after that host from start
 * to finish. A segment's path is set before its host is opened, the loop then writes to it, and
 * closing it completes the file; a segment switch goes through the same steps in the middle of the
 * loop. The writers share the converter's one audio buffer and its count of audible bytes. They
 * return nothing: a failure reaches the loop through the stopped flag and the conversion's result.
 */
#include "conversion/output.h"

#include <algorithm>

#include "conversion/loop.h"
#include "conversion/settings.h"
#include "media/pcm.h"
#include "media/segment_name.h"
#include "pipeline/audio_fade.h"
#include "platform/log.h"
#include "platform/text.h"

namespace morvane {
namespace {

void LogEncoderError(const ConversionState& conversion, const char* whatHappened) {
  const std::wstring_view path = FixedText(conversion.params->output_path).value_or(L"");
  LogWrite(LogError, "The encoder host %s: %s\n", whatHappened, WideToUtf8(path).c_str());
}

// An encoder host that exited is reported when the output is closed.
void StopUnlessWritten(TimeLineConverter& converter, WaitResult result) {
  // Any other wait result leaves the conversion's result as it was.
  if (result == WaitResult::PeerExited) StopWithFailure(converter, ErrEncoderStart);
}

// The size is the difference of two running totals, so rounding never adds up over a long output.
// At 44100 Hz and 24 frames a second a frame lasts 1837.5 samples, which no fixed whole number
// could match.
int BytesOfCurrentFrame(const TimeLineConverter& converter) {
  const PcmRate& rate = converter.conversion.audio_rate;
  const Seconds round = RoundDuration(*converter.conversion.params);
  const std::int64_t frame = converter.timeline.frame_number;
  return static_cast<int>(rate.BytesOfFrames(frame + 1, round) - rate.BytesOfFrames(frame, round));
}

// Reads no more than is still audible and fills the rest with silence. With 1000 audible bytes
// left and 7680 wanted, 1000 are read and 6680 are zeroed.
void ReadSound(ConversionState& conversion, DecoderSession* session, std::uint8_t* buffer,
               int bytes) {
  int heard = 0;
  if (session != nullptr) {
    heard = static_cast<int>(std::min<std::int64_t>(bytes, conversion.audible_bytes));
    conversion.audible_bytes -= heard;
    if (heard > 0) DecoderSession_ReadAudio(*session, buffer, heard);
  }
  // The buffer is reused for each frame, so an unfilled end would repeat older sound.
  std::fill(buffer + heard, buffer + bytes, 0);
}

}  // namespace

bool MakeSegmentPath(ConversionState& conversion) {
  // The name is built from base_output_path because output_path is overwritten with each segment's
  // name.
  const std::wstring name = SegmentName(conversion.base_output_path, conversion.segment_number);
  if (StoreText(conversion.params->output_path, name)) return true;
  LogWrite(LogError, "The segment's name is too long for output_path: %s\n",
           WideToUtf8(name).c_str());
  return false;
}

bool OpenOutput(TimeLineConverter& converter) {
  ConversionState& conversion = converter.conversion;
  const StopFlag& aborted = converter.run.abort_flag;
  // The abort flag is looked at again after the start, since an abort may arrive while it is under
  // way. True therefore does not promise a running host, and CloseOutput checks for one.
  if (StartEncoderHost(conversion.encoder, *conversion.params, aborted) == 0 || aborted) {
    return true;
  }
  LogEncoderError(conversion, "did not start");
  return false;
}

void CloseOutput(TimeLineConverter& converter) {
  ConversionState& conversion = converter.conversion;
  if (conversion.encoder.host.Process() == nullptr) return;
  const EncoderOutcome outcome = EncoderHost_Finish(conversion.encoder, converter.run.abort_flag);
  if (outcome == EncoderOutcome::Finished) return;
  StopWithFailure(converter, ErrEncoderStart);
  LogEncoderError(conversion, outcome == EncoderOutcome::EndedByAbort
                                  ? "did not finish after the abort and was ended"
                                  : "failed to finish the output");
}

void SwitchSegmentWhenDue(TimeLineConverter& converter) {
  ConversionState& conversion = converter.conversion;
  // A length of 0 means a single file. With 10 second segments, the frame at exactly 10 seconds is
  // the first of the second file.
  if (conversion.segment_length == 0 || converter.timeline.current_time < conversion.segment_end) {
    return;
  }
  // The old file is closed while output_path still holds its name, which is the one an error has
  // to log.
  CloseOutput(converter);
  if (converter.run.stopped) return;
  // Near the top of the range the sum stays at the limit; a wrapped, negative end would make a
  // switch due on every frame.
  conversion.segment_end = SaturatingAdd(conversion.segment_end, conversion.segment_length);
  ++conversion.segment_number;
  if (!MakeSegmentPath(conversion) || !OpenOutput(converter)) {
    StopWithFailure(converter, ErrEncoderStart);
  }
}

void WriteAudioToEncoder(TimeLineConverter& converter, DecoderSession* session) {
  ConversionState& conversion = converter.conversion;
  const int bytes = BytesOfCurrentFrame(converter);
  std::uint8_t* buffer = converter.decoding.audio_buffer.get();
  ReadSound(conversion, session, buffer, bytes);

  auto* samples = reinterpret_cast<std::int16_t*>(buffer);
  // The samples are 16 bits wide, so 7680 bytes are 3840 samples. Gain and fade change the buffer
  // in place, before it is written.
  ApplyAudioGain(converter.timeline.CurrentItem().volume, samples, bytes / sizeof *samples);
  ApplyAudioFade(converter, bytes, samples);
  StopUnlessWritten(
      converter, EncoderHost_WriteAudio(conversion.encoder, buffer, bytes, converter.run.stopped));
}

void WriteFrameToEncoder(TimeLineConverter& converter, const std::uint8_t* frame) {
  StopUnlessWritten(converter, EncoderHost_WriteFrame(converter.conversion.encoder, frame,
                                                      converter.run.stopped));
}

}  // namespace morvane
