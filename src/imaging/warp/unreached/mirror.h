// Mirrors an 8-bit AC4 image. It has a dispatch table, but no public entry reads it.
#pragma once

#include <cstdint>

#include "imaging/core/builds.h"
#include "imaging/imaging.h"

namespace pix {

enum : int {
  kMirrorAboutHorizontal = 0,  // reverses the rows
  kMirrorAboutVertical = 1,    // reverses each row
  kMirrorAboutBoth = 2,
};

// The destination keeps its fourth bytes, and must not overlap the source. A direction that is
// reversed must be at least two pixels long.
PixStatus PixMirror8uAC4_Sse2(const std::uint8_t* src, int srcStep, std::uint8_t* dst, int dstStep,
                              int width, int height, int axis);
PIX_NAME(PixMirror8uAC4_Ssse3, PixMirror8uAC4_Sse2);
PIX_NAME(PixMirror8uAC4_Sse41, PixMirror8uAC4_Sse2);
PIX_NAME(PixMirror8uAC4_Avx, PixMirror8uAC4_Sse2);
inline constexpr auto MirrorDispatchTable = MakeDispatchTable(
    PixMirror8uAC4_Sse2, PixMirror8uAC4_Ssse3, PixMirror8uAC4_Sse41, PixMirror8uAC4_Avx);

// Reverses the pixels of each row and, unless `flipRows` is 0, the rows too.
void MirrorReversePixels_8u_AC4(const std::uint8_t* src, int srcStep, std::uint8_t* dst,
                                int dstStep, int width, int height, int flipRows);
PIX_TWINS(MirrorReversePixels_8u_AC4);

// Copy the first three elements of `count` pixels.
void MirrorCopyPixels_8u_AC4(const std::uint8_t* src, std::uint8_t* dst, int count);
void MirrorCopyPixels_16u_AC4(const std::uint16_t* src, std::uint16_t* dst, int count);
PIX_TWINS(MirrorCopyPixels_8u_AC4);
PIX_TWINS(MirrorCopyPixels_16u_AC4);

void MirrorSwapBytes(std::uint8_t* first, std::uint8_t* second, int count);
PIX_TWINS(MirrorSwapBytes);

}  // namespace pix
