/*
 * Sends single frames through GeometricDoing and checks the picture that comes out. The fixture
 * holds one item, a converter that points at it and a source frame; tests change these and call
 * Process, which renders into images that are reused from frame to frame. The frame passes through
 * crop, turn and flip, fit, watermark, effects and fade. The later tests look at the state kept
 * between frames: the cached watermark, its change flags, the editing view's boxes and the memory
 * in use.
 */
#include "pipeline/geometric_doing.h"

#include <gmock/gmock.h>

#include <array>
#include <atomic>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <new>

#include "devices/view_editing.h"
#include "media/resample.h"
#include "support/item_edits.h"
#include "support/pictures.h"

// The heap's allocations, which the imaging allocator's hook does not see.
static std::atomic<int> heapAllocations = 0;

// A request for no bytes must still return a block, which malloc(0) need not do.
void* operator new(std::size_t size) {
  ++heapAllocations;
  if (void* block = std::malloc(size != 0 ? size : 1)) return block;
  throw std::bad_alloc();
}
// Not inlined, where the compiler would take free() for a mismatch of the new above.
[[gnu::noinline]] void operator delete(void* block) noexcept { std::free(block); }
// The sized form is replaced too, so that each block from malloc goes back through free.
[[gnu::noinline]] void operator delete(void* block, std::size_t) noexcept { std::free(block); }

namespace morvane {
namespace {

using namespace test;
using testing::Each;

constexpr Pixel kGrey = 0xFF404040;
constexpr Size kSource = {80, 40};

class Pipeline : public testing::Test {
 protected:
  Pipeline() {
    item.media_info.has_video = 1;
    // The timeline only points at the fixture's item, so a test can edit the item between frames.
    converter->timeline.items = &item;
    converter->decoding.clip_session.reset(new DecoderSession);
    // The clip ends at 10 s on the timeline, which the fade out is measured from.
    converter->decoding.clip_session->timeline_end = 10'000'000;
    // The work memory is made once, for a size larger than any output asked for here.
    converter->pipeline.output_resize_buffer = CreateResizeBuffer({400, 400}, {0, 0, 1, 1});
  }

  // The view borrows the pixels of an image that a later call may draw over, so tests that compare
  // two frames copy the first with PixelsOf. A missing result becomes a view without pixels.
  ConstImageView Process(Size output) {
    const Image* result = GeometricDoing(item, *converter, output, frame.view());
    return result != nullptr ? result->view() : ConstImageView{};
  }

  void SetOrientation(int angle, int flipHorizontal, int flipVertical) {
    item.rotate_angle = angle;
    item.flip_horizontal = flipHorizontal;
    item.flip_vertical = flipVertical;
  }

  // Two views, so that the first edits the boxes over the source; returns that one.
  VideoView& EditingView(Size size) {
    converter->display.main_view = NewDevice<UniqueVideoView>();
    converter->display.second_view = NewDevice<UniqueVideoView>();
    VideoView& view = *converter->display.main_view;
    view.size = size;
    VideoView_SetBoxes(view, {}, {}, kSource);
    return view;
  }

  std::unique_ptr<TimeLineConverter> converter{TimeLineConverter_Construct()};
  MediaItem item{};
  Image frame = Quadrants(kSource);
};

bool IsLit(Pixel pixel) { return !SameColour(pixel, kBlack); }
// On a grey frame this finds the watermark, being neither a black bar nor the frame itself.
bool IsMarked(Pixel pixel) { return IsLit(pixel) && !SameColour(pixel, kGrey); }

// The colours just inside the corners of a box, in reading order.
testing::AssertionResult HasCorners(ConstImageView image, const Box& box,
                                    std::array<Pixel, 4> colours) {
  for (int i = 0; i < 4; ++i) {
    // One pixel in from the edge avoids colours mixed there by scaling. Bit 0 of the index picks
    // left or right, and the first two indexes are the top.
    const Pixel found =
        image.Row(box.y + (i < 2 ? 1 : box.height - 2))[box.x + (i % 2 ? box.width - 2 : 1)];
    if (!SameColour(found, colours[i])) {
      return testing::AssertionFailure() << "corner " << i << " is " << std::hex << found;
    }
  }
  return testing::AssertionSuccess();
}

// Each crop is one quadrant in size, so a single colour shows that it was moved inside the frame
// and not cut. The quadrant and the output are both two to one, which leaves no bars.
TEST_F(Pipeline, CropsInsideTheFrameWhateverTheRectangle) {
  const std::pair<Box, Pixel> cases[] = {
      {{40, 0, 40, 20}, kGreen},
      {{-500, 20, 40, 20}, kBlue},
      {{INT_MAX, INT_MAX, 40, 20}, kYellow},
  };
  for (const auto& [crop, colour] : cases) {
    SetCrop(item, crop);
    EXPECT_THAT(PixelsOf(Process({60, 30})), Each(colour));
  }
  // A width of zero takes the full width and 4000 is cut to the height, so the frame comes through
  // unchanged.
  SetCrop(item, {7, 7, 0, 4000});
  EXPECT_EQ(PixelsOf(Process(kSource)), PixelsOf(frame.view()));
}

// The 80x40 frame kept in 96x96 is 48 high with 24 above; 4:3 gives 72 with 12 above, and 16:9
// gives 54 with 21 above. The bars are found by their value 0, alpha included.
TEST_F(Pipeline, FitsByEachAspectRuleOnBlack) {
  const std::pair<int, Box> cases[] = {
      {MorvaneAspectFill, {0, 0, 96, 96}},
      {MorvaneAspectKeep, {0, 24, 96, 48}},
      {MorvaneAspect4x3, {0, 12, 96, 72}},
      {MorvaneAspect16x9, {0, 21, 96, 54}},
  };
  for (const auto& [mode, fit] : cases) {
    item.aspect_mode = mode;
    const ConstImageView output = Process({96, 96});
    EXPECT_EQ(BoundsWhere(output, [](Pixel pixel) { return pixel != 0; }), fit);
    EXPECT_TRUE(HasCorners(output, fit, {kRed, kGreen, kBlue, kYellow}));
  }
}

// An angle of -90 and flip flags of 2 count as no change. A quarter turn with both flips looks the
// same as 270 alone.
TEST_F(Pipeline, TurnsCounterClockwiseAndThenFlips) {
  const struct {
    int angle, flipHorizontal, flipVertical;
    std::array<Pixel, 4> corners;
  } cases[] = {
      {90, 0, 0, {kGreen, kYellow, kRed, kBlue}},  {180, 0, 0, {kYellow, kBlue, kGreen, kRed}},
      {270, 0, 0, {kBlue, kRed, kYellow, kGreen}}, {-90, 2, 2, {kRed, kGreen, kBlue, kYellow}},
      {0, 1, 0, {kGreen, kRed, kYellow, kBlue}},   {0, 0, 1, {kBlue, kYellow, kRed, kGreen}},
      {90, 1, 1, {kBlue, kRed, kYellow, kGreen}},
  };
  item.aspect_mode = MorvaneAspectFill;
  for (const auto& c : cases) {
    SetOrientation(c.angle, c.flipHorizontal, c.flipVertical);
    EXPECT_TRUE(HasCorners(Process({64, 64}), {0, 0, 64, 64}, c.corners)) << c.angle;
  }
  // The last case was a quarter turn: the sides are swapped, and each is one short of 40 and 80.
  EXPECT_EQ(converter->pipeline.rotated_frame.size(), (Size{39, 79}));
}

// Angles of 30 and 150 degrees have sines and cosines of equal size, so both rotated frames
// measure the same and the image can be reused. Pixels of the second turn left in its corners
// would show up in the third result.
TEST_F(Pipeline, AFreeRotationOwesNothingToEarlierFrames) {
  frame = FilledImage(kSource, kWhite);
  item.rotate_angle = 30;
  const std::vector<Pixel> first = PixelsOf(Process({88, 73}));
  // The same size of rotated frame, with the other corners covered.
  item.rotate_angle = 150;
  Process({88, 73});
  item.rotate_angle = 30;
  const ConstImageView output = Process({88, 73});

  EXPECT_EQ(PixelsOf(output), first);
  EXPECT_TRUE(HasCorners(output, {0, 0, 88, 73}, {kBlack, kBlack, kBlack, kBlack}));
  EXPECT_TRUE(SameColour(output.Row(36)[44], kWhite));
}

TEST_F(Pipeline, AdjustsTheColourOfTheBarsTooAndSkipsAMissingEffect) {
  item.color_adjust[0] = 20;
  item.effect_id[1] = EffectFlipVertical;
  item.flip_horizontal = 1;
  converter->effect_instances[kFlipHorizontalSlot].reset();
  const ConstImageView output = Process({80, 60});
  // The bar was 0 and gains 51 in each colour, while its alpha stays 0.
  EXPECT_EQ(output.Row(0)[0], 0x00333333u);
  // The picture starts at row 10. The vertical flip brings blue to the top left; had the
  // horizontal flip not been skipped, yellow would be there.
  EXPECT_EQ(output.Row(10)[0], 0xFF3333FFu);
}

// In slot 0 the arguments are ignored and black stays black; in slot 1 a brightness of 20 adds 51,
// or 0x33.
TEST_F(Pipeline, OnlyTheSecondEffectGetsItsArguments) {
  frame = FilledImage(kSource, kBlack);
  const OpalithColorAdjustArgs brighter = {.contrast = 0, .saturation = 0, .brightness = 20};
  for (const int slot : {0, 1}) {
    item.effect_id[slot] = EffectColorAdjust;
    std::memcpy(item.effect_args[slot], &brighter, sizeof brighter);
    EXPECT_THAT(PixelsOf(Process(kSource)), Each(slot == 0 ? kBlack : 0xFF333333));
  }
}

// At 3.5 s the clip is 0.5 s into a fade of 2 s, which gives 63/256. At 5 s the fade in has just
// ended, and at 9 s one second is left of the fade out, which gives 127/256.
TEST_F(Pipeline, FadesByThePlaceInTheClip) {
  frame = FilledImage(kSource, kWhite);
  item.video_fade_in = item.video_fade_out = 2'000'000;
  converter->timeline.item_timeline_start = 3'000'000;
  const std::pair<int, Pixel> cases[] = {
      {3'500'000, 0x3E3E3E3E}, {5'000'000, kWhite}, {9'000'000, 0x7E7E7E7E}};
  for (const auto& [time, expected] : cases) {
    converter->timeline.current_time = time;
    EXPECT_THAT(PixelsOf(Process(kSource)), Each(expected));
  }
}

// The crop starts at x = 10 and the output is twice its size, so the logo lands at (14 - 10) * 2 =
// 8 and 6 * 2 = 12. Flipped, it moves to 120 - 8 - 32 = 80. The corner colours show that the logo
// itself turns along with the picture.
TEST_F(Pipeline, AWatermarkStaysOnItsSpotThroughTurnsAndFlips) {
  const PictureFile logo(Quadrants({16, 12}));
  frame = FilledImage(kSource, kGrey);
  SetCrop(item, {10, 0, 60, 40});
  SetLogo(item, logo, {14, 6, 16, 12});
  item.aspect_mode = MorvaneAspectFill;
  const struct {
    int angle, flipHorizontal, flipVertical;
    Size output;
    Box place;
    std::array<Pixel, 4> corners;
  } cases[] = {
      {0, 0, 0, {120, 80}, {8, 12, 32, 24}, {kRed, kGreen, kBlue, kYellow}},
      {0, 1, 0, {120, 80}, {80, 12, 32, 24}, {kGreen, kRed, kYellow, kBlue}},
      {0, 2, 2, {120, 80}, {8, 12, 32, 24}, {kRed, kGreen, kBlue, kYellow}},
      {180, 0, 0, {120, 80}, {80, 44, 32, 24}, {kYellow, kBlue, kGreen, kRed}},
      {90, 0, 0, {80, 120}, {12, 80, 24, 32}, {kGreen, kYellow, kRed, kBlue}},
      {270, 0, 1, {80, 120}, {44, 80, 24, 32}, {kYellow, kGreen, kBlue, kRed}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.angle);
    SetOrientation(c.angle, c.flipHorizontal, c.flipVertical);
    const ConstImageView output = Process(c.output);
    EXPECT_EQ(BoundsWhere(output, IsMarked), c.place);
    EXPECT_TRUE(HasCorners(output, c.place, c.corners));
  }
}

// The centre is (40, 20), so the turned 8x20 logo starts at (36, 10). Here a flip flag of 2 does
// flip, unlike the same value in the clip's own flags.
TEST_F(Pipeline, AWatermarksOwnTurnKeepsItsCentre) {
  const PictureFile logo(Quadrants({20, 8}));
  frame = FilledImage(kSource, kGrey);
  SetLogo(item, logo, {30, 16, 20, 8});
  item.watermark.rotate_angle = 90;
  item.watermark.flip_horizontal = 2;
  const ConstImageView output = Process(kSource);
  EXPECT_EQ(BoundsWhere(output, IsMarked), (Box{36, 10, 8, 20}));
  EXPECT_TRUE(HasCorners(output, {36, 10, 8, 20}, {kYellow, kGreen, kBlue, kRed}));
}

// The size must come from the rectangle alone. The dots per inch stored in the file would
// otherwise scale the same 20x20 logo differently in the two cases.
TEST_F(Pipeline, ALogoFillsItsRectangleWhateverItsResolution) {
  frame = FilledImage(kSource, kGrey);
  for (const int dotsPerInch : {48, 300}) {
    const PictureFile logo(Quadrants({20, 20}), dotsPerInch);
    SetLogo(item, logo, {10, 10, 20, 20});
    EXPECT_TRUE(HasCorners(Process(kSource), {10, 10, 20, 20}, {kRed, kGreen, kBlue, kYellow}));
  }
}

TEST_F(Pipeline, TextIsDrawnInsideItsRectangleEvenInAnUnknownFont) {
  frame = FilledImage({160, 80}, kBlack);
  WatermarkInfo& watermark = item.watermark;
  SetRect(watermark, {10, 5, 60, 40});
  watermark.mode = MorvaneWatermarkText;
  std::wcscpy(watermark.text, L"HH");
  std::wcscpy(watermark.font_name, L"No Such Family");
  watermark.font_size = 40;
  watermark.text_color = kGreen;
  watermark.opacity = 128;
  // Only pixels of full green at half opacity over black count, so the softer edges of the letters
  // are left out.
  const Box ink = BoundsOf(Process({160, 80}), 0xFF007F00);
  EXPECT_EQ(Intersection(ink, {10, 5, 60, 40}), ink);
  // Without this, an empty ink box could pass the check above.
  EXPECT_GT(ink.width, 30);

  item.flip_horizontal = 1;
  EXPECT_EQ(BoundsOf(Process({160, 80}), 0xFF007F00),
            MapRectThroughTurn({160, 80}, ink, {.flipHorizontal = true}));

  // A filled output of the turned size scales by one, so the ink only turns and flips.
  item.aspect_mode = MorvaneAspectFill;
  SetOrientation(90, 0, 1);
  EXPECT_EQ(BoundsOf(Process({80, 160}), 0xFF007F00),
            MapRectThroughTurn({160, 80}, ink, {.angle = 90, .flipVertical = true}));
}

// A rendered watermark is kept, and the change flags say what to renew. Process clears them, so a
// caller must set them again for the next edit.
TEST_F(Pipeline, RendersTheWatermarkOnlyWhenToldAndForgetsARemovedOne) {
  const PictureFile red(FilledImage({4, 4}, kRed)), blue(FilledImage({4, 4}, kBlue));
  frame = FilledImage(kSource, kGrey);
  SetLogo(item, red, {0, 0, 8, 8});
  Process(kSource);
  EXPECT_EQ(item.watermark.change_flags, 0u);

  SetLogo(item, blue, {20, 0, 8, 8});
  // The new path is already in place but only the geometry is flagged, so the old red picture must
  // show at the new spot. Flagging the content then brings in the blue one.
  item.watermark.change_flags = MorvaneGeometryChanged;
  EXPECT_EQ(BoundsOf(Process(kSource), kRed), (Box{20, 0, 8, 8}));
  item.watermark.change_flags = MorvaneContentChanged;
  EXPECT_EQ(BoundsOf(Process(kSource), kBlue), (Box{20, 0, 8, 8}));

  item.watermark.mode = MorvaneWatermarkNone;
  EXPECT_THAT(PixelsOf(Process(kSource)), Each(kGrey));
  // Removing the watermark also frees its cached bitmap.
  EXPECT_FALSE(converter->pipeline.watermark_bitmap);
}

// A failure costs the watermark but not the frame. The boxes are empty, negative and so extreme
// that adding their members would overflow.
TEST_F(Pipeline, SkipsAWatermarkThatCannotBeMadeAndTriesAgain) {
  const PictureFile logo(FilledImage({4, 4}, kRed));
  frame = FilledImage(kSource, kGrey);
  for (const Box box : {Box{0, 0, 0, 8}, Box{0, 0, -8, -8}, Box{INT_MIN, 0, INT_MIN, INT_MAX}}) {
    SetLogo(item, logo, box);
    EXPECT_THAT(PixelsOf(Process(kSource)), Each(kGrey));
  }

  SetLogo(item, logo, {0, 0, 8, 8});
  {
    const OutOfMemory outOfMemory;
    EXPECT_THAT(PixelsOf(Process(kSource)), Each(kGrey));
  }
  // The path now fills its array without a terminating zero, so it must not be read past the end.
  std::ranges::fill(item.watermark.image_path, L'x');
  EXPECT_THAT(PixelsOf(Process(kSource)), Each(kGrey));
  // The test flags no new change here, so the watermark can only appear if the failed attempts
  // left it to be tried again.
  std::wcscpy(item.watermark.image_path, logo.path().c_str());
  EXPECT_EQ(BoundsOf(Process(kSource), kRed), (Box{0, 0, 8, 8}));
}

// The logo passes the crop's right edge at 40 and is moved to x = 30. The view shows the source at
// twice its size, so the box starts at (60, 20) and covers 20 pixels, which a ViewBox writes as
// 19.
TEST_F(Pipeline, KeepsTheEditingViewsWatermarkBoxInsideTheCrop) {
  VideoView& view = EditingView({160, 80});
  const PictureFile logo(FilledImage({4, 4}, kRed));
  SetCrop(item, {0, 0, 40, 40});
  SetLogo(item, logo, {35, 10, 10, 10});

  Process(kSource);
  EXPECT_TRUE(view.boxes.watermarkBoxShown);
  EXPECT_EQ(view.boxes.watermarkBox, (ViewBox{60, 20, 19, 19}));
  EXPECT_EQ(converter->pipeline.overlay_bitmap.size(), (Size{19, 19}));

  view.boxes.activeBox = BoxId::Watermark;
  item.watermark.image_path[0] = 0;
  Process(kSource);
  EXPECT_FALSE(view.boxes.watermarkBoxShown);
  // A hidden box cannot stay the active one, so the choice falls back to the crop.
  EXPECT_EQ(view.boxes.activeBox, BoxId::Crop);
}

TEST_F(Pipeline, AWatermarkOfAnUnknownModeDrawsNothingButKeepsItsBox) {
  VideoView& view = EditingView({160, 80});
  const PictureFile logo(FilledImage({4, 4}, kRed));
  frame = FilledImage(kSource, kGrey);
  item.aspect_mode = MorvaneAspectFill;
  SetCrop(item, {0, 0, 40, 40});

  for (const int mode : {3, -1}) {
    SetLogo(item, logo, {35, 10, 10, 10});
    item.watermark.mode = mode;
    // Reset in each round, so that the box can only be shown by this frame.
    view.boxes.watermarkBoxShown = false;
    EXPECT_THAT(PixelsOf(Process(kSource)), Each(kGrey)) << mode;
    EXPECT_FALSE(converter->pipeline.watermark_bitmap) << mode;
    EXPECT_TRUE(view.boxes.watermarkBoxShown) << mode;
    EXPECT_EQ(view.boxes.watermarkBox, (ViewBox{60, 20, 19, 19})) << mode;
  }
}

// Refuses the imaging allocator's larger requests while it exists.
class NoRoomForLargeBlocks {
 public:
  // The lambda captures nothing, as a plain function pointer requires; kLargest is static and can
  // be used all the same. By now saved_ already holds the former functions, since members are set
  // before the body runs.
  NoRoomForLargeBlocks() {
    pix::PixMemoryFunctions.allocate = [](std::size_t size) {
      return size > kLargest ? nullptr : std::malloc(size);
    };
  }
  ~NoRoomForLargeBlocks() { pix::PixMemoryFunctions = saved_; }

 private:
  static constexpr std::size_t kLargest = 20'000;
  pix::MemoryFunctions saved_ = pix::PixMemoryFunctions;
};

// The view shows the source ten times larger, so its copy takes 99 * 99 * 4 = 39,204 bytes and is
// refused, while a source-sized image takes 80 * 40 * 4 = 12,800 and fits. The output still gets
// its watermark, and the copy follows on the next frame without a new change flag.
TEST_F(Pipeline, MakesTheEditingViewsCopyOfTheWatermarkOnALaterFrameIfItCouldNot) {
  EditingView({800, 400});
  const PictureFile logo(FilledImage({4, 4}, kRed));
  frame = FilledImage(kSource, kGrey);
  SetLogo(item, logo, {10, 10, 10, 10});
  {
    // Of what this frame needs, only the view's copy is large.
    const NoRoomForLargeBlocks noRoom;
    EXPECT_EQ(BoundsOf(Process(kSource), kRed), (Box{10, 10, 10, 10}));
    EXPECT_FALSE(converter->pipeline.overlay_bitmap);
  }
  Process(kSource);
  EXPECT_EQ(converter->pipeline.overlay_bitmap.size(), (Size{99, 99}));
}

TEST_F(Pipeline, GivesNoFrameWithoutASourceOrAnOutput) {
  EXPECT_EQ(Process({0, 10}).pixels, nullptr);
  frame.Release();
  item.watermark.change_flags = MorvaneContentChanged;
  EXPECT_EQ(Process(kSource).pixels, nullptr);
  // The change flags are cleared even though no frame came out.
  EXPECT_EQ(item.watermark.change_flags, 0u);
}

// The first frame may build what it needs: the images, the turned watermark and the work memory.
// The second, with the same settings, must manage with those alone and give the same pixels.
TEST_F(Pipeline, ASteadyStreamAllocatesNothing) {
  const PictureFile logo(Quadrants({16, 12}));
  SetCrop(item, {10, 0, 60, 40});
  SetOrientation(90, 1, 0);
  SetLogo(item, logo, {14, 6, 16, 12});
  item.color_adjust[1] = 10;
  item.video_fade_in = 2'000'000;
  converter->timeline.current_time = 1'000'000;
  const std::vector<Pixel> first = PixelsOf(Process({64, 64}));

  const OutOfMemory outOfMemory;
  const int heapBefore = heapAllocations;
  const ConstImageView output = Process({64, 64});
  // Checked before PixelsOf, whose vector would itself be counted.
  EXPECT_EQ(heapAllocations - heapBefore, 0);
  // A refused request that was quietly handled would show here, even if the picture came out
  // right.
  EXPECT_EQ(OutOfMemory::refusals, 0);
  EXPECT_EQ(PixelsOf(output), first);
}

}  // namespace
}  // namespace morvane
