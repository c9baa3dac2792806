// A checked and mapped resize, as the drivers hand it to the code of each mode.
#pragma once

#include <cstddef>
#include <cstdint>

#include "imaging/core/data_types.h"
#include "imaging/imaging.h"
#include "imaging/resize/axis.h"
#include "imaging/resize/block.h"
#include "imaging/resize/mapping.h"

namespace pix {

// The fields are the arguments of ResizeDriver, in their order.
struct ResizeRequest {
  const void* src;  // Pixel (0, 0), or for planar images an array of such pointers.
  int srcWidth;
  int srcHeight;
  int srcStep;  // In bytes.
  void* dst;    // Like src.
  int dstStep;  // In bytes.
  int dstX0;
  int dstY0;
  int dstWidth;
  int dstHeight;
  double xInvFactor;
  double yInvFactor;
  double xOffset;
  double yOffset;
  double superArea;
  int mode;
  void* buffer;
  int pixelStride;
  int channels;
  PixDataType dataType;
  int planar;

  Axis Columns() const { return {dstX0, dstWidth, xInvFactor, xOffset, srcWidth}; }
  Axis Rows() const { return {dstY0, dstHeight, yInvFactor, yOffset, srcHeight}; }

  // An interleaved image counts as one plane.
  int PlaneCount() const { return planar ? channels : 1; }
  PixelFormat PlaneFormat() const {
    return planar || channels == 1 ? PixelFormat{} : PixelFormat{pixelStride, channels};
  }

  // Pixel (0, 0) of a source plane.
  template <class T>
  const T* Source(int plane) const {
    return static_cast<const T*>(planar ? static_cast<const void* const*>(src)[plane] : src);
  }

  // The first pixel of the destination rectangle in a plane.
  template <class T>
  T* Destination(int plane) const {
    auto* origin = static_cast<std::uint8_t*>(planar ? static_cast<void* const*>(dst)[plane] : dst);
    T* row = reinterpret_cast<T*>(origin + std::ptrdiff_t{dstY0} * dstStep);
    return row + std::ptrdiff_t{dstX0} * PlaneFormat().pixelStride;
  }

  template <class T>
  int SrcStepIn() const {
    return srcStep / static_cast<int>(sizeof(T));
  }
  template <class T>
  int DstStepIn() const {
    return dstStep / static_cast<int>(sizeof(T));
  }

  // The whole destination rectangle of a plane.
  template <class T>
  Block<T> BlockOf(int plane, const std::int32_t* rowOffsets,
                   const std::int32_t* columnOffsets) const {
    return {Source<T>(plane), Destination<T>(plane),
            SrcStepIn<T>(),   DstStepIn<T>(),
            dstWidth,         dstHeight,
            rowOffsets,       columnOffsets};
  }
};

// The request for a mapping between interleaved images of four 8-bit channels.
inline ResizeRequest MakeRequest(const void* src, PixSize srcSize, int srcStep, void* dst,
                                 int dstStep, const ResizeMapping& mapping, void* buffer) {
  return {.src = src,
          .srcWidth = srcSize.width,
          .srcHeight = srcSize.height,
          .srcStep = srcStep,
          .dst = dst,
          .dstStep = dstStep,
          .dstX0 = mapping.dstX0,
          .dstY0 = mapping.dstY0,
          .dstWidth = mapping.dstWidth,
          .dstHeight = mapping.dstHeight,
          .xInvFactor = mapping.xInvFactor,
          .yInvFactor = mapping.yInvFactor,
          .xOffset = mapping.xOffset,
          .yOffset = mapping.yOffset,
          .superArea = mapping.superArea,
          .mode = mapping.mode,
          .buffer = buffer,
          .pixelStride = 4,
          .channels = 4,
          .dataType = Pix8u,
          .planar = 0};
}

}  // namespace pix
