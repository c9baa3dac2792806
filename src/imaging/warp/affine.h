// The affine warp: takes a source region through a matrix and fills the destination pixels whose
// centres the result covers.
#pragma once

#include "imaging/core/builds.h"
#include "imaging/imaging.h"
#include "imaging/warp/geometry.h"
#include "imaging/warp/image_pair.h"
#include "imaging/warp/rows/kernel_tables.h"

namespace pix {

// `kernels` are those of the images' format, one for each interpolation.
PixStatus WarpAffine(const ImagePair& images, const WarpMatrix& matrix, int interpolation,
                     WarpKernelRow kernels);

template <PixBuild Build>
PixStatus WarpAffineIn(const void* src, PixSize srcSize, int srcStep, PixRect srcRoi, void* dst,
                       int dstStep, PixRect dstRoi, PixFormatCode format, const WarpMatrix& matrix,
                       int interpolation) {
  return WarpAffine({src, srcSize, srcStep, srcRoi, dst, dstStep, dstRoi, format}, matrix,
                    interpolation, WarpKernelsFor<Build>(format));
}

PIX_NAME(WarpAffineDriver, WarpAffineIn<PixBuildSse2>);
PIX_NAME(WarpAffineDriver_Ssse3, WarpAffineIn<PixBuildSsse3>);
PIX_NAME(WarpAffineDriver_Sse41, WarpAffineIn<PixBuildSse41>);
PIX_NAME(WarpAffineDriver_Avx, WarpAffineIn<PixBuildAvx>);

// The format picks the kernel table, so one driver serves every element class.
PIX_NAME(WarpAffineDriver_64f, WarpAffineDriver);
PIX_NAME(WarpAffineDriver_64f_Ssse3, WarpAffineDriver_Ssse3);
PIX_NAME(WarpAffineDriver_64f_Sse41, WarpAffineDriver_Sse41);
PIX_NAME(WarpAffineDriver_64f_Avx, WarpAffineDriver_Avx);

}  // namespace pix
