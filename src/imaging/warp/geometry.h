// Affine maps, and the quadrangle that one makes of a rectangle.
//
// Pixel centres lie on whole coordinates and rows run downward. A rectangle's corners are its first
// and last pixels, so a region w pixels wide spans w - 1 units.
#pragma once

#include <array>
#include <span>

#include "imaging/core/builds.h"
#include "imaging/imaging.h"

namespace pix {

struct Point {
  double x;
  double y;

  friend bool operator==(Point, Point) = default;
  friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
};

// Takes a source point (x, y) to ((c00 x + c01 y) + c02, (c10 x + c11 y) + c12).
struct WarpMatrix {
  double c00, c01, c02;
  double c10, c11, c12;
};

// The same form, from the destination back to the source.
using WarpInverseMatrix = WarpMatrix;

// The images of a rectangle's top-left, top-right, bottom-right and bottom-left corner.
using QuadCorners = std::array<Point, 4>;

// The same direction, in degrees from 0 to 360.
double ReduceAngle(double angle);

// Exact at 90, 180 and 270 degrees.
WarpMatrix RotationMatrix(double angle, double xShift, double yShift);

// The coordinates are whole, but the last pixel of a region need not fit an int.
void MapRectCorners(const WarpMatrix& matrix, double x0, double y0, double x1, double y1,
                    QuadCorners* corners);
PIX_NAME(MapRectCorners_Avx, MapRectCorners);

PixStatus RotatedRectCorners(PixRect roi, QuadCorners* corners, double angle, double xShift,
                             double yShift);
PIX_TWINS(RotatedRectCorners);

// There is at least one point.
PixBounds BoundsOf(std::span<const Point> points);

void QuadBounds(const QuadCorners& corners, PixBounds* bounds);
PIX_NAME(QuadBounds_Avx, QuadBounds);

// 1 for a convex quadrangle that runs clockwise, 0 for one that runs the other way; otherwise
// PixStatusNotConvex or PixStatusDegenerateQuad.
int CheckQuadConvex(const QuadCorners& corners);
PIX_TWINS(CheckQuadConvex);

// Maps the corners of `roi`. PixStatusSingularTransform unless they are finite and convex.
PixStatus WarpMapSourceQuad(PixRect roi, QuadCorners* corners, const WarpMatrix& matrix);
PIX_TWINS(WarpMapSourceQuad);

}  // namespace pix
