/*
 * Resizes with nearest-neighbour sampling in each build, element type and layout, and requires an
 * exact match with a model that picks one clamped source pixel per destination pixel.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "support/resize.h"

namespace {

using test::Geometry;

const Geometry kGeometries[] = {
    {.src = {1, 1}, .dst = {3, 2}},
    {.src = {8, 6}, .dst = {4, 3}},  // every centre lies on a boundary
    {.src = {5, 4}, .dst = {15, 8}, .rows = {.padding = 3}},
    {.src = {19, 13}, .dst = {7, 9}, .xShift = 1.3, .yShift = -2.2, .rows = {.bottomUp = true}},
    // The last centre falls just past the image.
    {.src = {5, 5},
     .dst = {3, 3},
     .xShift = -5e-11,
     .yShift = -5e-11,
     .xFactor = .5,
     .yFactor = .5},
};

template <class T>
void ExpectEveryLayoutMatches(pix::PixBuild build) {
  for (const Geometry& g : kGeometries) {
    const auto model = [&](const test::Image<T>& src, int x, int y, int c) {
      // A centre on a boundary belongs to the pixel before it. Halving 8 pixels puts the first
      // centre at 0.5 / 0.5 = 1, and ceil(1) - 1 picks pixel 0 where floor would pick 1. A centre
      // just past the image, such as 5.0000000001 of 5, yields index 5, which ClampedAt brings
      // back to 4.
      const auto pixelUnder = [](double centre) { return static_cast<int>(std::ceil(centre)) - 1; };
      return ClampedAt(src, pixelUnder((x + 0.5 - g.xShift) / g.xFactor),
                       pixelUnder((y + 0.5 - g.yShift) / g.yFactor), c);
    };
    for (const test::Format& format : test::kFormats) {
      test::Resize<T> resize(g, format, InterpNearest);
      ASSERT_EQ(resize.Run(build), PixStatusOk);
      EXPECT_TRUE(resize.Matches(0, model));
    }
  }
}

TEST(NearestResize, CopiesThePixelUnderEachCentre) {
  for (pix::PixBuild build : test::kBuilds) {
    ExpectEveryLayoutMatches<std::uint8_t>(build);
    ExpectEveryLayoutMatches<std::uint16_t>(build);
    ExpectEveryLayoutMatches<std::int16_t>(build);
    ExpectEveryLayoutMatches<float>(build);
  }
}

}  // namespace
