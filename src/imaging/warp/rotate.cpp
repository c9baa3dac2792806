/*
 * Rotates images, and computes the bounds of a rotated region. A turn by 90, 180 or 270 degrees
 * with whole shifts sends pixel centres onto pixel centres, so it is done by copying; other
 * rotations go to the affine warp with the same matrix. The copying path validates the images,
 * intersects the turned source with the destination region, maps the first covered pixel back to
 * the source and runs one kernel from a table. The public functions at the end only forward
 * through dispatch tables indexed by PixBuildIndex.
 */
#include "imaging/warp/rotate.h"

#include <algorithm>
#include <cmath>

#include "imaging/warp/affine.h"
#include "imaging/warp/clipping.h"
#include "imaging/warp/exact/kernel_tables.h"
#include "imaging/warp/geometry.h"
#include "imaging/warp/image_pair.h"

namespace pix {
namespace {

// The finiteness test is needed because infinity equals its own floor.
bool IsWhole(double value) { return std::isfinite(value) && std::floor(value) == value; }

// Zero degrees is not listed, so a plain shift goes through the affine warp. Comparing with ==
// works because reducing a right angle by whole turns is exact.
bool IsExactTurn(double reducedAngle, double xShift, double yShift) {
  return (reducedAngle == 90 || reducedAngle == 180 || reducedAngle == 270) && IsWhole(xShift) &&
         IsWhole(yShift);
}

// What the turned source covers of the destination region. Doubles hold these whole numbers
// exactly wherever the two meet, and cannot overflow where they do not.
PixBounds CoveredBy(const ImagePair& images, const WarpMatrix& turn) {
  const PixRect roi = images.ClippedSourceRoi();
  QuadCorners corners;
  // Plain int sums are enough here, because the clipped region ends within the source image.
  MapRectCorners(turn, roi.x, roi.y, roi.x + roi.width - 1, roi.y + roi.height - 1, &corners);
  const PixBounds turned = BoundsOf(corners);
  const WarpClipBox box = ClipBoxOf(images.dstRoi);
  return {std::max<double>(turned.minX, box.left), std::max<double>(turned.minY, box.top),
          std::min<double>(turned.maxX, box.right), std::min<double>(turned.maxY, box.bottom)};
}

PixStatus TurnExactly(const ImagePair& images, const WarpMatrix& turn,
                      const RotateExactTable& halfTurns, const RotateExactTable& quarterTurns) {
  // LacksAPlane looks inside the plane arrays, so the null check on src and dst must come before
  // it. CoveredBy in turn needs a source region that starts inside the image.
  if (const PixStatus status = images.CheckPointersAndSizes()) return status;
  if (images.LacksAPlane()) return PixStatusNullPointer;
  if (images.SourceRoiMissesImage()) return PixStatusRoiOutside;
  const auto [left, top, right, bottom] = CoveredBy(images, turn);
  // Both ends are inclusive, so left == right still means one column to copy.
  if (left > right || top > bottom) return PixStatusRoiOutside;

  // The inverse of a rotation is its transpose.
  const Point unshifted{left - turn.c02, top - turn.c12};
  // Finds the source pixel for the top-left covered one. Take a 4 x 3 source at the origin, turned
  // by 90 degrees with yShift 3: the first destination pixel is (0, 0), unshifted is (0, -3), and
  // the source pixel is (3, 0).
  MovedImage src(images.src, images.srcStep, images.format,
                 static_cast<int>(turn.c00 * unshifted.x + turn.c10 * unshifted.y),
                 static_cast<int>(turn.c01 * unshifted.x + turn.c11 * unshifted.y));
  MovedImage dst(images.dst, images.dstStep, images.format, static_cast<int>(left),
                 static_cast<int>(top));

  // At 270 degrees the 90-degree kernels run with both source directions reversed.
  const int sine = static_cast<int>(turn.c01);
  // The sine is exactly 1, 0 or -1 here, and 0 can only mean 180 degrees because unturned images
  // do not get this far.
  const RotateExactTable& kernels = sine == 0 ? halfTurns : quarterTurns;
  // At 90 degrees the source is read downward along a destination row, and each next row takes the
  // column to the left. At 270 degrees it is read upward, and the next column lies to the right.
  // The half turn ignores the last argument.
  kernels[TableRowOf(images.format)](
      src.Argument(), dst.Argument(), static_cast<int>(bottom - top) + 1,
      static_cast<int>(right - left) + 1, sine < 0 ? -images.srcStep : images.srcStep,
      images.dstStep, -sine);
  return PixStatusOk;
}

}  // namespace

template <PixBuild Build>
PixStatus RotateIn(const void* src, PixSize srcSize, int srcStep, PixRect srcRoi, void* dst,
                   int dstStep, PixRect dstRoi, PixFormatCode format, double angle, double xShift,
                   double yShift, int interpolation) {
  const WarpMatrix matrix = RotationMatrix(angle, xShift, yShift);
  // On this path the interpolation argument is not used, since no pixel falls between others.
  if (IsExactTurn(ReduceAngle(angle), xShift, yShift)) {
    return TurnExactly({src, srcSize, srcStep, srcRoi, dst, dstStep, dstRoi, format}, matrix,
                       PIX_TWIN(Build, RotateExact180Table), PIX_TWIN(Build, RotateExact90Table));
  }
  return WarpAffineIn<Build>(src, srcSize, srcStep, srcRoi, dst, dstStep, dstRoi, format, matrix,
                             interpolation);
}

using RotateFunction = decltype(RotateIn<PixBuildSse2>);
// The template's body is in this source file, so the builds that other source files link to are
// instantiated here.
template RotateFunction RotateIn<PixBuildSse2>;
template RotateFunction RotateIn<PixBuildSsse3>;
template RotateFunction RotateIn<PixBuildSse41>;
template RotateFunction RotateIn<PixBuildAvx>;

// When the region is rejected, the caller's bounds are left unwritten.
PixStatus PixRotateBounds_Sse2(PixRect roi, PixBounds* bounds, double angle, double xShift,
                               double yShift) {
  if (!bounds) return PixStatusNullPointer;
  QuadCorners corners;
  const PixStatus status = RotatedRectCorners(roi, &corners, angle, xShift, yShift);
  if (status == PixStatusOk) QuadBounds(corners, bounds);
  return status;
}

}  // namespace pix

PixStatus PixRotateBounds(PixRect roi, PixBounds* bounds, double angle, double xShift,
                          double yShift) {
  return pix::RotateBoundsDispatchTable[pix::PixBuildIndex](roi, bounds, angle, xShift, yShift);
}

PixStatus PixRotate8uAC4(const std::uint8_t* src, PixSize srcSize, int srcStep, PixRect srcRoi,
                         std::uint8_t* dst, int dstStep, PixRect dstRoi, double angle,
                         double xShift, double yShift, int interpolation) {
  return pix::RotateDispatchTable[pix::PixBuildIndex](src, srcSize, srcStep, srcRoi, dst, dstStep,
                                                      dstRoi, angle, xShift, yShift, interpolation);
}
