/*
 * Converts lists of clips and checks that the output holds the right frames and samples in the
 * right files. Tests build the expected content from the clip scripts, either through Model or by
 * hand, and compare it with what the scripted encoder recorded. Later ones cover gain, progress
 * and end reports, the rules applied at set-up and several converters running at once. Where a job
 * must not finish too early, Hold keeps its encoder back until the test lets it go on.
 */
#include "support/conversion.h"

namespace scripted {
namespace {

using ClipList = ConversionTest;
using testing::HasSubstr;
using testing::Not;

// The in and out points are microseconds in the clip's own time, and the out point is excluded.
struct Cut {
  ClipScript clip;
  std::int64_t in, out;
};

struct File {
  Frames frames;
  Samples samples;
};

// Frame by frame, what each file of the output should hold.
std::vector<File> Model(std::span<const Cut> cuts, const CodecParameter& params) {
  const std::int64_t num = params.time_base_num, den = params.time_base_den;
  const auto timeOf = [&](int frame) { return frame * num * kSecond / den; };
  // Counts from the start of the job. Taking each frame's sound as the difference of two such
  // totals keeps rounding from adding up when a frame is no whole number of samples.
  const auto soundBefore = [&](int frame) { return frame * num * kSampleRate / den; };
  std::vector<File> files;
  int frame = 0;
  std::int64_t cutEnd = 0;
  for (const auto& [clip, in, out] : cuts) {
    cutEnd += out - in;
    // A frame belongs to the cut in which it starts. At 25 frames a second a cut of 1'300'000 gets
    // 33 frames, since frame 32 starts at 1'280'000, and the next cut begins at frame 33 rather
    // than in the middle of one.
    for (const int first = frame; timeOf(frame) < cutEnd; ++frame) {
      // The file is chosen by the frame's start time: with segments of 20 seconds, frame 500 opens
      // the second file. Length 0 means a single file.
      files.resize(1 + (params.segment_length ? timeOf(frame) / params.segment_length : 0));
      // The in point is rounded down to a frame: 2 seconds at 30'000 / 1001 is 59.94, so the cut
      // begins with frame 59 of its clip.
      AppendFrames(files.back().frames, clip, in * den / num / kSecond + frame - first, 1);
      AppendSound(files.back().samples, clip,
                  in * kSampleRate / kSecond + soundBefore(frame) - soundBefore(first),
                  soundBefore(frame + 1) - soundBefore(frame));
    }
  }
  return files;
}

TEST_F(ClipList, EveryFrameAndSampleArrivesOnceAndInOrder) {
  // Long enough for the sequence numbers and the sound rings to wrap.
  const Cut cuts[] = {
      {{.id = 1, .duration = 5 * kSecond}, 0, 1'300'000},
      {{.id = 2, .width = 128, .height = 96, .duration = 60 * kSecond}, 2 * kSecond, 45 * kSecond},
      {{.id = 3, .width = 32, .height = 24, .duration = 5 * kSecond}, kSecond, 1'730'000},
  };
  std::vector<MediaItem> items;
  for (const auto& [clip, in, out] : cuts) {
    items.push_back(bench.AddClip(clip));
    items.back().start_time = in;
    items.back().end_time = out;
  }
  bench.ScriptEncoder({.keep = Keep::CentrePixel});

  const struct {
    std::wstring name;
    int num, den;
    std::int64_t segmentLength;
  } jobs[] = {
      {L"pal", 1, 25, 0}, {L"pal", 1, 25, 20 * kSecond}, {L"ntsc", 1001, 30'000, 22'100'000}};
  // The 22.1 second segments do not end on a frame boundary at 30'000 / 1001. Frame 662 starts at
  // 22.089 seconds and stays in the first file, and frame 663 at 22.122 opens the second.
  for (const auto& [name, num, den, segmentLength] : jobs) {
    params = bench.Output(name + L".raw");
    params.time_base_num = num;
    params.time_base_den = den;
    params.segment_length = segmentLength;
    ASSERT_EQ(Convert(items), MorvaneOk);
    EXPECT_EQ(Morvane_GetObjDuration(converter.get()), 45'030'000);

    int number = 0;
    const auto fileName = [&] {
      return name + (segmentLength ? L"_" + std::to_wstring(number) : L"") + L".raw";
    };
    for (const File& file : Model(cuts, params)) {
      const Recording recorded = bench.Recorded(fileName());
      EXPECT_TRUE(Same(recorded.CentrePixels(), file.frames)) << den << " file " << number;
      EXPECT_TRUE(Same(recorded.samples, file.samples)) << den << " file " << number;
      ++number;
    }
    // The number now points one past the last expected file, which must not have been started.
    // Without segments the name does not change, so there is nothing to check.
    EXPECT_TRUE(!segmentLength || bench.Recorded(fileName()).command_line.empty());
  }
  EXPECT_THAT(bench.Log(), Not(HasSubstr("[ERROR]")));
}

TEST_F(ClipList, SegmentsBeginAtOneSecond) {
  const MediaItem item = bench.AddClip({.duration = kSecond});
  // A shorter length turns segmenting off, so the file name gets no number. At exactly one second
  // the job ends on the boundary and must not open an empty second file.
  params.segment_length = kSecond - 1;
  ASSERT_EQ(Convert({item}), MorvaneOk);
  EXPECT_EQ(bench.Recorded(L"out.raw").FrameCount(), 25);
  params.segment_length = kSecond;
  ASSERT_EQ(Convert({item}), MorvaneOk);
  EXPECT_EQ(bench.Recorded(L"out_0.raw").FrameCount(), 25);
  EXPECT_EQ(bench.Recorded(L"out_1.raw").command_line, L"");
}

TEST_F(ClipList, MissingStreamsAreBlackAndSilentAndNoFailure) {
  const ClipScript mute{.id = 1, .duration = kSecond / 5, .has_audio = false};
  const ClipScript blind{.id = 2, .duration = kSecond / 5, .has_video = false};
  const ClipScript brief{.id = 3, .duration = kSecond / 5};
  std::vector items = {bench.AddClip(mute), bench.AddClip(blind), bench.AddClip(brief),
                       bench.AddClip(brief)};
  items[2].end_time *= 2;  // beyond the end of its file
  items[3].video_disable = items[3].audio_disable = 1;
  ASSERT_EQ(Convert(items), MorvaneOk);

  File wanted;
  AppendFrames(wanted.frames, mute, 0, 5);
  AppendBlack(wanted.frames, 5);
  AppendFrames(wanted.frames, brief, 0, 5);
  // Five frames for the part beyond the end of the third clip's file and five for the fourth clip,
  // whose streams are both disabled.
  AppendBlack(wanted.frames, 10);
  AppendSilence(wanted.samples, 5 * kSamplesPerFrame);
  AppendSound(wanted.samples, blind, 0, 5 * kSamplesPerFrame);
  AppendSound(wanted.samples, brief, 0, 5 * kSamplesPerFrame);
  AppendSilence(wanted.samples, 10 * kSamplesPerFrame);
  EXPECT_EQ(bench.Recorded().CentrePixels(), wanted.frames);
  EXPECT_TRUE(Same(bench.Recorded().samples, wanted.samples));
  EXPECT_THAT(bench.Log(), Not(HasSubstr("[ERROR]")));
}

TEST_F(ClipList, WithoutVideoTheRestOfAClipsLastSecondIsSilent) {
  const ClipScript first{.id = 1, .duration = 9 * kSecond}, second{.id = 2};
  std::vector items = {bench.AddClip(first), bench.AddClip(second)};
  // The file lasts nine seconds, so the silence after 1.5 comes from the out point. Sound is made
  // in rounds of one second here, and the clip fills two of them.
  items[0].end_time = 3 * kSecond / 2;
  params.video_disable = 1;
  // Zeros are accepted because the frame rate and the width do not matter without video.
  params.time_base_den = params.width = 0;
  ASSERT_EQ(Convert(items), MorvaneOk);

  Samples wanted;
  AppendSound(wanted, first, 0, 3 * kSampleRate / 2);
  AppendSilence(wanted, kSampleRate / 2);
  AppendSound(wanted, second, 0, 2 * kSampleRate);
  EXPECT_TRUE(Same(bench.Recorded().samples, wanted));
}

TEST_F(ClipList, GainAndFadesFollowEachClipsOwnTime) {
  std::vector items = {bench.AddClip({.duration = kSecond, .constant_sample = 1024}),
                       bench.AddClip({.duration = 4 * kSecond, .constant_sample = 1024})};
  items[1].volume = 2 * MorvaneUnityVolume;
  items[1].audio_fade_in = items[1].audio_fade_out = 2 * kSecond;
  const auto sampleAt = [&](double seconds) {
    return bench.Recorded().samples.at(static_cast<int>(seconds * kSampleRate) * kChannels);
  };

  ASSERT_EQ(Convert(items), MorvaneOk);
  EXPECT_EQ(sampleAt(0.5), 1024);
  EXPECT_EQ(sampleAt(1), 0);
  // Double volume gives 2048, and halfway through a fade the gain is a half squared: 2048 / 4 =
  // 512. At second 3 the fade-in is complete and the fade-out is just starting.
  EXPECT_EQ(sampleAt(2), 512);
  EXPECT_EQ(sampleAt(3), 2048);
  EXPECT_EQ(sampleAt(4), 512);

  // A round of a whole second steps every quarter of it.
  params.video_disable = 1;
  ASSERT_EQ(Convert(items), MorvaneOk);
  EXPECT_EQ(sampleAt(2.2), 64 * 8);
  // Here 2048 / 256 = 8 is one step of gain. The wanted values fit a fade that advances 0.05
  // seconds per quarter: (1.05 / 2)² * 256 is 70 rounded down, and three quarters after second 4,
  // (0.85 / 2)² * 256 is 46.
  EXPECT_EQ(sampleAt(2.25), 70 * 8);
  EXPECT_EQ(sampleAt(4.75), 46 * 8);
}

TEST_F(ClipList, FramesPassThroughThePipeline) {
  MediaItem item = bench.AddClip({.width = 200, .height = 100, .picture = Picture::Coordinates});
  // One microsecond is enough for one frame, since frame 0 starts at time 0.
  item.end_time = 1;
  item.crop_x = 10;
  item.crop_y = 20;
  item.crop_width = params.width;
  item.crop_height = params.height;
  item.flip_horizontal = 1;
  ASSERT_EQ(Convert({item}), MorvaneOk);
  // The source's x is in the red byte and its y in the green one. Flipping makes the left output
  // column the right edge of the crop, x = 10 + 63, and row 5 comes from y = 20 + 5.
  EXPECT_EQ(bench.Recorded().Pixel(0, 0, 5), 0xFF000000 | (10 + 63) << 16 | 25 << 8);
}

TEST_F(ClipList, ABackgroundJobReportsItsProgressAndThenItsEnd) {
  Hold();
  ASSERT_EQ(Start({bench.AddClip(), bench.AddClip()}), MorvaneOk);
  Morvane_ConvertEndCallBack(NoteEnd);
  EXPECT_EQ(Morvane_GetDuration(), 4 * kSecond);
  EXPECT_TRUE(Eventually([] { return Morvane_GetCurrentTime() > 0; }));
  EXPECT_EQ(endCalls + endMessages, 0);

  Release();
  ASSERT_TRUE(HearsOfTheEnd());
  EXPECT_EQ(endCalls, 1);
  EXPECT_EQ(endItem, 2);
  EXPECT_EQ(Morvane_GetCurrentTime(), 4 * kSecond);
  EXPECT_EQ(bench.Recorded().FrameCount(), 100);
}

TEST_F(ClipList, AListThatEndsBeforeItsLastClipIsResetAndReportsItemZero) {
  std::vector items = {bench.AddClip(), bench.AddClip()};
  // The second clip has no length, so the job ends after the first. Time and item then read 0,
  // whereas a list played to its last clip keeps its final time and reports the number of clips.
  items[1].end_time = 0;
  Hold();
  ASSERT_EQ(Start(items), MorvaneOk);
  Morvane_ConvertEndCallBack(NoteEnd);
  Release();
  ASSERT_TRUE(HearsOfTheEnd());
  EXPECT_EQ(endItem, 0);
  EXPECT_EQ(Morvane_GetCurrentTime(), 0);
  EXPECT_EQ(Morvane_GetDuration(), 2 * kSecond);
}

TEST_F(ClipList, TheSetUpDropsAnEarlierCallbackAndAppliesTheMonoRule) {
  Morvane_ThreadConvertEndCallBack(converter.get(), [](TimeLineConverter*) { ++endCalls; });
  std::wcscpy(params.audio_codec, L"libopencore_amrnb");
  ASSERT_EQ(Convert({bench.AddClip()}), MorvaneOk);
  EXPECT_EQ(endCalls, 0);
  EXPECT_THAT(bench.Recorded().command_line, HasSubstr(L"\"-ac\" 1 "));
  // Two seconds with one sample for each instant, so the channel count has dropped to one.
  EXPECT_EQ(bench.Recorded().samples.size(), 2u * kSampleRate);
}

TEST_F(ClipList, SeveralConvertersWorkAtOnce) {
  constexpr int kJobs = 4;
  const auto nameOf = [](int id) { return std::to_wstring(id) + L".raw"; };
  // No encoder goes on before all of them are running.
  Hold();
  std::vector<std::future<int>> results;
  for (int id = 1; id <= kJobs; ++id) {
    const MediaItem item = bench.AddClip({.id = id});
    results.push_back(std::async(std::launch::async, [item, output = bench.Output(nameOf(id))] {
      return scripted::Convert(Converter(Morvane_CreateConverterObj()).get(), {item, item}, output);
    }));
  }
  // An encoder and a decoder for each job. Reaching the full number proves that the jobs really
  // overlap before the encoders are let go.
  EXPECT_TRUE(Eventually([] { return ChildProcesses().size() == 2 * kJobs; }));
  for (int id = 1; id <= kJobs; ++id) Workbench::Resume(bench.PathOf(nameOf(id)));

  for (int id = 1; id <= kJobs; ++id) {
    EXPECT_EQ(results[id - 1].get(), MorvaneOk);
    const Cut cut{{.id = id}, 0, 2 * kSecond};
    const File wanted = Model(std::vector{cut, cut}, params).front();
    EXPECT_TRUE(Same(bench.Recorded(nameOf(id)).CentrePixels(), wanted.frames));
    EXPECT_TRUE(Same(bench.Recorded(nameOf(id)).samples, wanted.samples));
  }
}

}  // namespace
}  // namespace scripted
