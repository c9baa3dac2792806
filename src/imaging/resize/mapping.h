// Checks the arguments of a resize and maps its source region to a destination rectangle.
#pragma once

#include <cstdint>

#include "imaging/core/builds.h"
#include "imaging/core/region.h"
#include "imaging/imaging.h"

namespace pix {

struct ResizeMapping {
  // The rectangle to fill. It is not empty and lies inside the destination region.
  int dstX0;
  int dstY0;
  int dstWidth;
  int dstHeight;

  // Destination x maps back to source x * xInvFactor + xOffset, and y likewise.
  double xInvFactor;
  double yInvFactor;
  double xOffset;
  double yOffset;
  double superArea;  // xFactor * yFactor for InterpSuper, else 0

  // The mapped area before it was rounded to the rectangle.
  double edgeLeft;
  double edgeRight;
  double edgeTop;
  double edgeBottom;

  int mode;  // one that the source is large enough for

  // The bits of the interpolation code; at most one is set.
  std::uint32_t edgeBlend;
  std::uint32_t edgeToZero;
  std::uint32_t antialias;
};

// Fills `mapping` when it returns PixStatusOk. Reads no pixel.
PixStatus ResizePrepare(const void* src, PixSize srcSize, PixRect srcRoi, const void* dst,
                        PixRect dstRoi, double xFactor, double yFactor, double xShift,
                        double yShift, int interpolation, const void* buffer,
                        ResizeMapping* mapping);
PIX_TWINS(ResizePrepare);

// A known mode with at most one flag.
bool IsValidResizeCode(int interpolation);

// Nearest neighbour and super-sampling have no filter to widen, so they ignore the flag.
constexpr bool CanAntialias(int mode) { return mode != InterpNearest && mode != InterpSuper; }

// How many source pixels the filter of any other mode reaches to either side.
constexpr int FilterRadius(int mode) {
  if (mode == InterpLinear) return 1;
  return mode == InterpLanczos3 ? 3 : 2;
}

// An edge that misses a pixel boundary by no more than this counts as lying on it.
inline constexpr double kEdgeTolerance = 1e-10;

// The boundaries of the fully covered pixels between two edges.
double FirstWholeBoundary(double edge);
double LastWholeBoundary(double edge);

}  // namespace pix
