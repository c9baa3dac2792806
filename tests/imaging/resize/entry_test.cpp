/*
 * Checks the resize entry point, the preparation behind it and the buffer size query by their
 * status codes and numbers. The refusal tests spoil a valid call in one or more fields, so the
 * status returned shows which check comes first, and then confirm that the output kept its former
 * contents. Tests that need a whole resize go through test::Resize: once constructed it gives the
 * mapped area and the mode, and RunEntry makes the call that fills its destination.
 */
#include "imaging/resize/entry.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>

#include "support/resize.h"

namespace {

using std::uint8_t;
using test::Geometry;

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A valid call, for a test to spoil.
struct Call {
  bool hasSrc = true;
  bool hasDst = true;
  bool hasBuffer = true;
  PixSize srcSize{8, 8};
  // Eight pixels of four bytes.
  int srcStep = 32;
  PixRect srcRoi{0, 0, 8, 8};
  PixRect dstRoi{0, 0, 8, 8};
  double xFactor = 1;
  double yFactor = 1;
  double xShift = 0;
  double yShift = 0;
  int code = InterpLinear;
};

TEST(ResizeEntry, RefusesInOrderAndWritesNothing) {
  // A case with two faults fixes the order: a null source with a zero width reports the pointer,
  // and an empty destination with a zero factor reports the size. INT_MAX / 4 + 1 pixels of four
  // bytes make 2^31 bytes, one more than an int holds. A shift of 7.6 leaves nothing to write
  // because the centre of the last column, 7.5, lies before the mapped edge.
  const struct {
    Call call;
    PixStatus status;
  } kCases[] = {
      {{.hasSrc = false, .srcSize = {0, 8}}, PixStatusNullPointer},
      {{.hasDst = false}, PixStatusNullPointer},
      {{.hasBuffer = false}, PixStatusNullPointer},
      {{.srcSize = {8, 0}}, PixStatusBadSize},
      {{.srcRoi = {-1, 0, 8, 8}}, PixStatusBadSize},
      {{.dstRoi = {0, 0, 0, 8}, .xFactor = 0}, PixStatusBadSize},
      {{.srcStep = INT_MAX / 4, .code = InterpNearest | InterpFlagAntialias}, PixStatusBadSize},
      {{.srcStep = INT_MIN / 4, .xShift = 0.5, .code = InterpLinear | InterpFlagEdgeToZero},
       PixStatusBadSize},
      {{.srcSize = {INT_MAX / 4 + 1, 1}}, PixStatusBadSize},
      {{.xFactor = 0, .code = 3}, PixStatusBadFactor},
      {{.yFactor = kNaN}, PixStatusBadFactor},
      {{.xFactor = kInfinity}, PixStatusBadFactor},
      {{.yFactor = 1e-10}, PixStatusBadFactor},
      {{.xShift = kNaN}, PixStatusBadFactor},
      {{.yShift = -kInfinity}, PixStatusBadFactor},
      {{.xFactor = 1.0000001, .code = InterpSuper}, PixStatusBadFactor},
      {{.code = 0}, PixStatusBadInterpolation},
      {{.code = 9}, PixStatusBadInterpolation},
      {{.code = InterpLinear | InterpFlagEdgeBlend | InterpFlagAntialias},
       PixStatusBadInterpolation},
      {{.srcRoi = {8, 0, 1, 1}}, PixStatusRoiOutside},
      {{.xShift = 7.6}, PixStatusEmptyDestination},
      {{.xShift = 1e300}, PixStatusEmptyDestination},
      {{.yShift = -3e9}, PixStatusEmptyDestination},
      {{.dstRoi = {INT_MAX, 0, INT_MAX, 8}}, PixStatusEmptyDestination},
  };
  const test::Image<uint8_t> src({8, 8}, 4), untouched({8, 8}, 4, {}, 2);
  test::DirtyBuffer buffer(4096);
  // Each call gets a fresh copy of the destination, so a write in one case cannot hide or cause a
  // failure in the next.
  for (int index = 0; const auto& [call, status] : kCases) {
    test::Image<uint8_t> dst = untouched;
    EXPECT_EQ(PixResize8uC4(call.hasSrc ? src.Origin() : nullptr, call.srcSize, call.srcStep,
                            call.srcRoi, call.hasDst ? dst.Origin() : nullptr, dst.ByteStep(),
                            call.dstRoi, call.xFactor, call.yFactor, call.xShift, call.yShift,
                            call.code, call.hasBuffer ? buffer.Start() : nullptr),
              status)
        << "case " << index;
    EXPECT_EQ(dst.Elements(), untouched.Elements()) << "case " << index++;
  }
}

// The status is a notice and not a refusal: the pixels are written, and equal those of plain
// nearest.
TEST(ResizeEntry, SaysThatNearestIgnoredTheAntialiasFlag) {
  const Geometry geometry{.src = {9, 7}, .dst = {4, 5}};
  test::Resize<uint8_t> plain(geometry, test::kC4, InterpNearest);
  test::Resize<uint8_t> flagged(geometry, test::kC4, InterpNearest | InterpFlagAntialias);
  EXPECT_EQ(plain.RunEntry(), PixStatusOk);
  EXPECT_EQ(flagged.RunEntry(), PixStatusAntialiasIgnored);
  EXPECT_EQ(flagged.dst[0].Elements(), plain.dst[0].Elements());
}

// Without an edge flag a pixel belongs to the area when its centre lies within the mapped edges,
// ends included: 2.5 to 7.5 gives columns 2 to 7, while 2.51 to 7.51 gives rows 3 to 7. With the
// edge flag only whole pixels count, so 2.5 to 7.5 shrinks to columns 3 to 6. An edge off by 5e-11
// is taken as exact, and a region of width INT_MAX is cut to its image.
TEST(ResizePrepare, RoundsTheMappedAreaToARectangle) {
  const struct {
    Geometry geometry;
    int flag;
    PixRect area;
  } kCases[] = {
      {{.src = {49, 7}, .dst = {3, 61}}, 0, {0, 0, 3, 61}},
      {{{5, 5}, {9, 9}, 2.5, 2.51, {}, 1, 1}, 0, {2, 3, 6, 5}},
      {{{5, 5}, {9, 9}, 2.5 + 5e-11, 2.5 - 5e-11, {}, 1, 1}, 0, {2, 2, 6, 6}},
      {{{5, 5}, {9, 9}, 2.5, 3.00000000005, {}, 1, 1}, InterpFlagEdgeBlend, {3, 3, 4, 5}},
      {{.src = {5, 5}, .dst = {10, 10}, .srcRoi = {1, 2, INT_MAX, 1}}, 0, {2, 4, 8, 2}},
      {{.src = {5, 5}, .dst = {10, 10}, .dstRoi = {1, 2, INT_MAX, 3}}, 0, {1, 2, 9, 3}},
  };
  for (const auto& [geometry, flag, area] : kCases) {
    EXPECT_EQ(test::Resize<uint8_t>(geometry, test::kC4, InterpLinear | flag).Area(), area)
        << geometry;
  }
}

TEST(ResizePrepare, DowngradesTheModeForASmallImageButNotForASmallRegion) {
  // The region stays 3x3 throughout, so only the image size can change the mode. Lanczos needs six
  // pixels on the shorter side and falls to the Lagrange cubic at 5 and to linear at 3; a cubic
  // needs four.
  const auto modeFor = [](PixSize size, int mode) {
    const Geometry geometry{.src = size, .dst = size, .srcRoi = {0, 0, 3, 3}};
    return test::Resize<uint8_t>(geometry, test::kC4, mode).mapping.mode;
  };
  EXPECT_EQ(modeFor({6, 6}, InterpLanczos3), InterpLanczos3);
  EXPECT_EQ(modeFor({5, 9}, InterpLanczos3), InterpCubicLagrange);
  EXPECT_EQ(modeFor({9, 3}, InterpLanczos3), InterpLinear);
  EXPECT_EQ(modeFor({4, 4}, InterpCubicB05C03), InterpCubicB05C03);
  EXPECT_EQ(modeFor({3, 4}, InterpCubicB05C03), InterpLinear);
  EXPECT_EQ(modeFor({3, 3}, InterpSuper), InterpSuper);
}

// Nearest takes 4 x (640 + 480) + 16 = 4496 bytes, for one channel as for four. A size is also
// delivered when the status says that the antialias flag was ignored.
TEST(ResizeBufferSize, FollowsEachModesFormula) {
  const struct {
    int code;
    int channels;
    int size;
    PixStatus status = PixStatusOk;
  } kCases[] = {
      {InterpNearest, 4, 4496},
      {InterpNearest | InterpFlagAntialias, 1, 4496, PixStatusAntialiasIgnored},
      {InterpLinear, 4, 30608},
      {InterpLinear | InterpFlagEdgeBlend, 4, 30608},
      {InterpCatmullRom, 3, 4496 + 4 * (1120 + 2656 + 2016 + 3 * 2752)},
      {InterpLanczos3, 1, 4496 + 4 * (1120 + 4000 + 3040 + 4000)},
      {InterpSuper | InterpFlagAntialias, 4, 8 * 4 * 1008 + 16, PixStatusAntialiasIgnored},
      {InterpLanczos3 | InterpFlagAntialias, 3,
       8 * 640 * 100 * 3 + 4 * 640 * 3 + 8 * 12 * 640 + 8 * 8 * 480 + 16},
  };
  const PixRect src{1, 2, 1000, 100}, dst{3, 4, 640, 480};
  for (const auto& [code, channels, expected, status] : kCases) {
    int size = 0;
    EXPECT_EQ(PixResizeGetBufferSize(src, dst, channels, code, &size), status);
    EXPECT_EQ(size, expected) << "code " << code;
    pix::PixResizeGetBufferSize_Avx(src, dst, channels, code, &size);
    EXPECT_EQ(size, expected + 16) << "code " << code;
  }
}

TEST(ResizeBufferSize, RefusesInOrderAndLeavesTheSize) {
  const PixRect good{0, 0, 8, 8}, empty{0, 0, 0, 8}, huge{0, 0, INT_MAX, INT_MAX};
  int size = -1;
  // The second rectangle, the channel count and the code are wrong here as well. Each of the next
  // calls mends one more argument, which brings out the checks in their order.
  EXPECT_EQ(PixResizeGetBufferSize(good, empty, 2, 3, nullptr), PixStatusNullPointer);
  EXPECT_EQ(PixResizeGetBufferSize(good, empty, 2, 3, &size), PixStatusBadSize);
  EXPECT_EQ(PixResizeGetBufferSize(good, good, 2, 3, &size), PixStatusBadChannels);
  EXPECT_EQ(PixResizeGetBufferSize(good, good, 4, 3, &size), PixStatusBadInterpolation);
  // Adding 0 turns a plain enumerator into an int, like the flagged code beside it; the braced
  // list needs a single element type.
  for (int code : {InterpLinear + 0, InterpSuper + 0, InterpLanczos3 | InterpFlagAntialias}) {
    EXPECT_EQ(PixResizeGetBufferSize(huge, huge, 4, code, &size), PixStatusBadSize);
  }
  EXPECT_EQ(size, -1);
}

}  // namespace
