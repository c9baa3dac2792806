// What a playback puts on the screen.
#include <gtest/gtest.h>

#include "support/player.h"

namespace morvane::test {
namespace {

using scripted::FrameTag;

// A view made a window of its own, because some builds of Wine never bring a Direct3D child window
// to the screen. The tests put it low, where no other test program has a window.
class LiftedView {
 public:
  // The rectangle is taken first, because moving the view out of its host loses the place that the
  // tests check.
  LiftedView(const HostWindow& host, Point place) : place_(place) {
    const HWND view = host.View();
    RECT rect{};
    GetWindowRect(view, &rect);
    inHost = {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
    SetParent(view, nullptr);
    // SetParent does not change the style, so the child style is replaced here. SWP_FRAMECHANGED
    // then applies it, and SWP_NOSIZE makes the zero sizes below count for nothing.
    SetWindowLongW(view, GWL_STYLE, WS_POPUP | WS_VISIBLE);
    SetWindowPos(view, HWND_TOPMOST, place.x, place.y, 0, 0,
                 SWP_NOSIZE | SWP_FRAMECHANGED | SWP_SHOWWINDOW);
  }

  // Copies from the screen's own device context rather than the view's, so the result is what is
  // really displayed at that place.
  Image Read() const {
    BITMAPINFO format{};
    format.bmiHeader = TopDownHeader(inHost.size());
    const HDC screen = GetDC(nullptr), memory = CreateCompatibleDC(screen);
    void* pixels = nullptr;
    const HBITMAP bitmap = CreateDIBSection(screen, &format, DIB_RGB_COLORS, &pixels, nullptr, 0);
    SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, inHost.width, inHost.height, screen, place_.x, place_.y, SRCCOPY);
    Image image = FilledImage(inHost.size(), 0);
    // The pixels belong to the bitmap and must be copied before it is deleted. The memory context
    // goes first, because a bitmap cannot be deleted while it is selected.
    CopyImage({static_cast<Pixel*>(pixels), inHost.size()}, image.view());
    DeleteDC(memory);
    DeleteObject(bitmap);
    ReleaseDC(nullptr, screen);
    return image;
  }

  // Waits until exactly that box has the colour.
  testing::AssertionResult Shows(Pixel colour, const Box& box) const {
    // Kept outside the polling so that a failure can report the last box seen.
    Box found;
    const auto matches = [&](Pixel pixel) { return SameColour(pixel, colour, 1); };
    if (Eventually([&] { return (found = BoundsWhere(Read().view(), matches)) == box; })) {
      return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "found at " << testing::PrintToString(found);
  }

  Box inHost;

 private:
  Point place_;
};

using Screen = Player;

TEST_F(Screen, OneViewShowsTheFittedResultAndFollowsEditsWhilePaused) {
  Add({.id = 200, .duration = 20 * kSecond});
  ASSERT_EQ(Play(), MorvaneOk);
  Morvane_Pause();
  const LiftedView view(first, {900, 900});
  EXPECT_EQ(view.inHost, Box::Covering(kArea));
  EXPECT_TRUE(view.Shows(FrameTag(200, 0), {0, 32, 256, 192}));

  Morvane_RenderSeek(10 * kSecond);
  Morvane_Render_SetCrop(0, 0, 24, 48);
  // The 24 by 48 crop grows to the full height of 256, which makes it 128 wide and leaves 64 on
  // either side.
  EXPECT_TRUE(view.Shows(FrameTag(200, 100), {64, 0, 128, 256}));
}

TEST_F(Screen, TwoViewsShowTheSourceWithItsBoxesBesideTheResultAndBlackForSoundAlone) {
  const PictureFile logo(FilledImage({8, 8}, kGreen));
  SetCrop(Add({.id = 200}), {8, 8, 32, 24});
  SetLogo(items[0], logo, {16, 12, 8, 8});
  Add({.has_video = false});
  ASSERT_EQ(Play(kTwoViews), MorvaneOk);
  Morvane_Pause();
  // The first view is 256 wide and ends at 1156, so the two do not cover each other.
  const LiftedView source(first, {900, 900}), result(second, {1200, 900});

  EXPECT_EQ(source.inHost, (Box{0, 32, 256, 192}));
  EXPECT_TRUE(source.Shows(FrameTag(200, 0), {0, 0, 256, 192}));
  // The source is shown at four times its size, which puts the watermark at 64, 48 with a side of
  // 32. One pixel of outline on each side leaves 30.
  EXPECT_TRUE(source.Shows(0xFF01FE00, {65, 49, 30, 30}));  // inside its outline
  // The crop covers 32 to 160 across and 32 to 128 down, and its handles widen that to 26 to 165
  // and 26 to 133.
  EXPECT_TRUE(source.Shows(kBlack, {26, 26, 139, 107}));    // the crop's handles
  // The watermark lies 8, 4 inside the crop, and the result is also four times its size.
  EXPECT_TRUE(result.Shows(0xFF01FE00, {32, 16, 32, 32}));

  Morvane_RenderSeek(3 * kSecond);
  // An empty box means that no pixel has the colour.
  EXPECT_TRUE(source.Shows(FrameTag(200, 0), {}));
  EXPECT_TRUE(source.Shows(kWhite, {}));
  EXPECT_TRUE(result.Shows(kBlack, Box::Covering(kSecondArea)));
}

}  // namespace
}  // namespace morvane::test
