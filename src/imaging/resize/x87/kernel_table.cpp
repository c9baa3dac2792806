/*
 * Gathers the x87 resize kernels into one constant table, from which a kernel is picked by filter,
 * channel count and element type. The included headers define the kernels, and nothing is computed
 * here. Within an array only the position tells the element type: 8u, 16u, 32f, then 16s where
 * there is one. Kernels for 64f stand in separate fields, and the Lagrange and clamped filters
 * have none.
 */
#include "imaging/resize/x87/kernel_table.h"

#include "imaging/resize/x87/clamped.h"
#include "imaging/resize/x87/cubic.h"
#include "imaging/resize/x87/lagrange.h"
#include "imaging/resize/x87/linear.h"
#include "imaging/resize/x87/nearest.h"
#include "imaging/resize/x87/six_tap.h"

namespace pix {

// Designated initializers must follow the order in which KernelTable declares its fields, so
// entries cannot be regrouped here alone. Some kernels fill more than one place. The nearest lists
// repeat the 16u kernel in the 16s place, as picking a pixel involves no arithmetic on its value.
// The 8u places of linearC3C4 and linearC1 hold the same Alt kernels as the altLinear lists, so a
// change to those affects both modes for 8u. The Lagrange and clamped lists stop after 32f and
// supply no 16s kernel.
constexpr KernelTable ResizeKernelTable_X87 = {
    .nearestC3 = {ResizeNearest_8u_C3_X87, ResizeNearest_16u_C3_X87, ResizeNearest_32f_C3_X87,
                  ResizeNearest_16u_C3_X87},
    .nearestC1 = {ResizeNearest_8u_C1_X87, ResizeNearest_16u_C1_X87, ResizeNearest_32f_C1_X87,
                  ResizeNearest_16u_C1_X87},
    .nearestC4 = {ResizeNearest_8u_C4_X87, ResizeNearest_16u_C4_X87, ResizeNearest_32f_C4_X87,
                  ResizeNearest_16u_C4_X87},
    .nearest64fC1 = ResizeNearest_64f_C1_X87,
    .nearest64fC3 = ResizeNearest_64f_C3_X87,
    .nearest64fC4 = ResizeNearest_64f_C4_X87,
    .altLinearC3C4 = {ResizeLinearInteriorAlt_8u_C3C4_X87, ResizeLinearInteriorAlt_16u_C3C4_X87,
                      ResizeLinearInteriorAlt_32f_C3C4_X87, ResizeLinearInteriorAlt_16s_C3C4_X87},
    .altLinearC1 = {ResizeLinearInteriorAlt_8u_C1_X87, ResizeLinearInteriorAlt_16u_C1_X87,
                    ResizeLinearInteriorAlt_32f_C1_X87, ResizeLinearInteriorAlt_16s_C1_X87},
    .linearC3C4 = {ResizeLinearInteriorAlt_8u_C3C4_X87, ResizeLinearInterior_16u_C3C4_X87,
                   ResizeLinearInterior_32f_C3C4_X87, ResizeLinearInterior_16s_C3C4_X87},
    .linearC1 = {ResizeLinearInteriorAlt_8u_C1_X87, ResizeLinearInterior_16u_C1_X87,
                 ResizeLinearInterior_32f_C1_X87, ResizeLinearInterior_16s_C1_X87},
    .linear64fC1 = ResizeLinearInterior_64f_C1_X87,
    .linear64fC3C4 = ResizeLinearInterior_64f_C3C4_X87,
    .lagrangeC3C4 = {ResizeLagrangeInterior_8u_C3C4_X87, ResizeLagrangeInterior_16u_C3C4_X87,
                     ResizeLagrangeInterior_32f_C3C4_X87},
    .lagrangeC1 = {ResizeLagrangeInterior_8u_C1_X87, ResizeLagrangeInterior_16u_C1_X87,
                   ResizeLagrangeInterior_32f_C1_X87},
    .cubicC3C4 = {ResizeCubicInterior_8u_C3C4_X87, ResizeCubicInterior_16u_C3C4_X87,
                  ResizeCubicInterior_32f_C3C4_X87, ResizeCubicInterior_16s_C3C4_X87},
    .cubicC1 = {ResizeCubicInterior_8u_C1_X87, ResizeCubicInterior_16u_C1_X87,
                ResizeCubicInterior_32f_C1_X87, ResizeCubicInterior_16s_C1_X87},
    .cubic64fC1 = ResizeCubicInterior_64f_C1_X87,
    .cubic64fC3C4 = ResizeCubicInterior_64f_C3C4_X87,
    .clampedC3C4 = {ResizeLanczosClamped_8u_C3C4_X87, ResizeLanczosClamped_16u_C3C4_X87,
                    ResizeLanczosClamped_32f_C3C4_X87},
    .clampedC1 = {ResizeLanczosClamped_8u_C1_X87, ResizeLanczosClamped_16u_C1_X87,
                  ResizeLanczosClamped_32f_C1_X87},
    .lanczosC3C4 = {ResizeLanczosInterior_8u_C3C4_X87, ResizeLanczosInterior_16u_C3C4_X87,
                    ResizeLanczosInterior_32f_C3C4_X87, ResizeLanczosInterior_16s_C3C4_X87},
    .lanczosC1 = {ResizeLanczosInterior_8u_C1_X87, ResizeLanczosInterior_16u_C1_X87,
                  ResizeLanczosInterior_32f_C1_X87, ResizeLanczosInterior_16s_C1_X87},
    .lanczos64fC1 = ResizeLanczosInterior_64f_C1_X87,
    .lanczos64fC3C4 = ResizeLanczosInterior_64f_C3C4_X87,
};

}  // namespace pix
