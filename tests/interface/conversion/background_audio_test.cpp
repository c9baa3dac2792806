/*
 * Converts clips with a separate sound track in place of their own sound and compares the recorded
 * samples with a model built piece by piece. The fixture's track plays from second 1 to second 2
 * of its file under a clip of three seconds, so it runs out while pictures are still coming. The
 * tests then vary looping, gain, track length and the absence of a track.
 */
#include "support/conversion.h"

namespace scripted {
namespace {

// The file goes on beyond the track's out point, which its decoder is never told.
const ClipScript kMusic{.id = 9, .duration = 20 * kSecond};
const ClipScript kClip{.duration = 3 * kSecond};

class BackgroundAudio : public ConversionTest {
 protected:
  BackgroundAudio() {
    music.start_time = kSecond;
    music.end_time = 2 * kSecond;
  }

  MediaItem clip = bench.AddClip(kClip);
  MediaItem music = bench.AddClip(kMusic);
};

TEST_F(BackgroundAudio, ReplacesTheClipsSoundAndFallsSilentAtItsOutPoint) {
  ASSERT_EQ(ConvertWithBackground({clip}, &music), MorvaneOk);

  Frames frames;
  AppendFrames(frames, kClip, 0, 75);
  Samples samples;
  AppendSound(samples, kMusic, kSampleRate, kSampleRate);
  AppendSilence(samples, 2 * kSampleRate);
  EXPECT_EQ(bench.Recorded().CentrePixels(), frames);
  EXPECT_TRUE(Same(bench.Recorded().samples, samples));
  EXPECT_EQ(music.video_disable, 1);
  EXPECT_EQ(Workbench::Launches(clip).at(0).Block().audio_disable, 1);
  // This path logs a line with the start time of each frame. The last of the 75 is 74 * 40'000 =
  // 2'960'000.
  EXPECT_EQ(Occurrences(bench.Log(), "[ERROR] currenet Time = "), 75);
  EXPECT_THAT(bench.Log(), testing::EndsWith("currenet Time = 2960000"));
}

TEST_F(BackgroundAudio, ALoopingTrackRestartsOnceItsEndHasBeenPassed) {
  music.loop = 1;
  ASSERT_EQ(ConvertWithBackground({clip}, &music), MorvaneOk);

  Samples samples;
  AppendSound(samples, kMusic, kSampleRate, kSampleRate);
  // One silent frame follows the first pass and none the second: 25 + 1 + 25 + 24 = 75 frames.
  AppendSilence(samples, kSamplesPerFrame);
  AppendSound(samples, kMusic, kSampleRate, kSampleRate);
  AppendSound(samples, kMusic, kSampleRate, kSampleRate - kSamplesPerFrame);
  EXPECT_TRUE(Same(bench.Recorded().samples, samples));
}

TEST_F(BackgroundAudio, TheClipsGainAndFadeApplyAndNotTheTracks) {
  music = bench.AddClip({.duration = 9 * kSecond, .constant_sample = 1024});
  music.volume = 0;
  clip.volume = MorvaneUnityVolume / 2;
  clip.audio_fade_out = 2 * kSecond;
  ASSERT_EQ(ConvertWithBackground({clip}, &music), MorvaneOk);
  const Samples samples = bench.Recorded().samples;
  EXPECT_EQ(samples.at(0), 512);
  // Half volume makes 1024 into 512. With one second left of a fade of two, the gain is the square
  // of a half, so 512 / 4 = 128.
  EXPECT_EQ(samples.at(2 * kSampleRate * kChannels), 128);
}

TEST_F(BackgroundAudio, NoTrackOrOneOfNoLengthIsSilence) {
  music.loop = 1;
  music.end_time = music.start_time;
  for (MediaItem* background : {&music, static_cast<MediaItem*>(nullptr)}) {
    ASSERT_EQ(ConvertWithBackground({clip}, background), MorvaneOk);
    EXPECT_TRUE(Same(bench.Recorded().samples, Samples(3 * kSampleRate * kChannels)));
  }
  // A looping track of no length must not be opened again and again.
  EXPECT_LE(Workbench::Launches(music).size(), 1u);
  // The next job hears its clips again.
  ASSERT_EQ(Convert({clip}), MorvaneOk);
  EXPECT_EQ(bench.Recorded().samples.at(0), SampleOf(kClip, 0, 0));
}

TEST_F(BackgroundAudio, ATrackLongerThan32BitsOfMicrosecondsLoopsOnTime) {
  // 2400 seconds are 2'400'000'000 microseconds, above the signed 32-bit limit of 2'147'483'647.
  // Without video the gap before the restart is a whole second, so the clip's 2410 seconds divide
  // into 2400 of music, 1 of silence and 9 of music.
  constexpr int kTrackSeconds = 40 * 60;
  const ClipScript longMusic{.duration = kTrackSeconds * kSecond};
  music = bench.AddClip(longMusic);
  music.loop = 1;
  clip.end_time = (kTrackSeconds + 10) * kSecond;
  params.video_disable = 1;
  params.sample_rate = 100;
  ASSERT_EQ(ConvertWithBackground({clip}, &music), MorvaneOk);

  Samples samples;
  AppendSound(samples, longMusic, 0, kTrackSeconds * 100);
  AppendSilence(samples, 100);
  AppendSound(samples, longMusic, 0, 9 * 100);
  EXPECT_TRUE(Same(bench.Recorded().samples, samples));
}

}  // namespace
}  // namespace scripted
