// The main driver: fills a mapped rectangle in any mode, element type and layout.
#pragma once

#include "imaging/core/builds.h"
#include "imaging/core/data_types.h"
#include "imaging/imaging.h"
#include "imaging/resize/request.h"

namespace pix {

// Checks nothing: the request must come from a successful ResizePrepare.
PixStatus ResizeInMode(const ResizeRequest& request, PixBuild build);

template <PixBuild Build>
PixStatus MainDriver(const void* src, int srcWidth, int srcHeight, int srcStep, void* dst,
                     int dstStep, int dstX0, int dstY0, int dstWidth, int dstHeight,
                     double xInvFactor, double yInvFactor, double xOffset, double yOffset,
                     double superArea, int mode, void* buffer, int pixelStride, int channels,
                     PixDataType dataType, int planar) {
  return ResizeInMode({src,       srcWidth, srcHeight, srcStep,     dst,        dstStep,  dstX0,
                       dstY0,     dstWidth, dstHeight, xInvFactor,  yInvFactor, xOffset,  yOffset,
                       superArea, mode,     buffer,    pixelStride, channels,   dataType, planar},
                      Build);
}

PIX_NAME(ResizeDriver, MainDriver<PixBuildSse2>);
PIX_NAME(ResizeDriver_Ssse3, MainDriver<PixBuildSsse3>);
PIX_NAME(ResizeDriver_Sse41, MainDriver<PixBuildSse41>);
PIX_NAME(ResizeDriver_Avx, MainDriver<PixBuildAvx>);

}  // namespace pix
