/*
 * Brings a converter, whatever job it had before, to the point where its loop can start. SetUpJob
 * is the frame: it resets, begins the job, runs the caller's steps and abandons the job if they
 * fail. Those steps call InitConversion for settings and buffers, then fill in the timeline, and
 * open the output last, when everything the encoder host is started with is in place. Cleaning up
 * is left to AbandonJob, so a step that fails need only return its code.
 */
#include "conversion/setup.h"

#include <algorithm>
#include <new>

#include "conversion/output.h"
#include "conversion/preview.h"
#include "conversion/settings.h"
#include "hosts/slot_count.h"
#include "platform/log.h"
#include "platform/text.h"

namespace morvane {
namespace {

// One second. A shorter segment_length, 0 and negative values included, gives a single file.
constexpr std::int64_t kShortestSegment = kMicrosecondsPerSecond;

int OutOfMemoryFor(const char* what) {
  LogWrite(LogError, "Cannot convert: no memory for %s.\n", what);
  return MorvaneFailed;
}

// The callbacks are cleared so that the end of this job is not reported to those of an earlier
// one. A callback for this job has to be set after InitConversion.
void BindHost(TimeLineConverter& converter, const ConversionWindows& windows) {
  converter.host.parent_window = windows.previewParent;
  converter.host.notify_window = windows.notify;
  converter.host.end_callback = nullptr;
  converter.host.thread_end_callback = nullptr;
  converter.display.output_width = windows.previewSize.width;
  converter.display.output_height = windows.previewSize.height;
}

void CopySettings(ConversionState& conversion, const CodecParameter& params) {
  conversion.codec_params = params;
  // From here on the settings are read from the converter's own copy, so the caller's record is
  // not needed later, and MakeSegmentPath can write into output_path without changing it.
  conversion.params = &conversion.codec_params;
  const Seconds round = RoundDuration(params);
  // Stores the round as the time base, which for sound alone becomes 1/1 whatever the host had
  // set.
  conversion.params->time_base_num = round.num;
  conversion.params->time_base_den = round.den;
}

bool PrepareVideo(TimeLineConverter& converter) {
  const CodecParameter& params = *converter.conversion.params;
  if (!converter.display.output_frame.Allocate({params.width, params.height})) return false;
  if (converter.host.parent_window != nullptr) CreateConversionPreview(converter);
  return true;
}

// The buffer has room for the largest frame, since the number of bytes can differ from one frame
// to the next. It needs the settings that CopySettings stored.
bool PrepareAudio(TimeLineConverter& converter) {
  ConversionState& conversion = converter.conversion;
  conversion.audio_rate = PcmRateOf(*conversion.params);
  converter.decoding.audio_buffer =
      AllocateBytes(conversion.audio_rate.MostBytesPerFrame(RoundDuration(*conversion.params)));
  return converter.decoding.audio_buffer != nullptr;
}

bool PrepareSegments(ConversionState& conversion) {
  const CodecParameter& params = *conversion.params;
  if (params.segment_length < kShortestSegment) return true;
  conversion.segment_length = params.segment_length;
  conversion.segment_end = params.segment_length;
  // A path without its terminator fills the array, and so leaves no room for a number.
  const std::wstring_view wholeArray(params.output_path, std::size(params.output_path));
  // Kept apart from output_path, which MakeSegmentPath overwrites on the next line.
  conversion.base_output_path = FixedText(params.output_path).value_or(wholeArray);
  return MakeSegmentPath(conversion);
}

// Compares areas and not sides, and counts the output's own frame as well. The products are 64
// bits wide, as 50000 by 50000 is already more than an int can hold.
std::int64_t LargestFramePixels(std::span<const MediaItem> items, const CodecParameter& params) {
  std::int64_t largest = std::int64_t{params.width} * params.height;
  for (const MediaItem& item : items) {
    largest = std::max(largest, std::int64_t{item.media_info.width} * item.media_info.height);
  }
  return largest;
}

void CopyItems(Timeline& timeline, std::span<const MediaItem> items) {
  timeline.item_copy.assign(items.begin(), items.end());
  // Points into the vector, so item_copy must not grow or be replaced while the loop runs.
  timeline.items = timeline.item_copy.data();
  timeline.duration = TotalLength(items);
}

}  // namespace

int SetUpJob(TimeLineConverter& converter, const std::function<int()>& prepare) {
  TimeLineConverter_Reset(converter);
  int result = MorvaneOk;
  try {
    // The job has to exist before `prepare` runs, because AbandonJob marks the latest job as
    // finished.
    BeginConversion(converter.run);
    result = prepare();
  } catch (const std::bad_alloc&) {
    result = OutOfMemoryFor("the set-up");
  }
  if (result != MorvaneOk) AbandonJob(converter);
  return result;
}

void AbandonJob(TimeLineConverter& converter) {
  converter.conversion.encoder = {};
  // The latch is given back only if this job took it. For a list whose loop does run, RunToEnd
  // releases it instead.
  if (converter.conversion.took_latch) ReleaseRingSlotCountLatch();
  converter.run.stopped = true;
  // There may be no job to mark if memory ran out while it was being made.
  if (const auto job = LatestConversion(converter.run)) job->worker_finished = true;
}

int InitConversion(TimeLineConverter& converter, int itemCount, const CodecParameter& params,
                   const ConversionWindows& windows) {
  BindHost(converter, windows);
  converter.timeline.item_count = itemCount;
  converter.timeline.item_timeline_start = 0;
  converter.timeline.duration = 0;
  // Nothing is computed from the settings or allocated for them before they have passed this
  // check.
  if (!CheckOutputSettings(params)) return MorvaneFailed;

  CopySettings(converter.conversion, params);
  if (!params.video_disable && !PrepareVideo(converter)) {
    return OutOfMemoryFor("a frame of this width and height");
  }
  if (!params.audio_disable && !PrepareAudio(converter)) {
    return OutOfMemoryFor("a frame's sound at this sample_rate");
  }
  return PrepareSegments(converter.conversion) ? MorvaneOk : ErrEncoderStart;
}

// The items are copied after InitConversion, which sets the duration to 0. The latch is taken
// before the encoder host starts, and took_latch is set by then, so a failed start gives it back
// through AbandonJob.
int SetupConversion(TimeLineConverter& converter, std::span<const MediaItem> items,
                    const CodecParameter& params, const ConversionWindows& windows) {
  return SetUpJob(converter, [&]() -> int {
    if (items.empty()) return MorvaneFailed;
    const int result = InitConversion(converter, static_cast<int>(items.size()), params, windows);
    if (result != MorvaneOk) return result;
    CopyItems(converter.timeline, items);
    converter.conversion.took_latch = TakeRingSlotCountLatch(LargestFramePixels(items, params));
    return OpenOutput(converter) ? MorvaneOk : ErrEncoderStart;
  });
}

}  // namespace morvane
