// What a host cannot see through the DLL: the slot-count latch, the preview's buffers, and memory
// running out.
#include <gmock/gmock.h>

#include "conversion/conversion.h"
#include "hosts/slot_count.h"
#include "platform/resources.h"
#include "support/picture_files.h"
#include "support/pictures.h"
#include "support/process.h"
#include "support/workbench.h"

namespace morvane {
namespace {

using namespace scripted;
using testing::HasSubstr;

// Runs a converter inside the test process, so that its state, the process-wide latch and the
// allocator can be examined directly. The tests adjust item and params first and then call
// SetUpList.
class Resources : public testing::Test {
 protected:
  int SetUpList(const ConversionWindows& windows = {}) {
    return SetupConversion(*converter, {&item, 1}, params, windows);
  }

  // Whatever failed before must have left the converter fit for the next job.
  void ExpectAGoodJobToSucceed() {
    // The clip lasts a fifth of a second, which comes to five recorded frames.
    ASSERT_EQ(SetUpList(), MorvaneOk);
    EXPECT_EQ(ConvertList(*converter), MorvaneOk);
    EXPECT_EQ(bench.Recorded().FrameCount(), 5);
  }

  // Finds out by trying: a latch that could be taken is given back at once, so asking does not
  // change who holds it.
  static bool LatchIsFree() {
    const bool taken = TakeRingSlotCountLatch(0);
    if (taken) ReleaseRingSlotCountLatch();
    return taken;
  }

  // Destruction runs from the bottom up: the parent window goes first, then the converter, and the
  // bench that supplied the clip and the output last.
  Workbench bench;
  MediaItem item = bench.AddClip({.duration = kSecond / 5});
  CodecParameter params = bench.Output();
  std::unique_ptr<TimeLineConverter, ReleaseWith<TimeLineConverter_Destroy>> converter{
      TimeLineConverter_Construct()};
  std::unique_ptr<HWND__, ReleaseWith<DestroyWindow>> parent{
      CreateWindowW(L"STATIC", L"", WS_POPUP, 0, 0, 64, 48, nullptr, nullptr, nullptr, nullptr)};
};

TEST_F(Resources, TheLargestClipSetsTheSlotCountWhichIsLatchedUntilTheEnd) {
  // 2000 x 2000 is 4,000,000 pixels, the smallest picture for which the count drops from 16 to 8.
  // The clip counts even though its video is disabled.
  item.media_info.width = item.media_info.height = 2000;
  item.video_disable = 1;
  ASSERT_EQ(SetUpList(), MorvaneOk);
  EXPECT_EQ(RingSlotCount(), 8);
  EXPECT_FALSE(LatchIsFree());
  EXPECT_EQ(ConvertList(*converter), MorvaneOk);
  EXPECT_TRUE(LatchIsFree());
}

TEST_F(Resources, AFailedSetUpReleasesTheLatchOnlyIfItTookIt) {
  bench.ScriptEncoder({.fault = EncoderFault::ExitAtStart});
  EXPECT_EQ(SetUpList(), ErrEncoderStart);
  // Taking the latch succeeds only if the failed set-up gave it back. The test now holds it, so
  // the second failure must leave it taken.
  ASSERT_TRUE(TakeRingSlotCountLatch(0));
  EXPECT_EQ(SetUpList(), ErrEncoderStart);
  EXPECT_FALSE(LatchIsFree());
  // The latch belongs to the process, so keeping it would affect later tests.
  ReleaseRingSlotCountLatch();
}

TEST_F(Resources, NoMemoryForTheFrameRefusesTheJob) {
  {
    // The inner scope gives the memory back before the good job below needs it.
    const test::OutOfMemory outOfMemory;
    EXPECT_EQ(SetUpList(), MorvaneFailed);
  }
  EXPECT_THAT(bench.Log(), HasSubstr("[ERROR] Cannot convert: no memory"));
  ExpectAGoodJobToSucceed();
}

TEST_F(Resources, APipelineFailureStopsTheConversionInsteadOfBeingRetried) {
  // Static, so that the lambda below can use it without a capture; a capturing lambda would not
  // convert to the plain function pointer. It is read before the allocator is replaced.
  static const auto realAllocate = pix::PixMemoryFunctions.allocate;
  // A size that only the pipeline's output has, once the set-up has made the converter's frame.
  constexpr std::size_t kOutputBytes = 640 * 480 * kBytesPerPixel;
  params.width = 640;
  params.height = 480;
  ASSERT_EQ(SetUpList(), MorvaneOk);
  {
    // Declared before the replacement, so that leaving the scope restores the real allocator
    // whichever function is installed by then.
    const test::OutOfMemory restoresTheAllocator;
    pix::PixMemoryFunctions.allocate = [](std::size_t size) {
      return size >= kOutputBytes ? nullptr : realAllocate(size);
    };
    EXPECT_EQ(ConvertList(*converter), MorvaneFailed);
  }
  EXPECT_THAT(bench.Log(),
              testing::EndsWith("[ERROR] Failed to GeometricDoing[ERROR] Failed to ProcessFrame"));
  // The failed frame was not counted as done.
  EXPECT_EQ(converter->timeline.frame_number, 0);
  ExpectAGoodJobToSucceed();
}

TEST_F(Resources, ThePreviewKeepsItsWorkBufferUntilTheResetReleasesEverything) {
  ASSERT_EQ(SetUpList({.previewParent = parent.get(), .previewSize = {32, 24}}), MorvaneOk);
  EXPECT_EQ(ConvertList(*converter), MorvaneOk);
  EXPECT_NE(converter->display.preview_resize_buffer, nullptr);

  TimeLineConverter_Reset(*converter);
  EXPECT_EQ(GetWindow(parent.get(), GW_CHILD), nullptr);
  // Capacity rather than size, because a cleared vector would still hold on to its memory.
  EXPECT_EQ(converter->timeline.item_copy.capacity(), 0u);
}

TEST_F(Resources, ThePreviewShowsEveryTwentiethFrame) {
  // One picture a frame, of which only number 20 exists. The encoder stalls soon after it.
  const test::PictureFile picture(test::FilledImage({8, 8}, test::kRed));
  // The pattern below is a bare number, so this file serves as picture 20 and the other numbers
  // find nothing.
  copy_file(picture.path(), bench.PathOf(L"20"));
  ImageSequenceInfo sequence{};
  sequence.seconds_per_image_num = 1;
  sequence.seconds_per_image_den = 25;
  sequence.audio_item.audio_disable = 1;
  // copy() adds no terminator. The zeroed structure supplies it, and the limit leaves the last
  // character alone.
  bench.PathOf(L"%d").string().copy(sequence.file_pattern, MAX_PATH - 1);
  bench.ScriptEncoder({.fault = EncoderFault::Stall, .fault_frame = 21});

  ASSERT_EQ(StartImageConversion(*converter, sequence, params, {parent.get(), {32, 24}}),
            MorvaneOk);
  // Time 23/25 means that frame 20 has been dealt with. The stalled encoder keeps the conversion
  // from reaching frame 40, whose missing picture would replace the red one.
  ASSERT_TRUE(Eventually([&] { return converter->timeline.current_time >= 23 * kSecond / 25; }));
  const Image& shown = converter->display.preview_frame;
  EXPECT_EQ(shown.size(), (Size{32, 24}));
  EXPECT_EQ(shown.view().Row(18)[24], test::kRed);
  Workbench::Resume(params.output_path);
}

TEST_F(Resources, BackgroundJobsLeaveNoHandleBehind) {
  const auto convert = [&] {
    ASSERT_EQ(SetUpList(), MorvaneOk);
    ASSERT_EQ(StartConversionThread(*converter), MorvaneOk);
    EXPECT_TRUE(Eventually([&] { return converter->run.stopped.load(); }));
    TimeLineConverter_Reset(*converter);
  };
  // The first job runs before the count, so that handles opened once per process are not mistaken
  // for leaks.
  convert();
  const int handles = HandleCount();
  for (int job = 0; job < 3; ++job) convert();
  EXPECT_TRUE(Eventually([&] { return HandleCount() <= handles; }));
}

}  // namespace
}  // namespace morvane
