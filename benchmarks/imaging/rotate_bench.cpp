/*
 * Times rotating a 1080p frame by 30, 90 and 180 degrees against pixman. RotateFrame gets the
 * bounds of the turned frame, sizes the destination by them and derives the shifts that bring the
 * picture into it. Our call takes the angle and the shifts as they are, while SetRotation turns
 * them into a matrix for pixman.
 */
#include <pixman.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>

#include "imaging/imaging.h"
#include "support/compare.h"

namespace {

using PixmanImage = std::unique_ptr<pixman_image_t, decltype(&pixman_image_unref)>;

// Borrows the frame's pixels, so the frame must outlive the image.
PixmanImage Wrap(bench::Frame& frame) {
  return {pixman_image_create_bits(PIXMAN_a8r8g8b8, frame.width, frame.height,
                                   reinterpret_cast<std::uint32_t*>(frame.Pixels()), frame.Step()),
          pixman_image_unref};
}

// Pixman maps from the destination to the source, and has its pixel centres on halves. It has a
// fast path for quarter turns, which wants the nearest filter.
void SetRotation(pixman_image_t* src, double angle, int xShift, int yShift) {
  const double cosine = std::cos(angle * std::numbers::pi / 180);
  const double sine = std::sin(angle * std::numbers::pi / 180);
  const double x = xShift + 0.5;
  const double y = yShift + 0.5;
  // The last column makes the centre of destination pixel (xShift, yShift) land on the centre of
  // source pixel (0, 0): in the first row, cosine * x - sine * y cancels out and leaves 0.5.
  const pixman_f_transform inverse{{{cosine, -sine, 0.5 - cosine * x + sine * y},
                                    {sine, cosine, 0.5 - sine * x - cosine * y},
                                    {0, 0, 1}}};
  pixman_transform_t transform;
  pixman_transform_from_pixman_f_transform(&transform, &inverse);
  pixman_image_set_transform(src, &transform);
  // The remainder is exact, so comparing it with zero works: 90 and 180 give 0, while 30 gives 30.
  const bool quarterTurn = std::fmod(angle, 90) == 0;
  pixman_image_set_filter(src, quarterTurn ? PIXMAN_FILTER_NEAREST : PIXMAN_FILTER_BILINEAR,
                          nullptr, 0);
}

// As the frame pipeline does it: into an image the size of the bounds, with blended edges.
void RotateFrame(benchmark::State& state, double angle, double goal) {
  bench::Frame src(1920, 1080);
  const PixRect whole{0, 0, src.width, src.height};
  PixBounds bounds;
  PixRotateBounds(whole, &bounds, angle, 0, 0);
  bench::Frame dst(static_cast<int>(bounds.maxX - bounds.minX),
                   static_cast<int>(bounds.maxY - bounds.minY));
  // A negative bound becomes a positive shift, and the cast drops the fraction: a minimum of
  // -959.5 gives 959.
  const int xShift = static_cast<int>(-bounds.minX);
  const int yShift = static_cast<int>(-bounds.minY);

  // No repeat mode is set, so pixman reads transparent pixels outside the source, and its slanted
  // edges blend into them.
  const PixmanImage peerSrc = Wrap(src);
  const PixmanImage peerDst = Wrap(dst);
  SetRotation(peerSrc.get(), angle, xShift, yShift);
  bench::Compare(
      state,
      [&] {
        PixRotate8uAC4(src.Pixels(), {src.width, src.height}, src.Step(), whole, dst.Pixels(),
                       dst.Step(), {0, 0, dst.width, dst.height}, angle, xShift, yShift,
                       InterpLinear | InterpFlagEdgeBlend);
      },
      "pixman",
      [&] {
        pixman_image_composite32(PIXMAN_OP_SRC, peerSrc.get(), nullptr, peerDst.get(), 0, 0, 0, 0,
                                 0, 0, dst.width, dst.height);
      },
      goal);
}
BENCHMARK_CAPTURE(RotateFrame, 30, 30, 0.70)->Name("rotate 1080p by 30 degrees");
BENCHMARK_CAPTURE(RotateFrame, 90, 90, 1.0)->Name("rotate 1080p by 90 degrees");
BENCHMARK_CAPTURE(RotateFrame, 180, 180, bench::kNoGoal)->Name("rotate 1080p by 180 degrees");

}  // namespace
