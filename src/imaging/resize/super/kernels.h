// The named super-sampling kernels and row helpers of every element type, layout and build.
//
// job.h explains the arguments. The accumulator holds padLeft + srcLength + padRight pixels.
#pragma once

#include <cstdint>

#include "imaging/core/builds.h"
#include "imaging/core/layouts.h"
#include "imaging/resize/super/block_reducers.h"
#include "imaging/resize/super/fractional.h"
#include "imaging/resize/super/integral.h"
#include "imaging/resize/super/job.h"
#include "imaging/resize/super/rows.h"
#include "imaging/resize/super/run_sum.h"

namespace pix {
namespace super {

// The named kernels take a flat argument list, which is packed here into a Job. The accumulator is
// float for every T, as partly covered pixels have weights that are not whole.
template <class T, class Layout, class Grouping>
void Fractional(const T* src, T* dst, int srcStep, int dstStep, int srcLength, int dstWidth,
                int dstHeight, int padTop, int padBottom, int padLeft, int padRight, double xLead,
                double yLead, double xRatio, double yRatio, double areaScale, float* accumulator) {
  // Job is filled by position, so this list must keep the order of its fields. Neighbours such as
  // padBottom and padLeft are both int, and would change places without a compile error.
  const Job<T> job{src,    dst,       srcStep, dstStep,  srcLength, dstWidth, dstHeight,
                   padTop, padBottom, padLeft, padRight, xRatio,    yRatio,   areaScale};
  // The leads travel beside the job and not in it, since the whole-ratio path has no use for them.
  AverageFootprints<Layout, Grouping>(job, xLead, yLead, accumulator);
}

// `pixelStride` stands just before the accumulator, where PathKernels::Run puts it for three
// channels.
template <class T, class Grouping>
void FractionalC3(const T* src, T* dst, int srcStep, int dstStep, int srcLength, int dstWidth,
                  int dstHeight, int padTop, int padBottom, int padLeft, int padRight, double xLead,
                  double yLead, double xRatio, double yRatio, double areaScale, int pixelStride,
                  float* accumulator) {
  // The tag is passed only for its type. The stride is thus chosen once per call and is a
  // compile-time constant in the loops below.
  WithThreeChannelLayout(pixelStride, [&]<class Layout>(Layout) {
    Fractional<T, Layout, Grouping>(src, dst, srcStep, dstStep, srcLength, dstWidth, dstHeight,
                                    padTop, padBottom, padLeft, padRight, xLead, yLead, xRatio,
                                    yRatio, areaScale, accumulator);
  });
}

// Integer sums are exact, so their kernels need no grouping.
template <class T, class Layout, class Grouping = OneByOne>
void Integral(const T* src, T* dst, int srcStep, int dstStep, int srcLength, int dstWidth,
              int dstHeight, int padTop, int padBottom, int padLeft, int padRight, double xRatio,
              double yRatio, double areaScale, BlockEntry<T>* accumulator) {
  // The same positional order applies here as in Fractional.
  const Job<T> job{src,    dst,       srcStep, dstStep,  srcLength, dstWidth, dstHeight,
                   padTop, padBottom, padLeft, padRight, xRatio,    yRatio,   areaScale};
  // For integers the block's area decides whether the accumulator is used at all. With uint16_t
  // the limit is 2147483647 >> 16 = 32767 elements, so a block of 200 by 200 = 40000 is summed
  // straight from the source, while one of 100 by 100 goes through the 32-bit entries.
  AverageBlocks<Layout, Grouping>(job, accumulator);
}

// For integers the default OneByOne serves every build. Float kernels pass a grouping of their
// own, because the order of additions shows in their rounding.
template <class T, class Grouping = OneByOne>
void IntegralC3(const T* src, T* dst, int srcStep, int dstStep, int srcLength, int dstWidth,
                int dstHeight, int padTop, int padBottom, int padLeft, int padRight, double xRatio,
                double yRatio, double areaScale, int pixelStride, BlockEntry<T>* accumulator) {
  WithThreeChannelLayout(pixelStride, [&]<class Layout>(Layout) {
    Integral<T, Layout, Grouping>(src, dst, srcStep, dstStep, srcLength, dstWidth, dstHeight,
                                  padTop, padBottom, padLeft, padRight, xRatio, yRatio, areaScale,
                                  accumulator);
  });
}

// Takes a special reducer where the table has one for this block size, and otherwise the general
// path. The table is a template argument, so each build's kernel is bound to its own table at
// compile time.
template <const BlockTable& Reducers, class Grouping>
void ReduceOrIntegral(const float* src, float* dst, int srcStep, int dstStep, int srcLength,
                      int dstWidth, int dstHeight, int padTop, int padBottom, int padLeft,
                      int padRight, double xRatio, double yRatio, double areaScale,
                      float* accumulator) {
  // Truncation drops a sliver above the whole ratio, as BlockShape does, so both paths see the
  // same block size. The sliver still counts through areaScale.
  const int colsPerPixel = static_cast<int>(xRatio);
  BlockReducer* const reduce = FindBlockReducer(Reducers, colsPerPixel, static_cast<int>(yRatio));
  // A reducer has no arguments for pads, so it can only serve a window that lies wholly inside the
  // image. For 10 destination pixels of 3 columns it is given a length of 30, even if srcLength is
  // 31.
  if (reduce && padTop == 0 && padBottom == 0 && padLeft == 0 && padRight == 0) {
    // A reducer takes its width from the length, so spare columns would lengthen its rows.
    reduce(src, dst, srcStep, dstStep, dstWidth * colsPerPixel, dstHeight, areaScale, accumulator);
  } else {
    // This path covers block sizes without a reducer and windows that repeat an edge.
    Integral<float, C1, Grouping>(src, dst, srcStep, dstStep, srcLength, dstWidth, dstHeight,
                                  padTop, padBottom, padLeft, padRight, xRatio, yRatio, areaScale,
                                  accumulator);
  }
}

// The kernel depends on the build twice, through its table and through its grouping. Deriving both
// from one `Build` keeps them matched.
template <PixBuild Build>
inline constexpr auto& IntegralFloatPlane =
    ReduceOrIntegral<kBlockTable<AcrossFour<Build>>, GroupingC1<Build>>;

// Unlike in the kernels above, `pixelStride` comes last here, after the accumulator. The row is
// cleared before it is summed, so its earlier contents do not matter, and a `rowCount` of 0 leaves
// zeros.
template <class T>
void SumRowsC3(const T* src, int srcStep, int srcLength, int rowCount, BlockEntry<T>* accumulator,
               int pixelStride) {
  WithThreeChannelLayout(pixelStride, [&]<class Layout>(Layout) {
    // T must be spelled out although `src` would give it, because SumRows takes it ahead of
    // Layout.
    SumRows<T, Layout>(src, srcStep, srcLength, rowCount, accumulator);
  });
}

// The accumulator needs room for the pads before the call, as the row grows in place. With padLeft
// 2, three pixels a b c and padRight 1, it becomes a a a b c c.
inline void PadRowC3(void* accumulator, int srcLength, int padLeft, int padRight, int pixelStride) {
  WithThreeChannelLayout(pixelStride, [&]<class Layout>(Layout) {
    PadRow<Layout>(accumulator, srcLength, padLeft, padRight);
  });
}

}  // namespace super

// Every fractional kernel gets a grouping, even for 8-bit elements, since its sums are floats. The
// C3 names give no layout, which FractionalC3 picks from the stride at run time.
PIX_KERNEL_BY(super::GroupingC1, ResizeSuperFractional_8u_C1, super::Fractional, std::uint8_t, C1);
PIX_KERNEL_BY(super::GroupingC3, ResizeSuperFractional_8u_C3, super::FractionalC3, std::uint8_t);
PIX_KERNEL_BY(super::GroupingC4, ResizeSuperFractional_8u_C4, super::Fractional, std::uint8_t, C4);
PIX_KERNEL_BY(super::GroupingC1, ResizeSuperFractional_16u_C1, super::Fractional, std::uint16_t,
              C1);
PIX_KERNEL_BY(super::GroupingC3, ResizeSuperFractional_16u_C3, super::FractionalC3, std::uint16_t);
PIX_KERNEL_BY(super::GroupingC4, ResizeSuperFractional_16u_C4, super::Fractional, std::uint16_t,
              C4);
PIX_KERNEL_BY(super::GroupingC1, ResizeSuperFractional_16s_C1, super::Fractional, std::int16_t, C1);
PIX_KERNEL_BY(super::GroupingC3, ResizeSuperFractional_16s_C3, super::FractionalC3, std::int16_t);
PIX_KERNEL_BY(super::GroupingC4, ResizeSuperFractional_16s_C4, super::Fractional, std::int16_t, C4);
PIX_KERNEL_BY(super::GroupingC1, ResizeSuperFractional_32f_C1, super::Fractional, float, C1);
PIX_KERNEL_BY(super::GroupingC3, ResizeSuperFractional_32f_C3, super::FractionalC3, float);
PIX_KERNEL_BY(super::GroupingC4, ResizeSuperFractional_32f_C4, super::Fractional, float, C4);

// These nine sum whole blocks of integers in 32-bit entries, or in double for blocks too large for
// those.
PIX_KERNEL(ResizeSuperIntegral_8u_C1, super::Integral, std::uint8_t, C1);
PIX_KERNEL(ResizeSuperIntegral_8u_C3, super::IntegralC3, std::uint8_t);
PIX_KERNEL(ResizeSuperIntegral_8u_C4, super::Integral, std::uint8_t, C4);
PIX_KERNEL(ResizeSuperIntegral_16u_C1, super::Integral, std::uint16_t, C1);
PIX_KERNEL(ResizeSuperIntegral_16u_C3, super::IntegralC3, std::uint16_t);
PIX_KERNEL(ResizeSuperIntegral_16u_C4, super::Integral, std::uint16_t, C4);
PIX_KERNEL(ResizeSuperIntegral_16s_C1, super::Integral, std::int16_t, C1);
PIX_KERNEL(ResizeSuperIntegral_16s_C3, super::IntegralC3, std::int16_t);
PIX_KERNEL(ResizeSuperIntegral_16s_C4, super::Integral, std::int16_t, C4);

// The float plane is named build by build, because IntegralFloatPlane takes the build itself and
// not a grouping. The SSE2 name has no suffix.
PIX_NAME(ResizeSuperIntegral_32f_C1, super::IntegralFloatPlane<PixBuildSse2>);
PIX_NAME(ResizeSuperIntegral_32f_C1_Ssse3, super::IntegralFloatPlane<PixBuildSsse3>);
PIX_NAME(ResizeSuperIntegral_32f_C1_Sse41, super::IntegralFloatPlane<PixBuildSse41>);
PIX_NAME(ResizeSuperIntegral_32f_C1_Avx, super::IntegralFloatPlane<PixBuildAvx>);
// At whole ratios, four channels are grouped like three.
PIX_KERNEL_BY(super::GroupingC3, ResizeSuperIntegral_32f_C3, super::IntegralC3, float);
PIX_KERNEL_BY(super::GroupingC3, ResizeSuperIntegral_32f_C4, super::Integral, float, C4);

// These run the vertical pass alone, without pads or means. In 32f_C1 the columns after the last
// sixteen are summed in double: of 20 columns, the first 16 are summed in float and the other 4 in
// double.
PIX_KERNEL(ResizeSuperSumRows_8u_C1, super::SumRows, std::uint8_t, C1);
PIX_KERNEL(ResizeSuperSumRows_8u_C3, super::SumRowsC3, std::uint8_t);
PIX_KERNEL(ResizeSuperSumRows_8u_C4, super::SumRows, std::uint8_t, C4);
PIX_KERNEL(ResizeSuperSumRows_16u_C1, super::SumRows, std::uint16_t, C1);
PIX_KERNEL(ResizeSuperSumRows_16u_C3, super::SumRowsC3, std::uint16_t);
PIX_KERNEL(ResizeSuperSumRows_16u_C4, super::SumRows, std::uint16_t, C4);
PIX_KERNEL(ResizeSuperSumRows_16s_C1, super::SumRows, std::int16_t, C1);
PIX_KERNEL(ResizeSuperSumRows_16s_C3, super::SumRowsC3, std::int16_t);
PIX_KERNEL(ResizeSuperSumRows_16s_C4, super::SumRows, std::int16_t, C4);
PIX_KERNEL(ResizeSuperSumRows_32f_C1, super::SumRows, float, C1);
PIX_KERNEL(ResizeSuperSumRows_32f_C3, super::SumRowsC3, float);
PIX_KERNEL(ResizeSuperSumRows_32f_C4, super::SumRows, float, C4);

// The names carry no element type because PadRow moves 32-bit words, whether they hold integers or
// floats.
PIX_KERNEL(ResizeSuperPadRow_C1, super::PadRow, C1);
PIX_NAME(ResizeSuperPadRow_C3, super::PadRowC3);
PIX_NAME(ResizeSuperPadRow_C4, super::PadRow<C4>);
// A second name for the function above, not another instantiation.
PIX_NAME(ResizeSuperPadRow_16s_C4, ResizeSuperPadRow_C4);

}  // namespace pix
