// Editing the crop and watermark boxes, and capturing the result.
#include <gmock/gmock.h>

#include <climits>

#include "support/player.h"

namespace morvane::test {
namespace {

using namespace std::chrono_literals;

// The second clip is current and paused, on a view of exactly twice its size.
class Editing : public Player {
 protected:
  void SetUp() override {
    Add({.width = 128, .height = 96, .duration = kSecond});
    Add({.width = 128, .height = 96, .picture = scripted::Picture::Coordinates});
    SetCrop(item(), {0, 0, 0, 0});
    SetLogo(item(), logo, {40, 30, 20, 20});
    ASSERT_EQ(Play(kTwoViews), MorvaneOk);
    Morvane_Pause();
    Morvane_RenderSeek(kSecond + 5 * kTick);
    // A repaint that began before a drag would put the watermark's box back for one frame.
    KillTimer(first, kRepaintTimer);
    // The worker's first frame has rendered the logo and put its box on the view.
    ASSERT_TRUE(Eventually([] { return !BoundsOf(Captured().view(), kWhite).size().IsEmpty(); }));
  }

  MediaItem& item() { return items[1]; }

  std::vector<LPARAM> TakeBoxChanges() {
    PumpFor(50ms);
    return std::exchange(first.boxChanges, {});
  }

  const PictureFile logo{FilledImage({8, 8}, kWhite)};
};

TEST_F(Editing, DraggingTheCropPushesTheWatermarkAndStopsAtItsSize) {
  EXPECT_EQ(WatermarkRect(item().watermark), (Box{40, 30, 20, 20}));
  Drag(first.View(), {0, 0}, {100, 20});
  EXPECT_EQ(CropRect(item()), (Box{50, 10, 78, 86}));
  EXPECT_EQ(WatermarkRect(item().watermark), (Box{50, 30, 20, 20}));
  EXPECT_THAT(TakeBoxChanges(), testing::ElementsAre(1, 1));

  Drag(first.View(), {255, 191}, {-300, -300});
  EXPECT_EQ(CropRect(item()), (Box{50, 10, 20, 20}));
  EXPECT_EQ(WatermarkRect(item().watermark), CropRect(item()));
}

TEST_F(Editing, ADragEndsWhenAnotherWindowTakesTheMouse) {
  SendMouse(first.View(), WM_LBUTTONDOWN, {0, 0});
  SendMouse(first.View(), WM_RBUTTONDOWN, {0, 0});
  SendMouse(first.View(), WM_MOUSEMOVE, {10, 10});
  SetCapture(second);
  SendMouse(first.View(), WM_MOUSEMOVE, {40, 40});
  EXPECT_EQ(CropRect(item()), (Box{5, 5, 123, 91}));
}

// The first step runs one source pixel past the frame, which moves the crop back to the left edge.
// The box shows the crop as it is kept, so that the next drag moves only the corner that it holds.
TEST_F(Editing, TheBoxFollowsTheCropAsItIsKept) {
  Drag(first.View(), {0, 0}, {1, 1});
  EXPECT_EQ(CropRect(item()), (Box{0, 0, 128, 96}));
  Drag(first.View(), {255, 191}, {235, 171});
  EXPECT_EQ(CropRect(item()), (Box{0, 0, 118, 86}));
}

// Even when the box has moved away from the pointer since the pointer last moved.
TEST_F(Editing, APressTakesHoldOfWhatIsUnderItNow) {
  SendMouse(first.View(), WM_MOUSEMOVE, {0, 0});
  ASSERT_EQ(Morvane_Render_SetCrop(30, 20, 60, 60), MorvaneOk);
  SendMouse(first.View(), WM_LBUTTONDOWN, {0, 0});
  SendMouse(first.View(), WM_MOUSEMOVE, {40, 40});
  SendMouse(first.View(), WM_LBUTTONUP, {40, 40});
  EXPECT_EQ(CropRect(item()), (Box{30, 20, 60, 60}));
  EXPECT_THAT(TakeBoxChanges(), testing::IsEmpty());
}

TEST_F(Editing, AClickSelectsTheWatermarkWhichThenMovesInsideTheCrop) {
  ASSERT_EQ(Morvane_Render_SetCrop(10, 10, 100, 80), MorvaneOk);
  Drag(first.View(), {100, 80}, {100, 80});
  Drag(first.View(), {100, 80}, {900, 70});
  EXPECT_EQ(WatermarkRect(item().watermark), (Box{90, 25, 20, 20}));
  Drag(first.View(), {180, 89}, {160, 109});
  EXPECT_EQ(WatermarkRect(item().watermark), (Box{80, 25, 30, 30}));
  EXPECT_EQ(CropRect(item()), (Box{10, 10, 100, 80}));
}

TEST_F(Editing, NothingElseThatTheMouseDoesMovesABox) {
  ASSERT_EQ(Morvane_Render_SetCrop(30, 20, 60, 60), MorvaneOk);
  Drag(first.View(), {10, 10}, {150, 130});
  Drag(second.View(), {70, 70}, {90, 90});
  SendMouse(first.View(), WM_LBUTTONDOWN, {150, 130});
  SendMouse(first.View(), WM_MOUSELEAVE, {0, 0});
  SendMouse(first.View(), WM_LBUTTONUP, {150, 130});
  EXPECT_EQ(CropRect(item()), (Box{30, 20, 60, 60}));
  EXPECT_THAT(TakeBoxChanges(), testing::IsEmpty());
}

TEST_F(Editing, TheHostsRectanglesAreCheckedAndClamped) {
  EXPECT_EQ(Morvane_Render_SetCrop(0, 0, 0, 5), MorvaneFailed);
  EXPECT_EQ(Morvane_Render_SetWatermark(-1, 0, 5, 5), MorvaneFailed);
  EXPECT_EQ(Morvane_Render_SetWatermark(INT_MAX, 0, 30, INT_MAX), MorvaneOk);
  EXPECT_EQ(WatermarkRect(item().watermark), (Box{98, 0, 30, 96}));
  EXPECT_EQ(Morvane_Render_SetCrop(0, INT_MAX, 50, 40), MorvaneOk);
  EXPECT_EQ(CropRect(item()), (Box{0, 56, 50, 40}));
  EXPECT_EQ(WatermarkRect(item().watermark), (Box{20, 56, 30, 40}));
}

TEST_F(Editing, ACaptureIsTheEvenCropTurnedAndFlippedWithItsWatermark) {
  EXPECT_EQ(Captured().size(), (Size{128, 96}));
  SetCrop(item(), {10, 20, 101, 51});
  item().rotate_angle = 45;
  EXPECT_EQ(Captured().size(), (Size{100, 50}));

  item().rotate_angle = 90;
  item().flip_horizontal = 1;
  item().watermark.height = 10;
  const Image picture = Captured();
  ASSERT_EQ(picture.size(), (Size{50, 100}));
  EXPECT_EQ(picture.view().Row(0)[0], 0xFF000000 | 109 << 16 | 69 << 8 | 5);
  EXPECT_EQ(BoundsOf(picture.view(), kWhite), (Box{30, 50, 10, 20}));

  const auto path = bench.PathOf(L"frame.bmp");
  ASSERT_EQ(Morvane_GetCurrentBitmap2(path.c_str()), MorvaneOk);
  const auto file = scripted::ReadRecords<std::uint8_t>(path);
  ASSERT_EQ(file.size(), 54u + picture.byteCount());
  EXPECT_TRUE(std::equal(file.begin() + 54, file.end(), picture.bytes()));
  EXPECT_EQ(Morvane_GetCurrentBitmap2(bench.PathOf(L"missing/frame.bmp").c_str()), MorvaneFailed);

  SetCrop(item(), {INT_MAX, -7, 500, 10});
  EXPECT_EQ(Captured().size(), (Size{10, 128}));
  SetCrop(item(), {0, 0, 1, 1});
  EXPECT_FALSE(Captured());
}

using EditingAtAnOddScale = Player;

TEST_F(EditingAtAnOddScale, DraggingTheCropDoesNotWearTheWatermarkAway) {
  const PictureFile logo(FilledImage({8, 8}, kWhite));
  SetLogo(Add({.width = 260, .height = 260}), logo, {25, 25, 29, 29});
  ASSERT_EQ(Play(kTwoViews), MorvaneOk);
  SendMouse(first.View(), WM_LBUTTONDOWN, {255, 255});
  for (int at = 254; at > 240; --at) SendMouse(first.View(), WM_MOUSEMOVE, {at, at});
  EXPECT_EQ(CropRect(items[0]), (Box{0, 0, 246, 246}));
  EXPECT_EQ(WatermarkRect(items[0].watermark), (Box{25, 25, 29, 29}));
}

}  // namespace
}  // namespace morvane::test
