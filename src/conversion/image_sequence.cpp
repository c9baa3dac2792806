// Turning numbered pictures and an optional sound track into a video.
#include <algorithm>
#include <optional>

#include "conversion/conversion.h"
#include "conversion/loop.h"
#include "conversion/output.h"
#include "conversion/preview.h"
#include "conversion/settings.h"
#include "conversion/setup.h"
#include "conversion/sources.h"
#include "pipeline/sequence_image.h"
#include "platform/log.h"
#include "platform/module.h"

namespace morvane {
namespace {

// The floor for the length of the output, in microseconds. A sequence without sound of 3 pictures
// at 2 seconds each comes to 6 seconds and is raised to 30.
constexpr std::int64_t kShortestOutput = 30 * std::int64_t{kMicrosecondsPerSecond};
// Frames 0, 20, 40 and so on are shown, so the cost of scaling falls on one frame in twenty.
constexpr int kFramesPerPreview = 20;

// Keeps the picture that belongs to the current time in the converter's output frame.
class SlideShow {
 public:
  // The call of value() relies on CheckSequenceSettings, which refuses a sequence whose pattern
  // cannot be read before any loop can start.
  explicit SlideShow(TimeLineConverter& converter)
      : converter_(converter),
        pictures_(PicturesOf(converter.conversion.image_sequence)),
        pattern_(PatternOf(converter.conversion.image_sequence).value()) {}

  const Image& CurrentFrame() {
    Image& frame = converter_.display.output_frame;
    // The index comes from the frame number and not from a count kept here, so a picture that
    // fails to load cannot shift the ones after it.
    const int index = pictures_.IndexAt(converter_.timeline.frame_number,
                                        RoundDuration(*converter_.conversion.params));
    // An empty loadedIndex_ is unequal to every index, which makes the first call load its
    // picture. While the index stays the same, the frame is returned as it is and no file is read.
    if (index != loadedIndex_) {
      // The frame still holds the previous picture, which would otherwise remain on show in place
      // of one that is missing.
      ClearImage(frame.view());
      const bool loaded = LoadSequenceImage(pattern_.NameOf(index), frame.view()) == 0;
      // A picture that is missing stays black, and is looked for again on the next frame.
      loadedIndex_ = loaded ? std::optional(index) : std::nullopt;
    }
    return frame;
  }

 private:
  TimeLineConverter& converter_;
  PictureSequence pictures_;
  PicturePattern pattern_;
  // Empty before the first load and after a failed one.
  std::optional<int> loadedIndex_;
};

// Each round writes one frame's sound, then its picture, and only then moves the clock, because
// both writers work from the current frame number. With audio disabled there is no track, and no
// sound is written at all, not even silence.
void ConvertPictures(TimeLineConverter& converter) {
  Timeline& timeline = converter.timeline;
  UniqueSession& sound = converter.decoding.clip_session;
  std::optional<SoundTrack> track;
  if (!converter.conversion.params->audio_disable) {
    // This comes before the first round because WriteAudioToEncoder takes the gain from the
    // timeline's current item.
    timeline.items = &converter.conversion.image_sequence.audio_item;
    track.emplace(converter, *timeline.items, sound);
  }
  SlideShow show(converter);
  while (HasRoundsLeft(converter)) {
    // The session is fetched from the slot in each round, since a restart of the track replaces
    // it.
    if (track) WriteAudioToEncoder(converter, sound.get());
    const Image& frame = show.CurrentFrame();
    if (timeline.frame_number % kFramesPerPreview == 0) ShowConversionPreview(converter, frame);
    WriteFrameToEncoder(converter, frame.bytes());
    AdvanceTime(converter);

    // Every pass of the track has its own fades.
    const std::int64_t passEnd = timeline.background_end;
    // RestartWhenOver moves background_end on to the end of the new pass, so the old end has to be
    // read before the call. With a 10 second track the first restart sets the item's start to 10
    // seconds, while background_end becomes 20.
    if (track && track->RestartWhenOver()) timeline.item_timeline_start = passEnd;
  }
}

// With sound, the sound item alone sets the length and the pictures have no say. Without it, 5
// pictures at 2 seconds each give 10 seconds, and a negative count is taken as 0.
std::int64_t LengthOf(const ImageSequenceInfo& sequence) {
  if (!sequence.audio_item.audio_disable) return ItemLength(sequence.audio_item);
  return TimeOfPeriods(std::max(sequence.image_count, 0), PicturesOf(sequence).perPicture);
}

// `params` is taken by value because the sequence's own audio setting is merged into it.
int SetupImageConversion(TimeLineConverter& converter, const ImageSequenceInfo& sequence,
                         CodecParameter params, const ConversionWindows& windows) {
  StartGdiplus();
  // Sound is left out if either record disables it. The merged value decides which checks apply,
  // and is stored in both the codec settings and the copied item.
  params.audio_disable |= sequence.audio_item.audio_disable;
  return SetUpJob(converter, [&]() -> int {
    if (!CheckSequenceSettings(sequence, !params.audio_disable)) return MorvaneFailed;
    const int result = InitConversion(converter, 1, params, windows);
    if (result != MorvaneOk) return result;

    ConversionState& conversion = converter.conversion;
    // RunLoop picks the picture loop by this flag, and RunToEnd uses it to leave out the steps
    // that are only for lists.
    conversion.image_mode = true;
    conversion.image_sequence = sequence;
    conversion.image_sequence.audio_item.video_disable = 1;
    conversion.image_sequence.audio_item.audio_disable = params.audio_disable;
    // InitConversion sets the duration to 0, so this must follow it. The length is taken from the
    // copy, whose audio_disable was merged just above: if only `params` disables sound, the
    // pictures set the length.
    converter.timeline.duration = std::max(LengthOf(conversion.image_sequence), kShortestOutput);
    return OpenOutput(converter) ? MorvaneOk : ErrEncoderStart;
  });
}

}  // namespace

int ConvertImageSequence(TimeLineConverter& converter) {
  return RunToEnd(converter, [&] { ConvertPictures(converter); });
}

// The refusal comes before the set-up, so it leaves the converter as it was, whereas a failure in
// the set-up has already reset it.
int StartImageConversion(TimeLineConverter& converter, const ImageSequenceInfo& sequence,
                         const CodecParameter& params, const ConversionWindows& windows) {
  if (params.video_disable) return MorvaneFailed;
  const int result = SetupImageConversion(converter, sequence, params, windows);
  return result == MorvaneOk ? StartConversionThread(converter) : result;
}

// Runs the whole conversion on the calling thread and returns when it is over.
int TimeLineConverter_ConvertFromImageOnThread(TimeLineConverter& converter,
                                               const ImageSequenceInfo& sequence,
                                               const CodecParameter& params) {
  LogWrite(LogInfo, "TimeLineConverter_ConvertFromImageOnThread\n");
  if (params.video_disable) {
    LogWrite(LogError, "%s at %d, Can't convert image with video_disable is true",
             "TimeLineConverter::TimeLineConverter_ConvertFromImageOnThread", 789);
    return ErrVideoDisabled;
  }
  int result = SetupImageConversion(converter, sequence, params, {.previewSize = {640, 480}});
  if (result == MorvaneOk) result = ConvertImageSequence(converter);
  // Its callers know one code for every conversion that did not succeed.
  return result == MorvaneOk ? MorvaneOk : ErrEncoderStart;
}

}  // namespace morvane
