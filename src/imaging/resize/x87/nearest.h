// The nearest-neighbour kernels of the x87 table.
#pragma once

#include "imaging/core/builds.h"
#include "imaging/resize/nearest/kernels.h"

namespace pix {

// A double that passes through extended precision keeps its bits, except that a signalling NaN
// turns quiet and raises the invalid-operation flag.
struct QuietingCopy {
  static void Elements(const double* src, double* dst, int count) {
    for (int i = 0; i < count; ++i) {
      const volatile long double extended = src[i];  // Or the compiler would skip the detour.
      dst[i] = static_cast<double>(extended);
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
