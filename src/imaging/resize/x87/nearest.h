// The nearest-neighbour kernels of the x87 table.
#pragma once

#include <cstdint>
#include <cstring>

#include "imaging/core/builds.h"
#include "imaging/resize/nearest/kernels.h"

namespace pix {

// A double that passes through an x87 register keeps its bits, except that a signalling NaN turns
// quiet.
struct QuietingCopy {
  static void Elements(const double* src, double* dst, int count) {
    constexpr std::uint64_t kSign = 1ULL << 63;
    constexpr std::uint64_t kInfinity = 0x7FFULL << 52;
    constexpr std::uint64_t kQuiet = 1ULL << 51;
    for (int i = 0; i < count; ++i) {
      std::uint64_t bits;
      std::memcpy(&bits, src + i, sizeof bits);
      if ((bits & ~kSign) > kInfinity) bits |= kQuiet;
      std::memcpy(dst + i, &bits, sizeof bits);
    }
  }
};

PIX_NAME(ResizeNearest_8u_C1_X87, ResizeNearest_8u_C1);
PIX_NAME(ResizeNearest_8u_C3_X87, ResizeNearest_8u_C3);
PIX_NAME(ResizeNearest_8u_C4_X87, ResizeNearest_8u_C4);
PIX_NAME(ResizeNearest_16u_C1_X87, ResizeNearest_16u_C1);
PIX_NAME(ResizeNearest_16u_C3_X87, ResizeNearest_16u_C3);
PIX_NAME(ResizeNearest_16u_C4_X87, ResizeNearest_16u_C4);
PIX_NAME(ResizeNearest_32f_C1_X87, ResizeNearest_32f_C1);
PIX_NAME(ResizeNearest_32f_C3_X87, ResizeNearest_32f_C3);
PIX_NAME(ResizeNearest_32f_C4_X87, ResizeNearest_32f_C4);
PIX_NAME(ResizeNearest_64f_C1_X87, GatherPixels<double, C1, QuietingCopy>);
PIX_NAME(ResizeNearest_64f_C3_X87, GatherPixels<double, C3, QuietingCopy>);
PIX_NAME(ResizeNearest_64f_C4_X87, GatherPixels<double, C4, QuietingCopy>);

}  // namespace pix
