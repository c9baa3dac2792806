// When a copy or fill is large enough to bypass the cache, and the stores that do so.
//
// Each rule is a pure function of the destination, the length in bytes and the processor's
// identification data. Runs below a rule's threshold never ask the processor.
#pragma once

#include <emmintrin.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "imaging/core/layouts.h"
#include "imaging/core/processor.h"

namespace pix {

using CopyRule = bool(const void* src, const void* dst, std::size_t length, const Processor& cpu);
CopyRule CopyStreams, CopyStreams_Ssse3, CopyStreams_Sse41, CopyStreams_Avx;

using FillRule = bool(const void* dst, std::size_t length, std::size_t elementSize,
                      const Processor& cpu);
FillRule FillStreams, FillStreams_Avx;

// The 16-byte blocks of a destination that non-temporal stores can reach, as byte offsets.
struct AlignedBlocks {
  static constexpr std::size_t kSize = sizeof(__m128i);

  AlignedBlocks(const void* dst, std::size_t length)
      : begin(std::min(BytesToAlign(dst, kSize), length)), end(length - (length - begin) % kSize) {}

  // Stores blockAt(offset) in each. The fence makes them visible to other processors.
  void Stream(std::uint8_t* dst, auto blockAt) const {
    for (std::size_t offset = begin; offset < end; offset += kSize) {
      _mm_stream_si128(reinterpret_cast<__m128i*>(dst + offset), blockAt(offset));
    }
    _mm_sfence();
  }

  std::size_t begin;
  std::size_t end;
};

}  // namespace pix
