/*
 * Works out how many bytes of scratch memory a resize needs, as a sum of formulas for the tables
 * and row buffers of its mode. The exported function picks an entry by build from the dispatch
 * table, and that entry leads to GetResizeBufferSize, which checks the arguments. ResizeBufferSize
 * then adds slack for alignment to the mode's bytes and gives nothing when the total exceeds an
 * int.
 */
#include "imaging/resize/buffer_size.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "imaging/resize/mapping.h"

namespace pix {
namespace {

// Sizes are counted in double: it is exact far beyond an int, and no product can wrap. The spare
// entries in each formula pay for the gaps that align the arrays.
double RoundUp(double count, double multiple) { return std::ceil(count / multiple) * multiple; }

// One 4-byte offset per column and per row. A 100 x 50 destination takes 4 * (112 + 64) = 704
// bytes.
double OffsetTableBytes(double width, double height) {
  return 4 * (RoundUp(width, 16) + RoundUp(height, 16));
}

// One weight per column and row, and two rows of floats for each channel. At 100 x 50 with 3
// channels that is 4 * (128 + 64 + 3 * 320) = 4608 bytes.
double LinearBytes(double width, double height, int channels) {
  const double weights = RoundUp(width, 64) + RoundUp(height, 64);
  const double rowBuffers = channels * RoundUp(2 * width + 64, 64);
  return 4 * (weights + rowBuffers);
}

double CubicBytes(double width, double height, int channels) {
  const double fractions = RoundUp(width, 32) + RoundUp(height, 32);
  const double weights = RoundUp(4 * width + 96, 32) + RoundUp(4 * height + 96, 32);
  const double rowBuffers = channels * RoundUp(4 * width + 192, 64);
  return 4 * (fractions + weights + rowBuffers);
}

double LanczosBytes(double width, double height, int channels) {
  const double fractions = RoundUp(width, 32) + RoundUp(height, 32);
  const double weights = RoundUp(6 * width + 160, 32) + RoundUp(6 * height + 160, 32);
  const double rowBuffers = channels * RoundUp(6 * width + 160, 32);
  return 4 * (fractions + weights + rowBuffers);
}

// The indices and weights of one axis, whose filter widens with the reduction.
double AntialiasTableBytes(double srcLength, double dstLength, int mode) {
  // The ratio is held at 1 or more, so an enlargement keeps the filter's own radius. Reducing 300
  // pixels to 100 stretches a radius of 2 to 6, which reserves 14 taps for each destination
  // position.
  const double radius = std::ceil(FilterRadius(mode) * std::max(srcLength / dstLength, 1.0));
  return 8 * RoundUp((2 * radius + 2) * dstLength, 16);
}

double AntialiasBytes(PixSize src, PixSize dst, int channels, int mode) {
  // Widened before the multiplication, which could overflow as an int.
  const double rowLength = static_cast<double>(dst.width) * channels;
  // As wide as the destination but as tall as the source, so a tall source costs memory even when
  // the result is small.
  const double intermediateImage = 8 * RoundUp(rowLength * src.height, 16);
  const double accumulator = 4 * RoundUp(rowLength, 16);
  return intermediateImage + accumulator + AntialiasTableBytes(src.width, dst.width, mode) +
         AntialiasTableBytes(src.height, dst.height, mode);
}

double ModeBytes(PixSize src, PixSize dst, int channels, int interpolation) {
  const int mode = interpolation & InterpModeMask;
  // When the mode cannot antialias, the flag has no effect here and the size is that of the plain
  // resize.
  if ((interpolation & InterpFlagAntialias) && CanAntialias(mode)) {
    return AntialiasBytes(src, dst, channels, mode);
  }
  const double tables = OffsetTableBytes(dst.width, dst.height);
  switch (mode) {
    // The only plain mode whose size depends on the source width, and the only one without offset
    // tables.
    case InterpSuper:
      return 8 * channels * RoundUp(src.width, 16);
    case InterpNearest:
      return tables;
    case InterpLinear:
      return tables + LinearBytes(dst.width, dst.height, channels);
    case InterpLanczos3:
      return tables + LanczosBytes(dst.width, dst.height, channels);
    default:
      return tables + CubicBytes(dst.width, dst.height, channels);
  }
}

}  // namespace

std::optional<int> ResizeBufferSize(PixSize src, PixSize dst, int channels, int interpolation,
                                    PixBuild build) {
  // Lets the start of the arrays move up to an aligned address wherever the caller's buffer
  // begins.
  const int startAlignment = build == PixBuildAvx ? 32 : 16;
  const double bytes = ModeBytes(src, dst, channels, interpolation) + startAlignment;
  // Must come before the cast, because converting a double that an int cannot hold is undefined.
  if (bytes > INT_MAX) return std::nullopt;
  return static_cast<int>(bytes);
}

PixStatus GetResizeBufferSize(PixRect srcRoi, PixRect dstRoi, int channels, int interpolation,
                              int* size, PixBuild build) {
  // The first check that fails decides the status, and `*size` is left untouched on every error.
  if (!size) return PixStatusNullPointer;
  if (!IsValidRegion(srcRoi) || !IsValidRegion(dstRoi)) return PixStatusBadSize;
  if (channels != 1 && channels != 3 && channels != 4) return PixStatusBadChannels;
  if (!IsValidResizeCode(interpolation)) return PixStatusBadInterpolation;

  const std::optional<int> bytes = ResizeBufferSize(
      {srcRoi.width, srcRoi.height}, {dstRoi.width, dstRoi.height}, channels, interpolation, build);
  if (!bytes) return PixStatusBadSize;
  *size = *bytes;
  // A warning rather than an error: `*size` already holds the size for a resize without
  // antialiasing.
  const bool flagIgnored =
      (interpolation & InterpFlagAntialias) && !CanAntialias(interpolation & InterpModeMask);
  return flagIgnored ? PixStatusAntialiasIgnored : PixStatusOk;
}

}  // namespace pix

PixStatus PixResizeGetBufferSize(PixRect srcRoi, PixRect dstRoi, int channels, int interpolation,
                                 int* size) {
  return pix::ResizeBufferSizeDispatchTable[pix::PixBuildIndex](srcRoi, dstRoi, channels,
                                                                interpolation, size);
}
