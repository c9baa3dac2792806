/*
 * Carries a resize call from raw arguments to finished pixels. ResizePrepare checks the arguments
 * and fills a mapping, which is packed into a request that both drivers and the size checks read.
 * After those checks exactly one driver runs, either the antialiasing one or the main one. The
 * edge pass must come last, because it mixes the surrounding pixels from those the driver has just
 * written. The public function at the end picks the instance for the current processor build from
 * the dispatch table.
 */
#include "imaging/resize/entry.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <optional>

#include "imaging/resize/antialias/driver.h"
#include "imaging/resize/buffer_size.h"
#include "imaging/resize/driver.h"
#include "imaging/resize/edge_passes.h"
#include "imaging/resize/mapping.h"
#include "imaging/resize/request.h"
#include "imaging/resize/super/super.h"

namespace pix {
namespace {

// The tables hold 32-bit offsets, from one row or pixel before the source to its last one.
bool OffsetsFitTables(const ResizeRequest& request) {
  // The step may be negative, and it is widened first because the absolute value of INT_MIN does
  // not fit an int.
  const std::int64_t rowLength = std::abs(std::int64_t{request.srcStep});
  // The maximum keeps one whole row in the test even for a source of one row, for the row before
  // it. With a step of 65536, 32768 rows give 2147418112 and pass; 32769 rows give 1 << 31, one
  // too many.
  return rowLength * std::max(request.srcHeight - 1, 1) <= INT_MAX &&
         std::int64_t{request.srcWidth} * request.pixelStride <= INT_MAX;
}

// The caller sized the buffer from the regions, but the filter's width follows from the factors.
template <PixBuild Build>
PixStatus RunAntialiasDriver(const ResizeRequest& request, PixRect srcRoi, PixRect dstRoi,
                             int interpolation) {
  const std::optional<int> reported =
      ResizeBufferSize({srcRoi.width, request.srcHeight}, {dstRoi.width, dstRoi.height},
                       request.channels, interpolation, Build);
  // An empty result means that no size could be given for these regions, so there is nothing to
  // compare with.
  if (!reported) return PixStatusBadSize;
  if (AntialiasBufferSize(request) > *reported) return PixStatusBadFactor;
  return ResizeAntialiased<Build>(request);
}

void RunEdgePass(const ResizeRequest& request, const ResizeMapping& mapping) {
  if (!mapping.edgeBlend && !mapping.edgeToZero) return;
  // Blending wins if both flags are set.
  auto& pass = mapping.edgeBlend ? ResizeEdgePassBlend : ResizeEdgePassZero;
  // The pass gets the unrounded edges along with the whole-pixel size, since their difference is
  // the coverage.
  pass(request.Destination<std::uint8_t>(0), request.dstStep, mapping.dstWidth, mapping.dstHeight,
       mapping.edgeLeft, mapping.edgeRight, mapping.edgeTop, mapping.edgeBottom);
}

}  // namespace

template <PixBuild Build>
PixStatus ResizeEntry(const std::uint8_t* src, PixSize srcSize, int srcStep, PixRect srcRoi,
                      std::uint8_t* dst, int dstStep, PixRect dstRoi, double xFactor,
                      double yFactor, double xShift, double yShift, int interpolation,
                      std::uint8_t* buffer) {
  ResizeMapping mapping;
  const PixStatus prepared = ResizePrepare(src, srcSize, srcRoi, dst, dstRoi, xFactor, yFactor,
                                           xShift, yShift, interpolation, buffer, &mapping);
  // Here any status but PixStatusOk ends the call, whereas a driver's status ends it only if
  // negative.
  if (prepared != PixStatusOk) return prepared;

  const ResizeRequest request = MakeRequest(src, srcSize, srcStep, dst, dstStep, mapping, buffer);
  if (mapping.mode == InterpSuper && !SuperWindowFits(request, srcRoi.width)) {
    return PixStatusBadFactor;
  }
  if (!OffsetsFitTables(request)) return PixStatusBadSize;
  const bool antialias = mapping.antialias && CanAntialias(mapping.mode);
  const PixStatus status = antialias
                               ? RunAntialiasDriver<Build>(request, srcRoi, dstRoi, interpolation)
                               : ResizeInMode(request, Build);
  // A positive status is a warning: the rectangle is filled, so its edges still need their pass.
  if (status < 0) return status;

  RunEdgePass(request, mapping);
  // The status is not negative here, so the warning can be merged into its bits. It tells the
  // caller that antialiasing was requested but the mode has none, and that the main driver did the
  // work.
  return mapping.antialias && !antialias ? status | PixStatusAntialiasIgnored : status;
}

// The template's body is visible only in this file, so the names in entry.h link only to what is
// instantiated here. Taking the type from PixResize8uC4 forces both signatures to agree.
template decltype(PixResize8uC4) ResizeEntry<PixBuildSse2>;
template decltype(PixResize8uC4) ResizeEntry<PixBuildSsse3>;
template decltype(PixResize8uC4) ResizeEntry<PixBuildSse41>;
template decltype(PixResize8uC4) ResizeEntry<PixBuildAvx>;

}  // namespace pix

PixStatus PixResize8uC4(const std::uint8_t* src, PixSize srcSize, int srcStep, PixRect srcRoi,
                        std::uint8_t* dst, int dstStep, PixRect dstRoi, double xFactor,
                        double yFactor, double xShift, double yShift, int interpolation,
                        std::uint8_t* buffer) {
  return pix::ResizeDispatchTable[pix::PixBuildIndex](src, srcSize, srcStep, srcRoi, dst, dstStep,
                                                      dstRoi, xFactor, yFactor, xShift, yShift,
                                                      interpolation, buffer);
}
