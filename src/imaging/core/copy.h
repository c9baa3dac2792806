// The copy and move kernels. They check nothing, and return the destination.
#pragma once

#include <cstddef>
#include <cstring>

#include "imaging/core/builds.h"
#include "imaging/core/streaming.h"

namespace pix {

void* CopyThroughCache(const void* src, void* dst, std::size_t length);
void* CopyPastCache(const void* src, void* dst, std::size_t length);

// The ranges must not overlap.
template <CopyRule& Streams>
void* CopyByRule(const void* src, void* dst, std::size_t length) {
  return Streams(src, dst, length, ThisProcessor()) ? CopyPastCache(src, dst, length)
                                                    : CopyThroughCache(src, dst, length);
}

PIX_NAME(CopyBytes, CopyByRule<CopyStreams>);
PIX_NAME(CopyBytes_Ssse3, CopyByRule<CopyStreams_Ssse3>);
PIX_NAME(CopyBytes_Sse41, CopyByRule<CopyStreams_Sse41>);
PIX_NAME(CopyBytesForInt32_Ssse3, CopyBytes_Sse41);
PIX_NAME(CopyBytes_Avx, CopyThroughCache);
PIX_NAME(CopyBytesStreaming_Avx, CopyByRule<CopyStreams_Avx>);  // CopyBytes_Avx up to 1 MiB
PIX_NAME(CopyBytes_X87, CopyThroughCache);

// The ranges may overlap in either direction.
inline void* MoveBytes(const void* src, void* dst, std::size_t length) {
  return std::memmove(dst, src, length);
}
PIX_TWINS(MoveBytes);

}  // namespace pix
