#include "imaging/warp/affine.h"

#include <climits>
#include <cmath>
#include <optional>

#include "imaging/core/allocator.h"
#include "imaging/warp/edge_smoothing.h"
#include "imaging/warp/row_spans.h"

namespace pix {
namespace {

// The Lagrange window never leaves the source, so the source must hold one.
constexpr int kSmallestLagrangeSource = 4;

// The source coordinates of one span, for the Lagrange kernels: every x, then every y.
using WarpCubicRowWork = AlignedArray<float>;

// Where the source region lands, and the way back.
struct Placement {
  QuadCorners corners;
  WarpInverseMatrix inverse;
  int orientation;  // 1 unless the map mirrors
};

bool IsWarpMode(int mode) {
  return mode == InterpNearest || mode == InterpLinear || mode == InterpCubicLagrange ||
         mode == InterpCatmullRom;
}

int EffectiveMode(int mode, PixSize srcSize) {
  const bool small =
      srcSize.width < kSmallestLagrangeSource || srcSize.height < kSmallestLagrangeSource;
  return mode == InterpCubicLagrange && small ? InterpLinear : mode;
}

bool IsSingular(const WarpMatrix& matrix) {
  constexpr double kVanishing = 1e-200;
  constexpr double kTolerance = 1e-10;
  const double diagonal = matrix.c00 * matrix.c11;
  const double across = matrix.c01 * matrix.c10;
  if (std::abs(diagonal) <= kVanishing) return std::abs(across) <= kTolerance;
  return std::abs((diagonal - across) / diagonal) <= kTolerance;
}

// The inverse comes from the corners as they were rounded, not from the matrix: the spans come from
// the same corners, and so always lead back into the region.
std::optional<Placement> Place(PixRect roi, const WarpMatrix& matrix) {
  QuadCorners corners;
  if (WarpMapSourceQuad(roi, &corners, matrix) != PixStatusOk) return std::nullopt;

  const Point top = corners[1] - corners[0];
  const Point side = corners[2] - corners[1];
  const double perArea = 1 / (top.x * side.y - side.x * top.y);
  if (!std::isnormal(perArea)) return std::nullopt;
  const double columns = (roi.width - 1) * perArea;
  const double rows = (roi.height - 1) * perArea;

  WarpInverseMatrix inverse;
  inverse.c00 = side.y * columns;
  inverse.c01 = 0 - side.x * columns;
  inverse.c02 = (roi.x - inverse.c00 * corners[0].x) - inverse.c01 * corners[0].y;
  inverse.c10 = 0 - top.y * rows;
  inverse.c11 = top.x * rows;
  inverse.c12 = (roi.y - inverse.c10 * corners[0].x) - inverse.c11 * corners[0].y;
  return Placement{corners, inverse, perArea > 0};
}

WarpCubicRowWork AllocateCubicWork(int columns) {
  constexpr int kBytesPerColumn = 2 * sizeof(float);
  if (columns > INT_MAX / kBytesPerColumn) return nullptr;
  return WarpCubicRowWork(reinterpret_cast<float*>(AllocBytes(columns * kBytesPerColumn)));
}

// False, with nothing written, when there are no spans or memory is exhausted.
bool FillSpans(const ImagePair& images, const Placement& placement, int mode,
               WarpKernelRow kernels) {
  AlignedArray<WarpRowSpan> spans;
  int firstRow = 0;
  int lastRow = 0;
  if (!WarpBuildRowSpans(placement.corners, ClipBoxOf(images.dstRoi), placement.orientation, &spans,
                         &firstRow, &lastRow)) {
    return false;
  }

  WarpCubicRowWork work;
  if (mode == InterpCubicLagrange && ClassOf(images.format) != PixClass64f) {
    work = AllocateCubicWork(images.dstRoi.width);
    if (!work) return false;
  }

  MovedImage dst(images.dst, images.dstStep, images.format, 0, firstRow);
  kernels[mode / 2](images.src, dst.Argument(), images.srcStep, images.dstStep, firstRow, lastRow,
                    spans.get(), &placement.inverse, images.srcSize.width - 1,
                    images.srcSize.height - 1, work.get());
  return true;
}

}  // namespace

PixStatus WarpAffine(const ImagePair& images, const WarpMatrix& matrix, int interpolation,
                     WarpKernelRow kernels) {
  if (const PixStatus status = images.CheckPointersAndSizes()) return status;
  const int mode = interpolation & ~InterpFlagEdgeBlend;
  if (!IsWarpMode(mode)) return PixStatusBadInterpolation;
  if (images.LacksAPlane()) return PixStatusNullPointer;
  if (IsSingular(matrix)) return PixStatusSingularTransform;
  if (images.SourceRoiMissesImage()) return PixStatusRoiOutside;

  const PixRect roi = images.ClippedSourceRoi();
  if (roi.width < 2 || roi.height < 2) return PixStatusRoiTooSmall;
  const std::optional<Placement> placement = Place(roi, matrix);
  if (!placement) return PixStatusSingularTransform;

  if (!FillSpans(images, *placement, EffectiveMode(mode, images.srcSize), kernels)) {
    return PixStatusNoIntersection;
  }
  if (interpolation & InterpFlagEdgeBlend) {
    WarpEdgeSmoothPass(images.dst, images.dstStep, images.format, placement->corners,
                       ClipBoxOf(images.dstRoi), placement->orientation);
  }
  return PixStatusOk;
}

}  // namespace pix
