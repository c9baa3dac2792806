/*
 * Turns the host's records into the durations, rates and picture sequences that the loops count
 * with, and refuses values that this arithmetic cannot take. The checks run first, because the
 * conversions do not check again. Within them the order matters too, since later rules divide by
 * or multiply values that earlier ones have limited.
 */
#include "conversion/settings.h"

#include <climits>

#include "hosts/protocol.h"
#include "platform/buffers.h"
#include "platform/log.h"
#include "platform/text.h"

namespace morvane {
namespace {

// Hands the condition back, so a chain of rules joined by && stops at the first broken one and
// logs only that.
bool Require(bool holds, const char* rule) {
  if (!holds) LogWrite(LogError, "Cannot convert: %s.\n", rule);
  return holds;
}

bool CheckVideo(const CodecParameter& params) {
  return Require(params.time_base_num > 0, "time_base_num must be positive") &&
         Require(params.time_base_den > 0, "time_base_den must be positive") &&
         Require(FrameBytes(params.width, params.height).has_value(),
                 "width and height must be positive and make a frame of less than 2 GB");
}

// Dividing the limit avoids a product that could itself overflow. For 48000 Hz, 2 channels and 16
// bits, 96000 is compared with 134217727. bits_per_sample must already be known to be positive.
bool BitRateFits(const CodecParameter& params) {
  return std::int64_t{params.sample_rate} * params.channels <= INT_MAX / params.bits_per_sample;
}

// BitRateFits stands before PcmRateOf, which multiplies the same three values as plain int.
bool CheckAudio(const CodecParameter& params) {
  return Require(params.sample_rate > 0, "sample_rate must be positive") &&
         Require(params.channels > 0, "channels must be positive") &&
         Require(params.bits_per_sample >= CHAR_BIT, "bits_per_sample must be at least 8") &&
         Require(BitRateFits(params) &&
                     PcmRateOf(params).MostBytesPerFrame(RoundDuration(params)) <= kAudioRingBytes,
                 "sample_rate, channels and bits_per_sample give more than 1 MB of sound a frame");
}

}  // namespace

// A time base of 1/25 gives rounds of 40 milliseconds.
Seconds RoundDuration(const CodecParameter& params) {
  if (params.video_disable) return {1, 1};
  return {params.time_base_num, params.time_base_den};
}

// 48000 Hz with 2 channels of 16 bits gives 32 bits for each sample frame, hence 4 bytes, and
// 192000 bytes a second.
PcmRate PcmRateOf(const CodecParameter& params) {
  const int sampleFrameBits = params.channels * params.bits_per_sample;
  return {.bytesPerSecond = params.sample_rate * sampleFrameBits / CHAR_BIT,
          .sampleFrameBytes = sampleFrameBits / CHAR_BIT};
}

// Empty both when the array holds no proper text and when the text is not a usable pattern.
std::optional<PicturePattern> PatternOf(const ImageSequenceInfo& sequence) {
  const std::optional<std::string_view> text = FixedText(sequence.file_pattern);
  return text ? PicturePattern::Parse(*text) : std::nullopt;
}

PictureSequence PicturesOf(const ImageSequenceInfo& sequence) {
  return {.perPicture = {sequence.seconds_per_image_num, sequence.seconds_per_image_den},
          .firstIndex = sequence.first_index,
          .count = sequence.image_count,
          .loops = sequence.loop != 0};
}

// Video is checked first because the audio check works with the frame's duration, which needs a
// valid time base. With video disabled the duration is a fixed second and the time base is not
// read.
bool CheckOutputSettings(const CodecParameter& params) {
  return (params.video_disable || CheckVideo(params)) &&
         (params.audio_disable || CheckAudio(params));
}

bool CheckSequenceSettings(const ImageSequenceInfo& sequence, bool hasSound) {
  // With a sound track to set the length, a denominator of 0 is one picture throughout.
  const int lowestDenominator = hasSound ? 0 : 1;
  // LengthOf computes with the time per picture only when there is no sound, which is why the
  // denominator is stricter then.
  return Require(sequence.seconds_per_image_num > 0, "seconds_per_image_num must be positive") &&
         Require(sequence.seconds_per_image_den >= lowestDenominator,
                 "seconds_per_image_den must be positive") &&
         Require(!sequence.loop || sequence.image_count > 0,
                 "image_count must be positive when the sequence loops") &&
         Require(PatternOf(sequence).has_value(),
                 "file_pattern must be a text with at most one integer conversion");
}

}  // namespace morvane
