// The names of the antialias kernels and their steps, for each element type, layout and build.
#pragma once

#include <cstdint>

#include "imaging/core/builds.h"
#include "imaging/resize/antialias/frame.h"

// Names a pass over consecutive taps, which every build has but the SSE2 one.
#define PIX_INTERIOR_PASS(name, Template, ...)   \
  PIX_NAME(name##_Ssse3, Template<__VA_ARGS__>); \
  PIX_NAME(name##_Sse41, name##_Ssse3);          \
  PIX_NAME(name##_Avx, name##_Ssse3)

namespace pix::antialias {

// The arguments stop at the layout. The remaining template parameter, Math, comes from the first
// macro argument.
PIX_KERNEL_BY(Math8uC1, ResizeAntialiasKernel_8u_C1, Kernel, std::uint8_t, C1);
// No layout is named here because KernelC3 picks C3 or AC4 at run time. Its callers therefore pass
// one more argument, elementsPerPixel, between srcRows and xTaps.
PIX_KERNEL_BY(MathIntegerC3C4, ResizeAntialiasKernel_8u_C3, KernelC3, std::uint8_t);
// Of all these kernels, only this one can reach RunPlain8uC4WithSse2, and only where its Math has
// the plain form.
PIX_KERNEL_BY(MathIntegerC3C4, ResizeAntialiasKernel_8u_C4, Kernel, std::uint8_t, C4);
PIX_KERNEL_BY(Math16BitC1, ResizeAntialiasKernel_16u_C1, Kernel, std::uint16_t, C1);
PIX_KERNEL_BY(MathIntegerC3C4, ResizeAntialiasKernel_16u_C3, KernelC3, std::uint16_t);
PIX_KERNEL_BY(MathIntegerC3C4, ResizeAntialiasKernel_16u_C4, Kernel, std::uint16_t, C4);
// Signed and unsigned 16-bit kernels share their Math, so the element type alone tells them apart.
PIX_KERNEL_BY(Math16BitC1, ResizeAntialiasKernel_16s_C1, Kernel, std::int16_t, C1);
PIX_KERNEL_BY(MathIntegerC3C4, ResizeAntialiasKernel_16s_C3, KernelC3, std::int16_t);
PIX_KERNEL_BY(MathIntegerC3C4, ResizeAntialiasKernel_16s_C4, Kernel, std::int16_t, C4);
PIX_KERNEL_BY(Math32fC1, ResizeAntialiasKernel_32f_C1, Kernel, float, C1);
PIX_KERNEL_BY(Math32fC3C4, ResizeAntialiasKernel_32f_C3, KernelC3, float);
PIX_KERNEL_BY(Math32fC3C4, ResizeAntialiasKernel_32f_C4, Kernel, float, C4);
PIX_KERNEL_BY(Math64fC1, ResizeAntialiasKernel_64f_C1, Kernel, double, C1);
// Unlike the 32f kernels, the 64f ones have separate Math for three and four channels.
PIX_KERNEL_BY(Math64fC3, ResizeAntialiasKernel_64f_C3, KernelC3, double);
PIX_KERNEL_BY(Math64fC4, ResizeAntialiasKernel_64f_C4, Kernel, double, C4);

// StoreRow takes a Form instead of a Math, because the form alone decides between BiasInDouble and
// TiesToEven.
PIX_KERNEL_BY(kFormOf, ResizeAntialiasStoreRow_8u_C1, StoreRow, std::uint8_t, C1);
PIX_KERNEL_BY(kFormOf, ResizeAntialiasStoreRow_8u_C3, StoreRowC3, std::uint8_t);
PIX_KERNEL_BY(kFormOf, ResizeAntialiasStoreRow_8u_C4, StoreRow, std::uint8_t, C4);
PIX_KERNEL_BY(kFormOf, ResizeAntialiasStoreRow_16u_C1, StoreRow, std::uint16_t, C1);
PIX_KERNEL_BY(kFormOf, ResizeAntialiasStoreRow_16u_C3, StoreRowC3, std::uint16_t);
PIX_KERNEL_BY(kFormOf, ResizeAntialiasStoreRow_16u_C4, StoreRow, std::uint16_t, C4);
PIX_KERNEL_BY(kFormOf, ResizeAntialiasStoreRow_16s_C1, StoreRow, std::int16_t, C1);
PIX_KERNEL_BY(kFormOf, ResizeAntialiasStoreRow_16s_C3, StoreRowC3, std::int16_t);
PIX_KERNEL_BY(kFormOf, ResizeAntialiasStoreRow_16s_C4, StoreRow, std::int16_t, C4);

// Floating-point elements are stored as they are, so the builds have nothing to differ in.
PIX_KERNEL(ResizeAntialiasStoreRow_32f_C1, StoreRow, float, C1, Form::kPlain);
// The form is spelled out because the template has no default for it. The call still does more
// than copy: it zeroes the accumulator channels it reads.
PIX_KERNEL(ResizeAntialiasStoreRow_32f_C3, StoreRowC3, float, Form::kPlain);
PIX_KERNEL(ResizeAntialiasStoreRow_32f_C4, StoreRow, float, C4, Form::kPlain);
PIX_KERNEL(ResizeAntialiasStoreRow_64f_C1, StoreRow, double, C1, Form::kPlain);
PIX_KERNEL(ResizeAntialiasStoreRow_64f_C3, StoreRowC3, double, Form::kPlain);
PIX_KERNEL(ResizeAntialiasStoreRow_64f_C4, StoreRow, double, C4, Form::kPlain);

// A row pass has no Math parameter, so one instantiation serves all three names. Callers must keep
// border columns away from it, as it reads only the first index of each column.
PIX_INTERIOR_PASS(ResizeAntialiasRowPass_8u_C1, RowPass, std::uint8_t, C1);
// With 4 elements per pixel this filters the fourth one into the intermediate image too; the store
// and column passes then skip it.
PIX_INTERIOR_PASS(ResizeAntialiasRowPass_8u_C3, RowPassC3, std::uint8_t);
PIX_INTERIOR_PASS(ResizeAntialiasRowPass_8u_C4, RowPass, std::uint8_t, C4);
PIX_INTERIOR_PASS(ResizeAntialiasRowPass_16u_C1, RowPass, std::uint16_t, C1);
PIX_INTERIOR_PASS(ResizeAntialiasRowPass_16u_C3, RowPassC3, std::uint16_t);
PIX_INTERIOR_PASS(ResizeAntialiasRowPass_16u_C4, RowPass, std::uint16_t, C4);
PIX_INTERIOR_PASS(ResizeAntialiasRowPass_16s_C1, RowPass, std::int16_t, C1);
PIX_INTERIOR_PASS(ResizeAntialiasRowPass_16s_C3, RowPassC3, std::int16_t);
PIX_INTERIOR_PASS(ResizeAntialiasRowPass_16s_C4, RowPass, std::int16_t, C4);
// The order of addition depends on `count`, so splitting a row can change results. Ten columns of
// 5 taps in one call batch columns 0 to 7; two calls of five batch 0 to 3 and 5 to 8, which moves
// columns 4 and 8 to the other order.
PIX_INTERIOR_PASS(ResizeAntialiasRowPass_32f_C1, RowPass, float, C1);
PIX_INTERIOR_PASS(ResizeAntialiasRowPass_32f_C3, RowPassC3, float);
PIX_INTERIOR_PASS(ResizeAntialiasRowPass_32f_C4, RowPass, float, C4);
// Here the parity of a column, counted from the first one passed, also picks the order for up to 7
// taps.
PIX_INTERIOR_PASS(ResizeAntialiasRowPass_64f_C1, RowPass, double, C1);
PIX_INTERIOR_PASS(ResizeAntialiasRowPass_64f_C3, RowPassC3, double);
PIX_INTERIOR_PASS(ResizeAntialiasRowPass_64f_C4, RowPass, double, C4);

// Column passes write finished elements and never touch the accumulator.
PIX_INTERIOR_PASS(ResizeAntialiasColumnPass_8u_C1, ColumnPass, std::uint8_t, C1);
// elementsPerPixel must match the row pass that filled the intermediate image, since it sets the
// distance between rows: 5 pixels make 15 elements or 20.
PIX_INTERIOR_PASS(ResizeAntialiasColumnPass_8u_C3, ColumnPassC3, std::uint8_t);
PIX_INTERIOR_PASS(ResizeAntialiasColumnPass_8u_C4, ColumnPass, std::uint8_t, C4);
PIX_INTERIOR_PASS(ResizeAntialiasColumnPass_16u_C1, ColumnPass, std::uint16_t, C1);
PIX_INTERIOR_PASS(ResizeAntialiasColumnPass_16u_C3, ColumnPassC3, std::uint16_t);
PIX_INTERIOR_PASS(ResizeAntialiasColumnPass_16u_C4, ColumnPass, std::uint16_t, C4);
PIX_INTERIOR_PASS(ResizeAntialiasColumnPass_16s_C1, ColumnPass, std::int16_t, C1);
PIX_INTERIOR_PASS(ResizeAntialiasColumnPass_16s_C3, ColumnPassC3, std::int16_t);
PIX_INTERIOR_PASS(ResizeAntialiasColumnPass_16s_C4, ColumnPass, std::int16_t, C4);
// Unlike the row pass for this type, this adds the taps from left to right in every column.
// `width` is also the row length of the intermediate image, so a smaller value would read the
// wrong rows.
PIX_INTERIOR_PASS(ResizeAntialiasColumnPass_32f_C1, ColumnPass, float, C1);
PIX_INTERIOR_PASS(ResizeAntialiasColumnPass_32f_C3, ColumnPassC3, float);
PIX_INTERIOR_PASS(ResizeAntialiasColumnPass_32f_C4, ColumnPass, float, C4);
PIX_INTERIOR_PASS(ResizeAntialiasColumnPass_64f_C1, ColumnPass, double, C1);
PIX_INTERIOR_PASS(ResizeAntialiasColumnPass_64f_C3, ColumnPassC3, double);
PIX_INTERIOR_PASS(ResizeAntialiasColumnPass_64f_C4, ColumnPass, double, C4);

}  // namespace pix::antialias
