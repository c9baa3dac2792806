// The imaging library: aligned memory, copying, resizing and rotating.
//
// It needs no operating system and keeps no state, so any thread may call anything at any time.
// Row steps are in bytes. An operation that reports an error has written nothing.
#pragma once

#include <cstdint>

// 0 is success, a positive value a warning, a negative value an error.
using PixStatus = int;
enum : PixStatus {
  PixStatusOk = 0,

  PixStatusEmptyDestination = 1,  // nothing was done
  PixStatusRoiOutside = 29,       // nothing was done
  PixStatusNoIntersection = 30,   // nothing was done
  PixStatusCacheInfoUnsupported = 36,
  PixStatusCacheInfoMissing = 37,
  PixStatusAntialiasIgnored = 46,  // ORed into the status of a resize that was done

  PixStatusNotConvex = -4,
  PixStatusDegenerateQuad = -5,
  PixStatusBadSize = -6,
  PixStatusNullPointer = -8,
  PixStatusBadAxis = -21,
  PixStatusBadInterpolation = -22,
  PixStatusBadFactor = -23,
  PixStatusBadChannels = -53,
  PixStatusSingularTransform = -56,
  PixStatusRoiTooSmall = -57,
};

struct PixSize {
  int width;
  int height;

  friend bool operator==(PixSize, PixSize) = default;
};

struct PixRect {
  int x;
  int y;
  int width;
  int height;

  friend bool operator==(PixRect, PixRect) = default;
};

// An interpolation code is one mode, ORed with flags.
enum : int {
  InterpNearest = 1,
  InterpLinear = 2,
  InterpCubicLagrange = 4,
  InterpCubicBSpline = 5,
  InterpCatmullRom = 6,
  InterpCubicB05C03 = 7,
  InterpSuper = 8,
  InterpLanczos3 = 16,
  InterpModeMask = 0x1FFFFFFF,

  InterpFlagAntialias = 0x20000000,
  InterpFlagEdgeToZero = 0x40000000,
  InterpFlagEdgeBlend = static_cast<int>(0x80000000),
};

// ---- Memory ----

// A block of `size` uninitialised bytes on a 32-byte boundary; null when `size` is not positive or
// memory is exhausted.
void* PixMalloc(int size);

// Either releases a block from PixMalloc. Null is ignored.
void PixAlignedFree(void* block);
void PixFree(void* block);

// Copies between ranges that do not overlap. A copy too large for the cache bypasses it, and is
// visible to other processors all the same when the call returns.
PixStatus PixCopy8u(const std::uint8_t* src, std::uint8_t* dst, int length);

// ---- Resizing ----

// Stores the size of the work buffer that a resize between these regions needs. `channels` is 1, 3
// or 4. A size beyond int gives PixStatusBadSize.
PixStatus PixResizeGetBufferSize(PixRect srcRoi, PixRect dstRoi, int channels, int interpolation,
                                 int* size);

// Resamples a region of an image of four 8-bit channels. Source x lands on destination
// x * xFactor + xShift, and y likewise; only what lands inside `dstRoi` is written. `src` and `dst`
// point at pixel (0, 0), and either step may be negative.
//
// Filters see the pixels around `srcRoi`, and the edge pixels in place of those beyond the image.
// A source smaller than the filter gets a smaller filter. The code may carry one flag; with an edge
// flag, pixels that the region covers in part are mixed in by their coverage. InterpSuper only
// reduces, and gives PixStatusBadFactor when it would average far more than the region's width.
//
// `buffer` is scratch memory of the size reported for the same regions and code, at any alignment.
//
// InterpFlagAntialias widens the filter as the image shrinks, so that every source pixel counts.
//  - It samples half a source pixel further right and down than a resize without it. At factor 1,
//    InterpLinear thus averages each pixel with its right and lower neighbours.
//  - It filters every row of the image. Size the buffer for a source region of the image's FULL
//    HEIGHT, however few rows `srcRoi` has: a buffer that is too small cannot be detected.
//  - A factor so far below the ratio of the regions that the filter outgrows that size gives
//    PixStatusBadFactor.
PixStatus PixResize8uC4(const std::uint8_t* src, PixSize srcSize, int srcStep, PixRect srcRoi,
                        std::uint8_t* dst, int dstStep, PixRect dstRoi, double xFactor,
                        double yFactor, double xShift, double yShift, int interpolation,
                        std::uint8_t* buffer);

// ---- Rotating ----
//
// An image is turned about its pixel (0, 0), counter-clockwise by `angle` degrees, then shifted.

struct PixBounds {
  double minX;
  double minY;
  double maxX;
  double maxY;
};

// Where the corner pixels of `roi` land. They lie width - 1 and height - 1 apart.
PixStatus PixRotateBounds(PixRect roi, PixBounds* bounds, double angle, double xShift,
                          double yShift);

// Writes the first three bytes of each pixel of `dstRoi` that the turned `srcRoi` covers. Quarter
// turns with whole shifts copy pixels and ignore `interpolation`. Otherwise it is InterpNearest,
// InterpLinear, InterpCubicLagrange or InterpCatmullRom; with InterpFlagEdgeBlend, slanted edges
// fade into all four bytes of what the destination held. The images must not overlap.
PixStatus PixRotate8uAC4(const std::uint8_t* src, PixSize srcSize, int srcStep, PixRect srcRoi,
                         std::uint8_t* dst, int dstStep, PixRect dstRoi, double angle,
                         double xShift, double yShift, int interpolation);
