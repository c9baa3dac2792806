/*
 * Builds rotation matrices, maps rectangles through affine matrices and measures or checks the
 * quadrangles that result. Regions are first turned into the centres of their corner pixels, and
 * all later work is on those four points in double precision. The corner order set in
 * MapRectCorners carries through to the convexity check, which depends on it.
 */
#include "imaging/warp/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "imaging/core/region.h"

namespace pix {
namespace {

constexpr double kFullTurn = 360;

// The cosine as x and the sine as y.
Point Direction(double reducedAngle) {
  // The library's cosine of 90 degrees is tiny but not zero. These exact values let a caller
  // convert the matrix elements to int and treat right-angle turns as pure pixel moves.
  if (reducedAngle == 0) return {1, 0};
  if (reducedAngle == 90) return {0, 1};
  if (reducedAngle == 180) return {-1, 0};
  if (reducedAngle == 270) return {0, -1};
  const double radians = reducedAngle / 180 * std::numbers::pi;
  return {std::cos(radians), std::sin(radians)};
}

void MapRegion(const WarpMatrix& matrix, PixRect roi, QuadCorners* corners) {
  // The 1.0 makes the sums double, so a region that ends beyond the int range does not overflow.
  // For x = 10 and width 5 the last column is 14.
  MapRectCorners(matrix, roi.x, roi.y, roi.x + (roi.width - 1.0), roi.y + (roi.height - 1.0),
                 corners);
}

bool IsFinite(Point point) { return std::isfinite(point.x) && std::isfinite(point.y); }

}  // namespace

double ReduceAngle(double angle) {
  // fmod keeps the sign of the angle: 450 gives 90, but -90 stays -90 and needs a full turn added
  // to become 270. A NaN or infinite angle comes out as NaN.
  const double remainder = std::fmod(angle, kFullTurn);
  return remainder < 0 ? remainder + kFullTurn : remainder;
}

WarpMatrix RotationMatrix(double angle, double xShift, double yShift) {
  const auto [cosine, sine] = Direction(ReduceAngle(angle));
  // Subtracting, unlike negating, makes no negative zero.
  return {cosine, sine, xShift, 0 - sine, cosine, yShift};
}

void MapRectCorners(const WarpMatrix& matrix, double x0, double y0, double x1, double y1,
                    QuadCorners* corners) {
  const auto map = [&matrix](double x, double y) {
    return Point{matrix.c00 * x + matrix.c01 * y + matrix.c02,
                 matrix.c10 * x + matrix.c11 * y + matrix.c12};
  };
  *corners = {map(x0, y0), map(x1, y0), map(x1, y1), map(x0, y1)};
}

PixStatus RotatedRectCorners(PixRect roi, QuadCorners* corners, double angle, double xShift,
                             double yShift) {
  if (!IsValidRegion(roi)) return PixStatusBadSize;
  MapRegion(RotationMatrix(angle, xShift, yShift), roi, corners);
  return PixStatusOk;
}

PixBounds BoundsOf(std::span<const Point> points) {
  PixBounds bounds{points[0].x, points[0].y, points[0].x, points[0].y};
  for (const auto [x, y] : points) {
    bounds = {std::min(x, bounds.minX), std::min(y, bounds.minY), std::max(x, bounds.maxX),
              std::max(y, bounds.maxY)};
  }
  return bounds;
}

void QuadBounds(const QuadCorners& corners, PixBounds* bounds) { *bounds = BoundsOf(corners); }

// Takes the cross product of the two edges at each corner. With rows running downward, a positive
// one is a clockwise turn, as at all four corners of an unturned rectangle. Mixed signs mean a
// dent or a crossing, and zero means a straight corner or two equal neighbours.
int CheckQuadConvex(const QuadCorners& corners) {
  int clockwiseTurns = 0;
  for (int i = 0; i < 4; ++i) {
    const Point incoming = corners[i] - corners[(i + 3) % 4];
    const Point outgoing = corners[(i + 1) % 4] - corners[i];
    const double turn = incoming.x * outgoing.y - incoming.y * outgoing.x;
    if (turn == 0) return PixStatusDegenerateQuad;
    clockwiseTurns += turn > 0;
  }
  if (clockwiseTurns != 0 && clockwiseTurns != 4) return PixStatusNotConvex;
  return clockwiseTurns == 4;
}

PixStatus WarpMapSourceQuad(PixRect roi, QuadCorners* corners, const WarpMatrix& matrix) {
  if (!IsValidRegion(roi)) return PixStatusBadSize;
  MapRegion(matrix, roi, corners);
  // Finiteness must be tested first: a NaN cross product is neither zero nor positive, so a
  // quadrangle of NaNs would pass as convex and counterclockwise. Either direction is accepted, so
  // mirroring matrices are allowed.
  const bool usable = std::ranges::all_of(*corners, IsFinite) && CheckQuadConvex(*corners) >= 0;
  return usable ? PixStatusOk : PixStatusSingularTransform;
}

}  // namespace pix
