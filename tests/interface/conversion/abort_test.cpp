/*
 * Ends jobs from outside and from within their own end callbacks, and checks that nobody
 * deadlocks, that callbacks run once and that the converter stays usable. A typical test lets a
 * decoder stall at a known frame, registers a callback while the job cannot finish, then aborts,
 * destroys or resumes. Callbacks are plain function pointers, so they read their next job from
 * static members and leave results in endCalls and endItem. Both the calls on a converter object
 * and the global ones for background jobs are covered.
 */
#include <random>
#include <thread>

#include "support/conversion.h"

namespace scripted {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

class Abort : public ConversionTest {
 protected:
  // Delivers five frames and then nothing.
  MediaItem StallingClip() {
    return bench.AddClip({.fault = DecoderFault::Stall, .fault_time = kSecond / 5});
  }

  bool Reaches(std::int64_t time) {
    return Eventually([&] { return Morvane_GetObjCurrentTime(converter.get()) >= time; });
  }

  // Starts a job on another thread, with `callback` as its end callback, and lets it stall.
  std::future<int> StallCalling(const MediaItem& item, MorvaneThreadEndCallback callback) {
    auto result = ConvertElsewhere({item});
    EXPECT_TRUE(Reaches(kSecond / 5));
    // Registered after the start, because the set-up of a job drops an earlier callback. The stall
    // at 200'000 microseconds keeps the job from ending before this line.
    Morvane_ThreadConvertEndCallBack(converter.get(), callback);
    return result;
  }

  // The same, but to its end.
  int ConvertCalling(MorvaneThreadEndCallback callback) {
    const MediaItem item = StallingClip();
    auto result = StallCalling(item, callback);
    Workbench::Resume(item.path);
    return result.get();
  }

  // Runs inside the end callback, on the converter whose job is ending, and blocks that callback
  // until the next job is over. The next job's result goes into endItem.
  static void RunNextJob(TimeLineConverter* own) {
    NoteEnd(scripted::Convert(own, {nextItem}, nextParams));
  }

  // Unlike RunNextJob this does not wait, so endItem gets the status of the start and not of the
  // finished job. The argument is ignored.
  static void StartNextJob(int) {
    NoteEnd(Morvane_Convert(&nextItem, 1, &nextParams, nullptr, 0, 0, nullptr));
  }

  // For the callbacks, which can capture nothing.
  static inline MediaItem nextItem;
  static inline CodecParameter nextParams;
  static inline HWND hostWindow;
};

TEST_F(Abort, EndsTheWaitForADecoderAndReturnsAfterTheCallback) {
  ASSERT_EQ(Start({bench.AddClip(), StallingClip()}), MorvaneOk);
  Morvane_ConvertEndCallBack(NoteEnd);
  // The first clip gives 2 seconds and the stalling one 0.2, so the job stops at 2'200'000 with 50
  // + 5 = 55 frames. Waiting for exactly this time makes the abort hit the wait for the decoder.
  ASSERT_TRUE(Eventually([] { return Morvane_GetCurrentTime() == 2'200'000; }));
  EXPECT_EQ(Morvane_Abort(), MorvaneOk);
  EXPECT_EQ(endCalls, 1);
  EXPECT_EQ(endItem, 1);
  EXPECT_EQ(bench.Recorded().FrameCount(), 55);
  EXPECT_TRUE(HearsOfTheEnd());
  EXPECT_THAT(bench.Log(), Not(HasSubstr("[ERROR]")));
}

TEST_F(Abort, GivesAStalledEncoderTenSecondsAndThenEndsIt) {
  Hold();
  auto result = ConvertElsewhere({bench.AddClip()});
  ASSERT_TRUE(Reaches(1));
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(Morvane_AbortObj(converter.get()), MorvaneOk);
  // The lower bound is 9 seconds and not 10, which leaves room for time that passed before the
  // clock was read.
  EXPECT_GT(std::chrono::steady_clock::now() - start, 9s);
  EXPECT_EQ(result.get(), MorvaneOk);
  ExpectAGoodJobToSucceed();
}

TEST_F(Abort, EndsTheWaitForAnEncoderToBecomeReady) {
  bench.ScriptEncoder({.fault = EncoderFault::NeverReady});
  auto result = ConvertElsewhere({bench.AddClip()});
  // A child process shows that the job has got as far as launching. An abort before that could
  // come too early to count.
  ASSERT_TRUE(Eventually([] { return !ChildProcesses().empty(); }));
  Morvane_AbortObj(converter.get());
  EXPECT_EQ(result.get(), MorvaneOk);
}

TEST_F(Abort, WorksAtAnyMoment) {
  // Each clip is a few frames and each segment a few clips, so most of the time goes into the
  // openings and closings that an abort could collide with.
  MediaItem clip = bench.AddClip({.duration = 600'000});
  MediaItem track = bench.AddClip({.duration = 700'000});
  track.loop = 1;
  const std::vector items(500, clip);
  ImageSequenceInfo sequence = Sequence();
  sequence.audio_item = track;
  params.segment_length = kSecond;
  params.time_base_den = 5;
  const std::function<int()> jobs[] = {[&] { return Convert(items); },
                                       [&] { return ConvertWithBackground(items, &track); },
                                       [&] { return ConvertPictures(sequence); }};
  const auto launches = [&] {
    return Workbench::Launches(clip).size() + Workbench::Launches(track).size();
  };
  std::minstd_rand random;
  // The count of launches runs on from earlier rounds, so the depth is relative to it. Rounds 0 to
  // 2 wait for no new launch and rounds 12 to 14 for four, which gives each kind of job five
  // depths.
  for (int round = 0; round < 15; ++round) {
    // Counting decoders reaches the same depths of a job on a fast machine and on a slow one.
    const std::size_t depth = launches() + round / 3;
    auto result = std::async(std::launch::async, jobs[round % 3]);
    EXPECT_TRUE(Eventually([&] { return launches() >= depth; }));
    Sleep(random() % 100);
    // An abort that comes before the job has begun is not meant for it.
    do {
      EXPECT_EQ(Morvane_AbortObj(converter.get()), MorvaneOk);
    } while (result.wait_for(1ms) != std::future_status::ready);
    EXPECT_EQ(result.get(), MorvaneOk) << "round " << round;
  }
  ExpectAGoodJobToSucceed();
}

TEST_F(Abort, IsImpliedByDestroyingOrReplacingTheConverter) {
  auto result = ConvertElsewhere({StallingClip()});
  ASSERT_TRUE(Reaches(kSecond / 5));
  // Destroying must wait for the running job: the recording is read straight afterwards and has to
  // be complete with its five frames.
  converter.reset();
  EXPECT_EQ(bench.Recorded().FrameCount(), 5);
  EXPECT_EQ(result.get(), MorvaneOk);

  for (int job = 0; job < 2; ++job) {
    ASSERT_EQ(Start({StallingClip()}), MorvaneOk);
    // Starting the second job has to end the first and call its callback, so the count is already
    // 1 here in the second round. The callback is registered again for each job.
    EXPECT_EQ(endCalls, job);
    Morvane_ConvertEndCallBack(NoteEnd);
  }
  Morvane_Destory();
  EXPECT_EQ(endCalls, 2);
}

TEST_F(Abort, TheCallbackMayAbortAndDestroyItsConverter) {
  const int result = ConvertCalling([](TimeLineConverter* own) {
    NoteEnd(Morvane_AbortObj(own));
    Morvane_DestoryObj(own);
  });
  // The callback has already destroyed the converter, so the fixture gives up its pointer to keep
  // from destroying it twice. This has to wait until the conversion has returned, as the other
  // thread uses the pointer until then.
  static_cast<void>(converter.release());
  EXPECT_EQ(result, MorvaneOk);
  EXPECT_EQ(endCalls, 1);
  EXPECT_EQ(endItem, MorvaneOk);
}

TEST_F(Abort, TheCallbackMayRunTheNextJobOnItsConverter) {
  nextItem = bench.AddClip({.duration = kSecond});
  nextParams = bench.Output(L"next.raw");
  // Just the outer job's encoder fails. Its error must survive the successful job that runs inside
  // its callback.
  bench.ScriptEncoder({.fault = EncoderFault::FailAtEnd}, L"out.raw");
  EXPECT_EQ(ConvertCalling(RunNextJob), ErrEncoderStart);  // its own result, and not the next job's
  EXPECT_EQ(endCalls, 1);
  EXPECT_EQ(endItem, MorvaneOk);
  EXPECT_EQ(bench.Recorded(L"next.raw").FrameCount(), 25);
}

TEST_F(Abort, TheCallbackMayStartTheNextBackgroundJob) {
  nextItem = StallingClip();
  nextParams = bench.Output(L"next.raw");
  const MediaItem item = StallingClip();
  ASSERT_EQ(Start({item}), MorvaneOk);
  Morvane_ConvertEndCallBack([](int) {
    // The abort comes from the callback of the very job it would stop, so waiting for that job's
    // end here would never finish.
    Morvane_Abort();
    StartNextJob(0);
  });
  Workbench::Resume(item.path);
  ASSERT_TRUE(HearsOfTheEnd());
  EXPECT_EQ(endItem, MorvaneOk);

  // Set while the second job is still stalled, so that its end cannot come before the window is
  // known.
  Morvane_SetMsgHWND(window.get());
  Workbench::Resume(nextItem.path);
  ASSERT_TRUE(HearsOfTheEnd());
  EXPECT_EQ(bench.Recorded(L"next.raw").FrameCount(), 50);
}

TEST_F(Abort, DoesNotWaitForTheJobThatTheCallbackRunsNext) {
  nextItem = StallingClip();
  nextParams = bench.Output(L"next.raw");
  auto result = StallCalling(StallingClip(), RunNextJob);
  // The next job stalls too and is resumed one line further down. If the abort waited for it, that
  // line would never be reached.
  Morvane_AbortObj(converter.get());
  Workbench::Resume(nextItem.path);
  EXPECT_EQ(result.get(), MorvaneOk);
  EXPECT_EQ(bench.Recorded(L"next.raw").FrameCount(), 50);
}

TEST_F(Abort, DestroyingAlsoEndsTheJobThatTheCallbackBegins) {
  nextItem = StallingClip();
  nextParams = bench.Output(L"next.raw");
  auto result = StallCalling(StallingClip(), RunNextJob);
  // Nothing resumes the next job, so destroying must abort it as well and wait for the callback to
  // come back. RunNextJob notes its end once, hence one call.
  converter.reset();
  EXPECT_EQ(endCalls, 1);
  EXPECT_EQ(result.get(), MorvaneOk);

  ASSERT_EQ(Start({StallingClip()}), MorvaneOk);
  Morvane_ConvertEndCallBack(StartNextJob);
  Morvane_Destory();
  EXPECT_EQ(endCalls, 2);
  EXPECT_TRUE(Eventually([] { return ChildProcesses().empty(); }));
}

TEST_F(Abort, TheCallbackMaySendAMessageToTheAbortingThread) {
  hostWindow = window.get();
  ASSERT_EQ(Start({StallingClip()}), MorvaneOk);
  // SendMessageW returns once the window's own thread has handled the message. That thread is
  // inside Morvane_Abort, which therefore has to keep handling sent messages while it waits.
  Morvane_ConvertEndCallBack([](int) { SendMessageW(hostWindow, MsgConversionFinished, 0, 0); });
  Morvane_Abort();
  EXPECT_EQ(endMessages, 1);
}

TEST_F(Abort, TheCallbackMayWaitForAnotherThreadToStartTheNextJob) {
  nextItem = bench.AddClip();
  nextParams = bench.Output(L"next.raw");
  const MediaItem item = StallingClip();
  ASSERT_EQ(Start({item}), MorvaneOk);
  // The join blocks the callback until another thread has started a job, which would deadlock if a
  // lock that starting needs were held during the callback.
  Morvane_ConvertEndCallBack([](int) { std::thread(StartNextJob, 0).join(); });
  Workbench::Resume(item.path);
  ASSERT_TRUE(HearsOfTheEnd());
  EXPECT_EQ(endItem, MorvaneOk);
}

}  // namespace
}  // namespace scripted
