// The linear passes and interior kernels of each element type and build.
#pragma once

#include <cstdint>
#include <type_traits>

#include "imaging/core/builds.h"
#include "imaging/core/layouts.h"
#include "imaging/core/rounding.h"
#include "imaging/resize/interior.h"
#include "imaging/resize/kernel_table.h"
#include "imaging/resize/linear/blends.h"
#include "imaging/resize/linear/passes.h"
#include "imaging/resize/linear/passes_sse2.h"

namespace pix {

// Rows of 16-bit and float images stay in float until the column blend converts them to the
// element type. Bytes are rounded in both passes instead: 10 and 20 with weight 4096 give (10 *
// 12288 + 20 * 4096 + 128) >> 8 = 800, which is 12.5 * 64, and blending 800 with 800 in the column
// pass gives (800 * 16384 + 524288) >> 20 = 13.
template <class T>
using FloatRowBlend = DifferenceBlend<T, float>;

// The SSE4.1 and AVX builds truncate unsigned 16-bit results where the others round them.
template <PixBuild Build>
using ColumnBlend16u =
    DifferenceBlend<float, std::uint16_t,
                    std::conditional_t<(Build >= PixBuildSse41), TowardZero, BiasInFloat>>;
using ColumnBlend16s = DifferenceBlend<float, std::int16_t, BiasInFloat>;

// The AVX build has a formula of its own for float rows, but not for AC4 ones.
using ColumnBlend32fAC4 = DifferenceBlend<float, float>;
template <PixBuild Build>
using ColumnBlend32f =
    std::conditional_t<Build == PixBuildAvx, TwoWeightBlend<float>, ColumnBlend32fAC4>;

PIX_KERNEL(ResizeLinearRowPass_8u_C1, LinearRowPass, C1, RowBlend8u);
// The C3 passes take the pixel stride as an argument, because they serve both packed three-channel
// pixels and AC4 ones. The C1 and C4 passes have it fixed by their layout.
PIX_KERNEL(ResizeLinearRowPass_8u_C3, LinearRowPassC3, RowBlend8u);
PIX_NAME(ResizeLinearRowPass_8u_C4, LinearRowPass8uC4Sse2);
PIX_TWINS(ResizeLinearRowPass_8u_C4);
PIX_KERNEL(ResizeLinearRowPass_16u_C1, LinearRowPass, C1, FloatRowBlend<std::uint16_t>);
PIX_KERNEL(ResizeLinearRowPass_16u_C3, LinearRowPassC3, FloatRowBlend<std::uint16_t>);
PIX_KERNEL(ResizeLinearRowPass_16u_C4, LinearRowPass, C4, FloatRowBlend<std::uint16_t>);
PIX_KERNEL(ResizeLinearRowPass_16s_C1, LinearRowPass, C1, FloatRowBlend<std::int16_t>);
PIX_KERNEL(ResizeLinearRowPass_16s_C3, LinearRowPassC3, FloatRowBlend<std::int16_t>);
PIX_KERNEL(ResizeLinearRowPass_16s_C4, LinearRowPass, C4, FloatRowBlend<std::int16_t>);
PIX_KERNEL(ResizeLinearRowPass_32f_C1, LinearRowPass, C1, FloatRowBlend<float>);
PIX_KERNEL(ResizeLinearRowPass_32f_C3, LinearRowPassC3, FloatRowBlend<float>);
PIX_KERNEL(ResizeLinearRowPass_32f_C4, LinearRowPass, C4, FloatRowBlend<float>);

PIX_NAME(ResizeLinearColumnPass_8u, LinearColumnPass8uSse2);
PIX_TWINS(ResizeLinearColumnPass_8u);
// AC4 keeps the portable pass: it has to step over the fourth element of each destination pixel,
// while the SSE2 pass writes 16 bytes in a row.
PIX_KERNEL(ResizeLinearColumnPass_8u_AC4, LinearColumnPass, AC4, ColumnBlend8u);
PIX_KERNEL_BY(ColumnBlend16u, ResizeLinearColumnPass_16u, LinearColumnPass, C1);
PIX_KERNEL_BY(ColumnBlend16u, ResizeLinearColumnPass_16u_AC4, LinearColumnPass, AC4);
PIX_KERNEL(ResizeLinearColumnPass_16s, LinearColumnPass, C1, ColumnBlend16s);
PIX_KERNEL(ResizeLinearColumnPass_16s_AC4, LinearColumnPass, AC4, ColumnBlend16s);
PIX_KERNEL_BY(ColumnBlend32f, ResizeLinearColumnPass_32f, LinearColumnPass, C1);
PIX_KERNEL(ResizeLinearColumnPass_32f_AC4, LinearColumnPass, AC4, ColumnBlend32fAC4);

// The two members hide those of the base by name, so an interior gets the SSE2 passes only when it
// is given this type and not the base. The C1 and C3 row passes and the AC4 column pass remain the
// portable ones.
struct LinearPasses8u : LinearPasses<RowBlend8u, ColumnBlend8u> {
  static constexpr auto& kRowC4 = ResizeLinearRowPass_8u_C4;
  static constexpr auto& kColumn = ResizeLinearColumnPass_8u;
};
// Only the column blend varies with the build; the row pass is the same in all of them.
template <PixBuild Build>
using LinearPasses16u = LinearPasses<FloatRowBlend<std::uint16_t>, ColumnBlend16u<Build>>;
using LinearPasses16s = LinearPasses<FloatRowBlend<std::int16_t>, ColumnBlend16s>;
// The third argument keeps AC4 columns on the difference form even in the AVX build, where the
// other layouts use two weights. Without it the AC4 blend would default to the ordinary column
// blend.
template <PixBuild Build>
using LinearPasses32f =
    LinearPasses<FloatRowBlend<float>, ColumnBlend32f<Build>, ColumnBlend32fAC4>;

PIX_KERNEL(ResizeLinearInterior_8u_C1, TwoTapInterior, Serves::kC1, LinearPasses8u);
// Four-channel images have an interior of their own; the other layouts take the common one.
inline void LinearInterior8uC3C4(const std::uint8_t* src, std::uint8_t* dst, int srcStep,
                                 int dstStep, int width, int height, const std::int32_t* rowOffsets,
                                 const std::int32_t* columnOffsets, const std::uint16_t* rowWeights,
                                 const Q14Pair* columnWeights, std::int16_t* buffer0,
                                 std::int16_t* buffer1, int pixelStride, int channels) {
  // Both values are tested because AC4 pixels also have a stride of 4 but only 3 channels. The
  // four-channel kernel would overwrite their fourth element.
  if (channels == C4::kChannels && pixelStride == C4::kStride) {
    LinearInterior8uC4Sse2({src, dst, srcStep, dstStep, width, height, rowOffsets, columnOffsets},
                           rowWeights, columnWeights, {buffer0, buffer1});
  } else {
    TwoTapInterior<Serves::kC3C4, LinearPasses8u>(
        src, dst, srcStep, dstStep, width, height, rowOffsets, columnOffsets, rowWeights,
        columnWeights, buffer0, buffer1, pixelStride, channels);
  }
}
PIX_NAME(ResizeLinearInterior_8u_C3C4, LinearInterior8uC3C4);
PIX_TWINS(ResizeLinearInterior_8u_C3C4);
PIX_KERNEL_BY(LinearPasses16u, ResizeLinearInterior_16u_C1, TwoTapInterior, Serves::kC1);
PIX_KERNEL_BY(LinearPasses16u, ResizeLinearInterior_16u_C3C4, TwoTapInterior, Serves::kC3C4);
PIX_KERNEL(ResizeLinearInterior_16s_C1, TwoTapInterior, Serves::kC1, LinearPasses16s);
PIX_KERNEL(ResizeLinearInterior_16s_C3C4, TwoTapInterior, Serves::kC3C4, LinearPasses16s);
PIX_KERNEL_BY(LinearPasses32f, ResizeLinearInterior_32f_C1, TwoTapInterior, Serves::kC1);
PIX_KERNEL_BY(LinearPasses32f, ResizeLinearInterior_32f_C3C4, TwoTapInterior, Serves::kC3C4);

// Fills only the two linear entries of the table and leaves the rest as they are. Each entry is
// set by position, in the order 8u, 16u, 32f, 16s, with float ahead of signed 16-bit.
template <PixBuild Build>
constexpr void AddLinearKernels(KernelTable& table) {
  table.linearC3C4 = {PIX_TWIN(Build, ResizeLinearInterior_8u_C3C4),
                      PIX_TWIN(Build, ResizeLinearInterior_16u_C3C4),
                      PIX_TWIN(Build, ResizeLinearInterior_32f_C3C4),
                      PIX_TWIN(Build, ResizeLinearInterior_16s_C3C4)};
  table.linearC1 = {
      PIX_TWIN(Build, ResizeLinearInterior_8u_C1), PIX_TWIN(Build, ResizeLinearInterior_16u_C1),
      PIX_TWIN(Build, ResizeLinearInterior_32f_C1), PIX_TWIN(Build, ResizeLinearInterior_16s_C1)};
}

}  // namespace pix
