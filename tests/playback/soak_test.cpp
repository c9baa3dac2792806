// A long, seeded run of everything that a host and its decoders may do to a playback.
#include <gtest/gtest.h>

#include <climits>
#include <future>
#include <random>

#include "support/player.h"
#include "support/sound_card.h"

namespace morvane::test {
namespace {

using namespace std::chrono_literals;
using scripted::DecoderFault;

class Soak : public Player {
 protected:
  // The list mixes very short clips, sound alone, an odd size at an angle, two faulty decoders and
  // a watermark with extreme numbers. The members declared below are already built when this body
  // runs.
  Soak() {
    if (scripted::SoundCard::Available()) scripted::SoundCard::PlugIn();
    SetLogo(Add({.id = 1, .duration = 3 * kTick}), logo, {5, 5, 20, 20});
    Add({.id = 2, .has_video = false}).end_time = kTick / 2;
    Add({.id = 3, .width = 301, .height = 97, .duration = 15 * kSecond}).rotate_angle = 33;
    Add({.id = 4, .fault = DecoderFault::Die, .fault_time = kTick}).end_time = 3 * kTick;
    Add({.id = 5, .fault = DecoderFault::Nonsense}).end_time = 2 * kTick;
    SetLogo(Add({.id = 6, .duration = 3 * kTick}), logo, {INT_MAX, INT_MIN, INT_MAX, -3});
    track.end_time = 4 * kTick;
    track.loop = track.mix_own_audio = 1;
  }

  int Below(int limit) { return random_() % limit; }
  // Each coordinate runs from -70 to 329, so points also fall outside the views and sizes can be
  // negative.
  Point AnyPoint() { return {Below(400) - 70, Below(400) - 70}; }

  void Start() {
    ASSERT_EQ(Play(Below(4) ? kTwoViews : kOneView, Below(2) ? &track : nullptr), MorvaneOk);
  }

  void KillADecoder() {
    const std::vector<DWORD> decoders = scripted::ChildProcesses();
    // Picks the first or second child process, and does nothing when there are too few.
    const std::size_t choice = Below(2);
    if (choice < decoders.size()) scripted::KillProcess(decoders[choice]);
  }

  void DoSomething() {
    const Point point = AnyPoint(), other = AnyPoint();
    // 8 and 9 also resume, so playback is resumed twice as often as it is paused and does not stay
    // stopped for long.
    switch (Below(10)) {
      case 0:
        // From 5 ticks before the start to 174 ticks after it.
        Morvane_RenderSeek((Below(180) - 5) * kTick);
        break;
      case 1:
        Morvane_RenderSeek(Below(2) ? 0 : 15 * kSecond + 5 * kTick);
        break;
      case 2:
        Morvane_Pause();
        break;
      case 3:
        Morvane_Render_SetCrop(point.x, point.y, other.x, other.y);
        break;
      case 4:
        Morvane_Render_SetWatermark(point.x, point.y, other.x, other.y);
        break;
      case 5:
        Drag(first.View(), point, other);
        break;
      case 6:
        Captured();
        break;
      case 7:
        KillADecoder();
        break;
      default:
        Morvane_Resume();
        break;
    }
    PumpFor(std::chrono::milliseconds(Below(80)));
  }

  // Every other round is aborted from another thread while this one goes on steering.
  void Round(int number) {
    Start();
    for (int step = 0; step < 10; ++step) DoSomething();
    if (number % 2 == 0) return;
    // The delay is drawn on this thread while the lambda is made, so the generator is never
    // shared. The future's destructor waits for the abort before the round ends.
    auto abort = std::async(std::launch::async, [delay = Below(60)] {
      Sleep(delay);
      Morvane_Abort();
    });
    for (int step = 0; step < 3; ++step) DoSomething();
  }

  // Handles are counted only once the view and the decoder processes are gone, since a teardown
  // still under way would distort the number.
  int SettledHandleCount() {
    Morvane_Destory();
    PumpFor(100ms);
    EXPECT_TRUE(Eventually([&] { return !first.View() && scripted::ChildProcesses().empty(); }));
    return scripted::HandleCount();
  }

  const PictureFile logo{Quadrants({8, 8})};
  MediaItem track = bench.AddClip({.id = 7});

 private:
  // The fixed seed repeats the same choices in each run, though their timing against the other
  // threads and processes still varies.
  std::mt19937 random_{20};
};

TEST_F(Soak, EndsWithoutACrashAHangOrALeakedHandle) {
  // The system's libraries keep some handles from their first use.
  Round(0);
  Round(1);
  // The baseline follows one round without an abort and one with it, so both paths have had their
  // first use. Ten more rounds may not raise the count, but it may fall.
  const int handles = SettledHandleCount();
  for (int round = 2; round < 12; ++round) Round(round);
  EXPECT_LE(SettledHandleCount(), handles);
}

}  // namespace
}  // namespace morvane::test
