/*
 * Lays out, at compile time, the arrays of row kernel pointers from which WarpKernelsFor takes its
 * rows. Each build has one table for elements below 64 bits and one for 64-bit elements. Lookup is
 * purely by position, so the order of formats and of the four modes here must agree with
 * TableRowOf and the interpolation code.
 */
#include "imaging/warp/rows/kernel_tables.h"

#include "imaging/warp/rows/cubic_kernels.h"
#include "imaging/warp/rows/kernels.h"

namespace pix {
namespace {

// One table row, in column order. Swapping two names still compiles, since all share one function
// type, but selects the wrong interpolation.
#define KERNELS_OF(format)                                                           \
  PIX_TWIN(Build, WarpNearestRow_##format), PIX_TWIN(Build, WarpLinearRow_##format), \
      PIX_TWIN(Build, WarpCubicRow_##format), PIX_TWIN(Build, WarpCatmullRomRow_##format)

// Eighteen rows of four make 72 pointers. A std::array accepts too few initialisers and leaves the
// rest null, so a forgotten row need not stop compilation.
template <PixBuild Build>
constexpr WarpKernels<3> kKernels = {
    KERNELS_OF(8u_C1),  KERNELS_OF(8u_C3),  KERNELS_OF(8u_AC4),   //
    KERNELS_OF(8u_P3),  KERNELS_OF(8u_C4),  KERNELS_OF(8u_P4),    //
    KERNELS_OF(32f_C1), KERNELS_OF(32f_C3), KERNELS_OF(32f_AC4),  //
    KERNELS_OF(32f_P3), KERNELS_OF(32f_C4), KERNELS_OF(32f_P4),   //
    KERNELS_OF(16u_C1), KERNELS_OF(16u_C3), KERNELS_OF(16u_AC4),  //
    KERNELS_OF(16u_P3), KERNELS_OF(16u_C4), KERNELS_OF(16u_P4),
};

// Kept apart because WarpKernelsFor subtracts PixClass64f, which restarts the row count.
template <PixBuild Build>
constexpr WarpKernels<1> kKernels64f = {
    KERNELS_OF(64f_C1), KERNELS_OF(64f_C3), KERNELS_OF(64f_AC4),  //
    KERNELS_OF(64f_P3), KERNELS_OF(64f_C4), KERNELS_OF(64f_P4),
};

#undef KERNELS_OF

}  // namespace

// The unsuffixed table belongs to the SSE2 build.
constinit const WarpKernels<3> WarpKernelTable = kKernels<PixBuildSse2>;
constinit const WarpKernels<3> WarpKernelTable_Ssse3 = kKernels<PixBuildSsse3>;
constinit const WarpKernels<3> WarpKernelTable_Sse41 = kKernels<PixBuildSse41>;
constinit const WarpKernels<3> WarpKernelTable_Avx = kKernels<PixBuildAvx>;

constinit const WarpKernels<1> WarpKernelTable64f = kKernels64f<PixBuildSse2>;
constinit const WarpKernels<1> WarpKernelTable64f_Ssse3 = kKernels64f<PixBuildSsse3>;
constinit const WarpKernels<1> WarpKernelTable64f_Sse41 = kKernels64f<PixBuildSse41>;
constinit const WarpKernels<1> WarpKernelTable64f_Avx = kKernels64f<PixBuildAvx>;

}  // namespace pix
