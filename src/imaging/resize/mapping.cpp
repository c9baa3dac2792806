/*
 * Validates a resize request and works out which destination pixels it fills. ResizePrepare checks
 * its arguments first, then MapSpan projects the source region onto each axis, clips it and rounds
 * it to pixels. The results stay in double until both axes prove non-empty, and only then is the
 * mapping written, so an error leaves it untouched.
 */
#include "imaging/resize/mapping.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>

namespace pix {
namespace {

// Rounding with these two includes a pixel that is exactly half covered, on either side.
constexpr double kJustBelowHalf = 0.4999999999;
constexpr double kJustAboveHalf = 0.5000000001;

struct Span {
  int start;
  int length;
};

// One axis of the mapped area. It stays in double until it is known to lie inside an int.
struct MappedSpan {
  double lowEdge;
  double highEdge;
  double first;
  double end;

  bool IsEmpty() const { return first >= end; }
};

// Takes source s to s * factor + shift and clips the result to the destination. With edges 2.5 and
// 5.5, the usual rounding gives pixels 2 to 5 (first 2, end 6), while wholePixelsOnly gives 3 to 4
// (first 3, end 5).
MappedSpan MapSpan(Span source, int sourceSize, Span destination, double factor, double shift,
                   bool wholePixelsOnly) {
  // Clamping the length before adding keeps the end inside the image even where start + length
  // would overflow an int.
  const int sourceEnd = source.start + std::min(sourceSize - source.start, source.length);
  const auto destinationEnd = static_cast<double>(
      std::min<std::int64_t>(std::int64_t{destination.start} + destination.length, INT_MAX));
  const double low = std::max<double>(source.start * factor + shift, destination.start);
  const double high = std::min(sourceEnd * factor + shift, destinationEnd);
  if (wholePixelsOnly) return {low, high, FirstWholeBoundary(low), LastWholeBoundary(high)};
  return {low, high, std::trunc(low + kJustBelowHalf), std::trunc(high + kJustAboveHalf)};
}

// The drivers convert the reciprocal, the source pixels per destination pixel, to an int.
bool IsUsableScale(double factor, double shift) {
  // A NaN factor fails the first comparison, and one so small that its reciprocal is infinite
  // fails the third.
  return factor > 0 && std::isfinite(factor) && 1 / factor <= INT_MAX && std::isfinite(shift);
}

// A filter needs a source at least as large as itself, or its border zones would overlap.
int ModeForSource(int mode, PixSize srcSize) {
  const int shorterSide = std::min(srcSize.width, srcSize.height);
  // The order matters: a side of 5 turns Lanczos into cubic, and a side of 3 goes on through the
  // next test to linear.
  if (mode == InterpLanczos3 && shorterSide < 6) mode = InterpCubicLagrange;
  if (mode >= InterpCubicLagrange && mode <= InterpCubicB05C03 && shorterSide < 4) {
    mode = InterpLinear;
  }
  return mode;
}

}  // namespace

// An edge at 3.00000000005 still yields 3 here, where a plain ceil would give 4 and lose a pixel.
double FirstWholeBoundary(double edge) { return std::ceil(edge - kEdgeTolerance); }
double LastWholeBoundary(double edge) { return std::floor(edge + kEdgeTolerance); }

bool IsValidResizeCode(int interpolation) {
  constexpr int kModes[] = {InterpNearest,      InterpLinear,     InterpCubicLagrange,
                            InterpCubicBSpline, InterpCatmullRom, InterpCubicB05C03,
                            InterpSuper,        InterpLanczos3};
  // std::popcount takes only unsigned types. Two flags count as 2 and are refused.
  const auto flags = static_cast<std::uint32_t>(interpolation & ~InterpModeMask);
  return std::ranges::count(kModes, interpolation & InterpModeMask) == 1 &&
         std::popcount(flags) <= 1;
}

PixStatus ResizePrepare(const void* src, PixSize srcSize, PixRect srcRoi, const void* dst,
                        PixRect dstRoi, double xFactor, double yFactor, double xShift,
                        double yShift, int interpolation, const void* buffer,
                        ResizeMapping* mapping) {
  const int mode = interpolation & InterpModeMask;
  if (!src || !dst || !buffer) return PixStatusNullPointer;
  if (srcSize.width <= 0 || srcSize.height <= 0) return PixStatusBadSize;
  if (!IsValidRegion(srcRoi) || !IsValidRegion(dstRoi)) return PixStatusBadSize;
  if (!IsUsableScale(xFactor, xShift) || !IsUsableScale(yFactor, yShift)) return PixStatusBadFactor;
  if (!IsValidResizeCode(interpolation)) return PixStatusBadInterpolation;
  if (mode == InterpSuper && (xFactor > 1 || yFactor > 1)) return PixStatusBadFactor;
  // Only the start must lie inside the image; MapSpan trims a region that runs past the far side.
  if (srcRoi.x >= srcSize.width || srcRoi.y >= srcSize.height) return PixStatusRoiOutside;

  const bool hasEdgePass = interpolation & (InterpFlagEdgeBlend | InterpFlagEdgeToZero);
  const MappedSpan x = MapSpan({srcRoi.x, srcRoi.width}, srcSize.width, {dstRoi.x, dstRoi.width},
                               xFactor, xShift, hasEdgePass);
  const MappedSpan y = MapSpan({srcRoi.y, srcRoi.height}, srcSize.height, {dstRoi.y, dstRoi.height},
                               yFactor, yShift, hasEdgePass);
  // This must precede the casts below: a large shift can put an edge far outside an int, but a
  // non-empty span is bounded by the destination region.
  if (x.IsEmpty() || y.IsEmpty()) return PixStatusEmptyDestination;

  *mapping = {
      .dstX0 = static_cast<int>(x.first),
      .dstY0 = static_cast<int>(y.first),
      .dstWidth = static_cast<int>(x.end - x.first),
      .dstHeight = static_cast<int>(y.end - y.first),
      .xInvFactor = 1 / xFactor,
      .yInvFactor = 1 / yFactor,
      .xOffset = 0 - xShift / xFactor,
      .yOffset = 0 - yShift / yFactor,
      .superArea = mode == InterpSuper ? xFactor * yFactor : 0,
      .edgeLeft = x.lowEdge,
      .edgeRight = x.highEdge,
      .edgeTop = y.lowEdge,
      .edgeBottom = y.highEdge,
      .mode = ModeForSource(mode, srcSize),
      .edgeBlend = static_cast<std::uint32_t>(interpolation & InterpFlagEdgeBlend),
      .edgeToZero = static_cast<std::uint32_t>(interpolation & InterpFlagEdgeToZero),
      .antialias = static_cast<std::uint32_t>(interpolation & InterpFlagAntialias),
  };
  return PixStatusOk;
}

}  // namespace pix
