// What a playback sends to the sound device.
#include <gmock/gmock.h>

#include "support/player.h"
#include "support/sound_card.h"

namespace morvane::test {
namespace {

using namespace std::chrono_literals;
using scripted::ClipScript;
using scripted::SoundCard;
using Samples = std::vector<std::int16_t>;

constexpr int kTickFrames = 2205;

// The stereo samples of a clip, from one tick of its file up to another.
Samples SoundOf(const ClipScript& clip, double fromTick, double toTick) {
  Samples samples;
  for (int frame = fromTick * kTickFrames; frame < toTick * kTickFrames; ++frame) {
    samples.insert(samples.end(), {SampleOf(clip, frame, 0), SampleOf(clip, frame, 1)});
  }
  return samples;
}

Samples operator+(Samples first, const Samples& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

class Sound : public Player {
 protected:
  void SetUp() override {
    if (!SoundCard::Available()) GTEST_SKIP() << "the recording device needs Wine";
    SoundCard::PlugIn();
  }

  // Without silence, which the device also plays whenever a busy machine is late with a buffer.
  static Samples Heard() {
    Morvane_Destory();
    Samples samples = SoundCard::Played();
    std::erase(samples, 0);
    return samples;
  }

  static testing::AssertionResult Begins(const Samples& heard, const Samples& expected) {
    const auto [wrong, missed] = std::ranges::mismatch(heard, expected);
    if (missed == expected.end()) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "sample " << wrong - heard.begin() << " of " << heard.size() << " is "
           << (wrong == heard.end() ? 0 : *wrong) << ", not " << *missed;
  }
};

TEST_F(Sound, EverySampleIsPlayedInOrderAcrossAPauseAndAChangeOfClip) {
  const ClipScript one{.id = 1, .duration = 5 * kTick}, two{.id = 2, .duration = 6 * kTick};
  Add(one);
  Add(two);
  ASSERT_EQ(Play(), MorvaneOk);
  ASSERT_TRUE(Reaches(3 * kTick));
  Sleep(300);  // Both buffers finish, and their messages then arrive during the pause.
  Morvane_Pause();
  PumpFor(300ms);
  EXPECT_EQ(Morvane_GetCurrentTime(), 3 * kTick);
  Morvane_Resume();
  ASSERT_TRUE(ReachesTheEnd());

  EXPECT_TRUE(Begins(Heard(), SoundOf(one, 0, 5) + SoundOf(two, 0, 4)));
  EXPECT_THAT(bench.Log(), testing::Not(testing::HasSubstr("waveOutOpen")));
}

TEST_F(Sound, TheSoundDoesNotFallBehindAtEachChangeOfClip) {
  for (int i = 0; i < 5; ++i) Add({.duration = kTick, .constant_sample = 100});
  Add({.duration = 6 * kTick, .constant_sample = 200});
  ASSERT_EQ(Play(), MorvaneOk);
  ASSERT_TRUE(ReachesTheEnd());
  // The end pauses the device, so whatever is still in flight then is never heard.
  EXPECT_GE(std::ranges::count(Heard(), 200), 4 * 2 * kTickFrames);
}

TEST_F(Sound, GainsAndTheMixAreAppliedAndATrackStopsAtItsOutPoint) {
  Add({.duration = 8 * kTick, .constant_sample = 5000}).volume = 2 * MorvaneUnityVolume;
  MediaItem track = bench.AddClip({.constant_sample = 2000});
  track.volume = MorvaneUnityVolume / 2;
  track.end_time = 2 * kTick + kTick / 5;
  track.mix_own_audio = 1;
  ASSERT_EQ(Play(kOneView, &track), MorvaneOk);
  ASSERT_TRUE(ReachesTheEnd());
  EXPECT_TRUE(Begins(Heard(), Samples(2 * (2 * kTickFrames + 441), 11000) + Samples(8000, 10000)));
}

TEST_F(Sound, AFadeTakesOneGainForEachTick) {
  Add({.duration = 8 * kTick, .constant_sample = 25600}).audio_fade_in = 4 * kTick;
  ASSERT_EQ(Play(), MorvaneOk);
  ASSERT_TRUE(ReachesTheEnd());
  Samples levels = Heard();
  levels.erase(std::ranges::unique(levels).begin(), levels.end());
  EXPECT_THAT(levels, testing::ElementsAre(1600, 6400, 14400, 25600));
}

// Direct3D would otherwise leave the host's thread, where the ticks run, computing in single
// precision: 0.3 s into this fade, 256 times the share squared is just short of 161, and a
// single-precision product rounds it up to 161.
TEST_F(Sound, TheViewsLeaveTheFadesPrecisionAlone) {
  Add({.duration = 8 * kTick, .constant_sample = 25600}).audio_fade_in = 378'293;
  ASSERT_EQ(Play(kTwoViews), MorvaneOk);
  ASSERT_TRUE(ReachesTheEnd());
  Samples levels = Heard();
  levels.erase(std::ranges::unique(levels).begin(), levels.end());
  EXPECT_THAT(levels, testing::ElementsAre(1700, 7100, 16000, 25600));
}

TEST_F(Sound, ASeekPlacesALoopingTrackFromItsInPointAndPlaysOn) {
  Add({.id = 1, .duration = 9 * kSecond});
  const ClipScript music{.id = 2, .duration = 60 * kSecond};
  MediaItem track = bench.AddClip(music);
  track.start_time = 10 * kSecond;
  track.end_time = 13 * kSecond;
  track.loop = 1;
  ASSERT_EQ(Play(kOneView, &track), MorvaneOk);
  ASSERT_EQ(Morvane_RenderSeek(5 * kSecond + 7 * kTick), MorvaneOk);
  ASSERT_TRUE(Reaches(6 * kSecond + 9 * kTick));

  const Samples expected = SoundOf(music, 127, 130) + SoundOf(music, 100, 103);
  const Samples heard = Heard();
  EXPECT_FALSE(std::ranges::search(heard, expected).empty());
}

// The picture stops a second short of the clip's end, and the track must stay in step with it.
TEST_F(Sound, ASeekPlacesTheTrackWhereTheClipLandsNotWhereItWasSent) {
  Add({.id = 1, .duration = 9 * kSecond});
  const ClipScript music{.id = 2, .duration = 60 * kSecond};
  MediaItem track = bench.AddClip(music);
  ASSERT_EQ(Play(kOneView, &track), MorvaneOk);
  ASSERT_EQ(Morvane_RenderSeek(8 * kSecond + 5 * kTick), MorvaneOk);
  EXPECT_EQ(Morvane_GetCurrentTime(), 8 * kSecond + kTick);
  ASSERT_TRUE(Reaches(8 * kSecond + 7 * kTick));
  const Samples heard = Heard();
  EXPECT_FALSE(std::ranges::search(heard, SoundOf(music, 80, 83)).empty());
}

TEST_F(Sound, TheVolumeReachesTheDevice) {
  Add({.duration = 8 * kTick, .constant_sample = 20000});
  ASSERT_EQ(Play(), MorvaneOk);
  Morvane_Render_SetVolume(50);
  ASSERT_TRUE(ReachesTheEnd());
  Morvane_Render_SetVolume(250);
  const Samples heard = Heard();
  EXPECT_THAT(heard, testing::Contains(testing::AllOf(testing::Ge(9990), testing::Le(10000))));
}

TEST_F(Sound, ADeviceThatComesBackTakesOverFromTheFallbackClock) {
  Add({.duration = 60 * kSecond, .constant_sample = 77});
  ASSERT_EQ(Play(), MorvaneOk);
  Morvane_Destory();
  SoundCard::Unplug();
  ASSERT_EQ(Play(), MorvaneOk);
  ASSERT_THAT(bench.Log(), testing::HasSubstr("to waveOutOpen"));
  SoundCard::PlugIn();
  ASSERT_TRUE(Reaches(18 * kTick));
  EXPECT_GE(std::ranges::count(Heard(), 77), 4 * 2 * kTickFrames);
}

}  // namespace
}  // namespace morvane::test
