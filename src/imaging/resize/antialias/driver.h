// Resizes with a filter that widens as the image shrinks, so that every source pixel counts.
#pragma once

#include <cstdint>

#include "imaging/core/builds.h"
#include "imaging/core/data_types.h"
#include "imaging/imaging.h"
#include "imaging/resize/request.h"

namespace pix {

// The bytes of work buffer that a request needs, wherever the buffer starts. It grows with the
// reduction and with the height of the whole source image. Beyond INT_MAX it is only a lower bound.
std::int64_t AntialiasBufferSize(const ResizeRequest& request);

// The buffer must hold AntialiasBufferSize(request) bytes. A size beyond int is a bad factor, and
// an element type without kernels a bad pixel format (PixStatusBadChannels).
template <PixBuild Build>
PixStatus ResizeAntialiased(const ResizeRequest& request);

template <PixBuild Build>
PixStatus AntialiasDriver(const void* src, int srcWidth, int srcHeight, int srcStep, void* dst,
                          int dstStep, int dstX0, int dstY0, int dstWidth, int dstHeight,
                          double xInvFactor, double yInvFactor, double xOffset, double yOffset,
                          int mode, void* buffer, int pixelStride, int channels,
                          PixDataType dataType, int planar) {
  constexpr double kNoSuperArea = 0;
  return ResizeAntialiased<Build>(
      {src,          srcWidth, srcHeight, srcStep,     dst,        dstStep,  dstX0,
       dstY0,        dstWidth, dstHeight, xInvFactor,  yInvFactor, xOffset,  yOffset,
       kNoSuperArea, mode,     buffer,    pixelStride, channels,   dataType, planar});
}

PIX_NAME(ResizeAntialiasDriver, AntialiasDriver<PixBuildSse2>);
PIX_NAME(ResizeAntialiasDriver_Ssse3, AntialiasDriver<PixBuildSsse3>);
PIX_NAME(ResizeAntialiasDriver_Sse41, AntialiasDriver<PixBuildSse41>);
PIX_NAME(ResizeAntialiasDriver_Avx, AntialiasDriver<PixBuildAvx>);

}  // namespace pix
