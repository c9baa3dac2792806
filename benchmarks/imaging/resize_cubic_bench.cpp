// The cubic and Lanczos-3 modes against libswscale's filters of the same kind.
extern "C" {
#include <libswscale/swscale.h>
}

#include <memory>
#include <vector>

#include "imaging/imaging.h"
#include "support/compare.h"

namespace {

constexpr double kGoal = 0.30;

void Enlarge720pTo1080p(benchmark::State& state, int mode, int peerFilter) {
  bench::Frame src(1280, 720);
  bench::Frame dst(1920, 1080);
  const PixRect srcRoi = {0, 0, src.width, src.height};
  const PixRect dstRoi = {0, 0, dst.width, dst.height};

  int bufferSize = 0;
  // The resize works in memory that the caller supplies, so its size is asked for with the same
  // rectangles and mode as the call below, and 4 channels.
  PixResizeGetBufferSize(srcRoi, dstRoi, 4, mode, &bufferSize);
  std::vector<std::uint8_t> buffer(bufferSize);
  const auto ours = [&] {
    // The factors are destination over source, 1920 / 1280 and 1080 / 720, so 1.5 has to change
    // along with the frame sizes.
    if (PixResize8uC4(src.Pixels(), {src.width, src.height}, src.Step(), srcRoi, dst.Pixels(),
                      dst.Step(), dstRoi, 1.5, 1.5, 0, 0, mode, buffer.data()) != PixStatusOk) {
      state.SkipWithError("the resize failed");
    }
  };

  // Made once, ahead of the timed job, so that setting up the filters does not count against the
  // peer.
  const std::unique_ptr<SwsContext, decltype(&sws_freeContext)> scaler(
      sws_getContext(src.width, src.height, AV_PIX_FMT_BGRA, dst.width, dst.height, AV_PIX_FMT_BGRA,
                     peerFilter, nullptr, nullptr, nullptr),
      sws_freeContext);
  // Packed BGRA has a single plane; the other three pointers become null and their steps zero.
  const std::uint8_t* const srcPlanes[4] = {src.Pixels()};
  std::uint8_t* const dstPlanes[4] = {dst.Pixels()};
  const int srcSteps[4] = {src.Step()};
  const int dstSteps[4] = {dst.Step()};
  const auto peer = [&] {
    sws_scale(scaler.get(), srcPlanes, srcSteps, 0, src.height, dstPlanes, dstSteps);
  };

  bench::Compare(state, ours, "libswscale", peer, kGoal);
}

BENCHMARK_CAPTURE(Enlarge720pTo1080p, CatmullRom, InterpCatmullRom, SWS_BICUBIC);
BENCHMARK_CAPTURE(Enlarge720pTo1080p, Lanczos3, InterpLanczos3, SWS_LANCZOS);

}  // namespace
