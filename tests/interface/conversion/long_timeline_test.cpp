// Three hours of timeline through the module. Nearly all of it is a clip without picture or sound,
// which the module fills with black and silence on its own, so that the job is quick even under an
// emulator; a clip with both at the end shows that they still meet there.
#include <cstdlib>

#include "media/timeline.h"
#include "support/conversion.h"

namespace scripted {
namespace {

using LongTimeline = ConversionTest;

constexpr std::int64_t kThreeHours = 3 * 3600 * kSecond;

struct Rates {
  int num, den;    // of a frame
  int sampleRate;  // of the mono output
};

// The first frame that begins at or after `time`, by a formula of its own: frame f begins at
// f x num / den seconds, truncated to a microsecond.
std::int64_t FirstFrameFrom(std::int64_t time, const Rates& rates) {
  const std::int64_t period = std::int64_t{rates.num} * kSecond;
  return (time * rates.den + period - 1) / period;
}

// The sample frames that the first `frames` frames carry, as the module works them out.
std::int64_t SoundOf(std::int64_t frames, const Rates& rates) {
  const morvane::PcmRate pcm{.bytesPerSecond = 2 * rates.sampleRate, .sampleFrameBytes = 2};
  return pcm.BytesOfFrames(frames, {rates.num, rates.den}) / pcm.sampleFrameBytes;
}

// Within one sample frame of frames x num / den seconds of sound, in exact integers.
testing::AssertionResult InStep(std::int64_t samples, std::int64_t frames, const Rates& rates) {
  const std::int64_t exact = frames * rates.num * rates.sampleRate;  // in 1 / den sample frames
  const std::int64_t ahead = samples * rates.den - exact;
  if (std::abs(ahead) < rates.den) return testing::AssertionSuccess();
  return testing::AssertionFailure() << samples << " sample frames after " << frames << " frames, "
                                     << ahead << " / " << rates.den << " too many";
}

TEST_F(LongTimeline, SoundStaysWithinOneSampleFrameOfThePictureForThreeHours) {
  const struct {
    std::wstring name;
    Rates rates;
    std::int64_t segmentLength;
  } jobs[] = {
      {L"ntsc", {1001, 30'000, 1000}, 600 * kSecond},
      // A prime rate, and segments that end at other phases of the frames.
      {L"film", {1001, 24'000, 997}, 900 * kSecond + 123'457},
  };
  const std::int64_t lastLength = 20 * kSecond + 1234;
  const ClipScript blank{.width = 1,
                         .height = 1,
                         .duration = kThreeHours - lastLength,
                         .has_video = false,
                         .has_audio = false};
  // Its file goes on past its out point, as the last frame's sound does.
  const ClipScript last{.id = 2, .width = 1, .height = 1, .duration = lastLength + kSecond};
  std::vector items = {bench.AddClip(blank), bench.AddClip(last)};
  items[1].end_time = lastLength;
  bench.ScriptEncoder({.keep = Keep::CentrePixel});

  for (const auto& [name, rates, segmentLength] : jobs) {
    SCOPED_TRACE(rates.den);
    params = bench.Output(name + L".raw");
    params.width = params.height = 1;
    params.time_base_num = rates.num;
    params.time_base_den = rates.den;
    params.sample_rate = rates.sampleRate;
    params.channels = 1;
    params.segment_length = segmentLength;
    ASSERT_EQ(Convert(items), MorvaneOk);

    const std::int64_t frames = FirstFrameFrom(kThreeHours, rates);
    const std::int64_t lastFirst = FirstFrameFrom(blank.duration, rates);
    const std::int64_t lastSound = SoundOf(lastFirst, rates);
    // The encoder takes picture and sound on threads of their own, so it cannot tell how much sound
    // had come with a frame. Each segment is a file of its own, though, so at every switch the
    // totals are exact.
    std::int64_t frame = 0, sound = 0;
    int number = 0;
    const auto fileName = [&] { return name + L"_" + std::to_wstring(number) + L".raw"; };
    for (; frame < frames; ++number) {
      const std::int64_t end =
          std::min(FirstFrameFrom((number + 1) * segmentLength, rates), frames);
      Frames pictures;
      for (; frame < end; ++frame) {
        pictures.push_back(frame < lastFirst ? 0 : FrameTag(last.id, frame - lastFirst));
      }
      Samples samples;
      for (const std::int64_t soundEnd = SoundOf(end, rates); sound < soundEnd; ++sound) {
        samples.push_back(sound < lastSound ? 0 : SampleOf(last, sound - lastSound, 0));
      }
      const Recording recorded = bench.Recorded(fileName());
      ASSERT_TRUE(Same(recorded.CentrePixels(), pictures)) << "file " << number;
      ASSERT_TRUE(Same(recorded.samples, samples)) << "file " << number;
      EXPECT_TRUE(InStep(sound, frame, rates)) << "file " << number;
    }
    EXPECT_EQ(bench.Recorded(fileName()).command_line, L"");
    EXPECT_EQ(number, (kThreeHours + segmentLength - 1) / segmentLength);
  }
  EXPECT_THAT(bench.Log(), testing::Not(testing::HasSubstr("[ERROR]")));
}

}  // namespace
}  // namespace scripted
