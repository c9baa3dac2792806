// How much scratch memory a resize needs.
#pragma once

#include <optional>

#include "imaging/core/builds.h"
#include "imaging/imaging.h"

namespace pix {

// The bytes for regions of these sizes and a valid code; nothing when they exceed an int.
std::optional<int> ResizeBufferSize(PixSize src, PixSize dst, int channels, int interpolation,
                                    PixBuild build);

PixStatus GetResizeBufferSize(PixRect srcRoi, PixRect dstRoi, int channels, int interpolation,
                              int* size, PixBuild build);

template <PixBuild Build>
PixStatus BufferSizeEntry(PixRect srcRoi, PixRect dstRoi, int channels, int interpolation,
                          int* size) {
  return GetResizeBufferSize(srcRoi, dstRoi, channels, interpolation, size, Build);
}

PIX_NAME(PixResizeGetBufferSize_Sse2, BufferSizeEntry<PixBuildSse2>);
PIX_NAME(PixResizeGetBufferSize_Ssse3, PixResizeGetBufferSize_Sse2);
PIX_NAME(PixResizeGetBufferSize_Sse41, PixResizeGetBufferSize_Sse2);
PIX_NAME(PixResizeGetBufferSize_Avx, BufferSizeEntry<PixBuildAvx>);
inline constexpr auto ResizeBufferSizeDispatchTable =
    MakeDispatchTable(PixResizeGetBufferSize_Sse2, PixResizeGetBufferSize_Ssse3,
                      PixResizeGetBufferSize_Sse41, PixResizeGetBufferSize_Avx);

}  // namespace pix
