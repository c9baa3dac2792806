/*
 * Lists the pixel-copying kernels for half and quarter turns so that a caller can pick one by its
 * pixel format with a single index.
 */
#include "imaging/warp/exact/kernel_tables.h"

#include "imaging/warp/exact/kernels.h"

namespace pix {

// Order matters: TableRowOf counts six layouts to each element class. 16-bit P3 has code 16 + 3 =
// 19, so its row is 2 * 6 + 3 = 15.
constinit const RotateExactTable RotateExact180Table = {
    RotateExact180_8u_C1,   RotateExact180_8u_C3,  RotateExact180_8u_AC4,  RotateExact180_8u_P3,
    RotateExact180_8u_C4,   RotateExact180_8u_P4,  RotateExact180_32f_C1,  RotateExact180_32f_C3,
    RotateExact180_32f_AC4, RotateExact180_32f_P3, RotateExact180_32f_C4,  RotateExact180_32f_P4,
    RotateExact180_16u_C1,  RotateExact180_16u_C3, RotateExact180_16u_AC4, RotateExact180_16u_P3,
    RotateExact180_16u_C4,  RotateExact180_16u_P4, RotateExact180_64f_C1,  RotateExact180_64f_C3,
    RotateExact180_64f_AC4, RotateExact180_64f_P3, RotateExact180_64f_C4,  RotateExact180_64f_P4,
};

// Serves 270 degrees too, with both source directions reversed by the caller. Its rows must match
// those of the half turns, since one index serves both.
constinit const RotateExactTable RotateExact90Table = {
    RotateExact90_8u_C1,   RotateExact90_8u_C3,  RotateExact90_8u_AC4,  RotateExact90_8u_P3,
    RotateExact90_8u_C4,   RotateExact90_8u_P4,  RotateExact90_32f_C1,  RotateExact90_32f_C3,
    RotateExact90_32f_AC4, RotateExact90_32f_P3, RotateExact90_32f_C4,  RotateExact90_32f_P4,
    RotateExact90_16u_C1,  RotateExact90_16u_C3, RotateExact90_16u_AC4, RotateExact90_16u_P3,
    RotateExact90_16u_C4,  RotateExact90_16u_P4, RotateExact90_64f_C1,  RotateExact90_64f_C3,
    RotateExact90_64f_AC4, RotateExact90_64f_P3, RotateExact90_64f_C4,  RotateExact90_64f_P4,
};

}  // namespace pix
