// Playback without a sound device, which runs on the fallback clock.
#include <gmock/gmock.h>

#include <future>
#include <thread>

#include "support/player.h"

namespace morvane::test {
namespace {

using namespace std::chrono_literals;
using scripted::DecoderFault;
using scripted::FrameTag;
using scripted::Workbench;
using testing::ElementsAre;
using testing::HasSubstr;

using Timeline = Player;

HWND AudioWindow() {
  for (HWND window = nullptr;
       (window = FindWindowExW(HWND_MESSAGE, window, L"Audio Render Class", nullptr));) {
    if (GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId()) return window;
  }
  return nullptr;
}

TEST_F(Timeline, PlaysEveryFrameOfEachClipAndThenEnds) {
  Add({.id = 1, .duration = 2 * kTick + 1});
  Add({.id = 2, .duration = 5 * kSecond}).start_time = 3 * kSecond;
  items[1].end_time = 3 * kSecond + 2 * kTick;
  ASSERT_EQ(Morvane_Render(items.data(), first, 64, 48, 2, nullptr, 0, 0), MorvaneOk);
  Morvane_SetMsgHWND(first);
  EXPECT_EQ(Morvane_GetDuration(), 4 * kTick + 1);
  EXPECT_THAT(bench.Log(), HasSubstr("[WARN]  AudioRenderInit failed"));

  std::vector<Pixel> shown;
  for (int tick = 1; tick <= 5; ++tick) {
    ASSERT_TRUE(Reaches(tick * kTick));
    shown.push_back(CurrentTag());
  }
  EXPECT_THAT(shown, ElementsAre(FrameTag(1, 0), FrameTag(1, 1), FrameTag(1, 2), FrameTag(2, 30),
                                 FrameTag(2, 31)));
  ASSERT_TRUE(ReachesTheEnd());
  EXPECT_EQ(Morvane_GetCurrentTime(), 5 * kTick);

  Morvane_Resume();
  EXPECT_TRUE(ReachesTheEnd());
  Morvane_RenderSeek(0);
  EXPECT_EQ(CurrentTag(), FrameTag(1, 0));
  EXPECT_TRUE(ReachesTheEnd());
  EXPECT_EQ(first.ends, 3);
}

TEST_F(Timeline, AThreadThatWasBusyCatchesUpOneTickAtATime) {
  Add({.duration = 60 * kSecond});
  ASSERT_EQ(Play(), MorvaneOk);
  Sleep(350);
  for (int tick = 2; tick <= 4; ++tick) {
    SendMessageW(AudioWindow(), WM_TIMER, 1, 0);
    EXPECT_EQ(Morvane_GetCurrentTime(), tick * kTick);
  }
}

TEST_F(Timeline, APauseHoldsEvenThroughASeekAndIsNotCaughtUp) {
  Add({.duration = 60 * kSecond});
  ASSERT_EQ(Play(), MorvaneOk);
  Morvane_Pause();
  PumpFor(250ms);
  EXPECT_EQ(Morvane_GetCurrentTime(), kTick);
  Morvane_RenderSeek(20 * kSecond);
  PumpFor(250ms);
  EXPECT_EQ(Morvane_GetCurrentTime(), 20 * kSecond + kTick);

  const auto resumed = std::chrono::steady_clock::now();
  Morvane_Resume();
  ASSERT_TRUE(Reaches(20 * kSecond + 4 * kTick));
  EXPECT_GE(std::chrono::steady_clock::now() - resumed, 280ms);
  EXPECT_EQ(CurrentTag(), FrameTag(1, 203));
  // A decoder that is still running takes the seek itself.
  EXPECT_EQ(Workbench::Launches(items[0]).size(), 1u);
}

TEST_F(Timeline, SeeksLandInsideTheirClipAndOutOfItsLastSecond) {
  Add({.id = 1, .duration = 10 * kSecond});
  Add({.id = 2, .duration = 30 * kSecond}).start_time = 29 * kSecond + 5 * kTick;
  Add({.id = 3, .duration = 4 * kSecond, .seekable = false});
  Add({.id = 4, .duration = 7 * kSecond}).start_time = 2 * kSecond;
  ASSERT_EQ(Play(), MorvaneOk);
  Morvane_Pause();

  const struct {
    int targetTicks, landedTicks;
    Pixel frame;
  } cases[] = {
      {100, 90, FrameTag(1, 90)},    // a boundary belongs to the earlier clip
      {-50, 0, FrameTag(1, 0)},      // the decoder had ended its streams
      {103, 100, FrameTag(2, 295)},  // a clip shorter than the margin
      {125, 105, FrameTag(3, 0)},    // not seekable
      {160, 160, FrameTag(4, 35)},   // counted from the in point
      {9999, 185, FrameTag(4, 60)},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(Morvane_RenderSeek(c.targetTicks * kTick), MorvaneOk);
    EXPECT_EQ(Morvane_GetCurrentTime(), (c.landedTicks + 1) * kTick) << c.targetTicks;
    EXPECT_EQ(CurrentTag(), c.frame) << c.targetTicks;
  }
}

TEST_F(Timeline, ALoopingTrackOfNoLengthIsNotRestarted) {
  Add({.duration = 60 * kSecond});
  MediaItem track = bench.AddClip({.id = 9});
  track.end_time = track.start_time;
  track.loop = 1;
  ASSERT_EQ(Play(kOneView, &track), MorvaneOk);
  EXPECT_EQ(track.video_disable, 1);
  ASSERT_EQ(Morvane_RenderSeek(5 * kSecond), MorvaneOk);

  const std::vector<DWORD> decoders = scripted::ChildProcesses();
  ASSERT_TRUE(Reaches(5 * kSecond + 5 * kTick));
  EXPECT_THAT(scripted::ChildProcesses(), testing::IsSubsetOf(decoders));
}

TEST_F(Timeline, ADeadDecoderPlaysOnAsBlackUntilASeekReplacesIt) {
  Add({.duration = 60 * kSecond, .fault = DecoderFault::Die, .fault_time = 2 * kTick});
  ASSERT_EQ(Play(), MorvaneOk);
  ASSERT_TRUE(Reaches(4 * kTick));
  EXPECT_EQ(CurrentTag(), 0u);
  Morvane_RenderSeek(kTick);
  EXPECT_EQ(CurrentTag(), FrameTag(1, 1));
}

TEST_F(Timeline, AFailedStartLeavesNothingToSteer) {
  Add({});
  EXPECT_EQ(Morvane_Render(items.data(), first, 64, 48, 0, nullptr, 0, 0), ErrNoItems);
  EXPECT_EQ(Morvane_Render(items.data(), first, 0, 0, 1, nullptr, 0, 0), ErrDirect3D);
  EXPECT_EQ(Morvane_Render(items.data(), nullptr, 64, 48, 1, nullptr, 0, 0), ErrCreateWindow);
  EXPECT_EQ(first.View(), nullptr);

  EXPECT_EQ(Morvane_RenderSeek(0), MorvaneFailed);
  EXPECT_FALSE(Captured());
  EXPECT_THAT((std::array{Morvane_Pause(), Morvane_Resume(), Morvane_Render_SetVolume(1),
                          Morvane_Render_SetCrop(-1, 0, 0, 0), Morvane_Abort()}),
              testing::Each(MorvaneOk));
}

// A conversion takes no locks, so its frame could change under the capture.
TEST_F(Timeline, OnlyAPlaybackIsCaptured) {
  const MediaItem clip = bench.AddClip({.fault = DecoderFault::Stall, .fault_time = kSecond / 5});
  CodecParameter output = bench.Output();
  ASSERT_EQ(Morvane_Convert(&clip, 1, &output, nullptr, 0, 0, nullptr), MorvaneOk);
  ASSERT_TRUE(Reaches(kSecond / 5));
  EXPECT_FALSE(Captured());
  EXPECT_EQ(Morvane_GetCurrentBitmap2(bench.PathOf(L"frame.bmp").c_str()), MorvaneFailed);
  EXPECT_EQ(Morvane_Abort(), MorvaneOk);
}

TEST_F(Timeline, EndingAPausedPlaybackLeavesNoWindowTimerOrDecoder) {
  Add({});
  ASSERT_EQ(Play(kTwoViews), MorvaneOk);
  ASSERT_NE(AudioWindow(), nullptr);
  Morvane_Pause();
  Morvane_Destory();
  Morvane_Pause();

  EXPECT_THAT((std::array{first.View(), second.View(), AudioWindow()}), testing::Each(nullptr));
  EXPECT_FALSE(KillTimer(first, kRepaintTimer));
  EXPECT_TRUE(Eventually([] { return scripted::ChildProcesses().empty(); }));
  EXPECT_EQ(Morvane_Render_SetCrop(0, 0, 2, 2), MorvaneOk);
  EXPECT_EQ(CropRect(items[0]), CropRect(bench.AddClip()));
}

TEST_F(Timeline, TheHostMayEndItWhileItsViewsAreBeingMadeOrDestroyed) {
  Add({});
  ASSERT_EQ(Play(kTwoViews), MorvaneOk);
  first.onChildMadeOrGone = Morvane_Destory;
  EXPECT_EQ(Play(kTwoViews), ErrCreateWindow);
  EXPECT_THAT((std::array{first.View(), second.View(), AudioWindow()}), testing::Each(nullptr));
}

TEST_F(Timeline, TheHostMayDestroyItsWindowsUnderAPlayback) {
  Add({.duration = 60 * kSecond});
  {
    const HostWindow left, right;
    ASSERT_EQ(Morvane_Render(items.data(), left, 64, 48, 1, right, 64, 48), MorvaneOk);
    ASSERT_TRUE(Reaches(2 * kTick));
  }
  EXPECT_TRUE(Reaches(4 * kTick));
}

TEST_F(Timeline, EndingItFromAnotherThreadFreesAStalledTickAndNeedsNoMessageLoop) {
  Add({.duration = 60 * kSecond, .fault = DecoderFault::Stall, .fault_time = kTick});
  for (void (*end)() : {+[] { Morvane_Abort(); }, Morvane_Destory}) {
    ASSERT_EQ(Play(kTwoViews), MorvaneOk);

    // The next tick stalls this thread, which then pumps nothing until the end has returned.
    MSG timer;
    Sleep(150);
    ASSERT_TRUE(GetMessageW(&timer, AudioWindow(), WM_TIMER, WM_TIMER));
    auto ending = std::async(std::launch::async, [end] {
      Sleep(200);
      end();
    });
    DispatchMessageW(&timer);
    ending.get();

    EXPECT_EQ(Morvane_RenderSeek(0), MorvaneFailed);
    EXPECT_TRUE(Eventually([&] { return !first.View() && !second.View() && !AudioWindow(); }));
  }
}

}  // namespace
}  // namespace morvane::test
