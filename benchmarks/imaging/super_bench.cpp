extern "C" {
#include <libswscale/swscale.h>
}

#include <cstdint>
#include <memory>
#include <vector>

#include "imaging/imaging.h"
#include "support/compare.h"

namespace {

void AreaAverage(benchmark::State& state, PixSize from, PixSize to, double goal) {
  bench::Frame src(from.width, from.height), dst(to.width, to.height);
  const PixRect srcRoi{0, 0, from.width, from.height}, dstRoi{0, 0, to.width, to.height};
  int bufferSize = 0;
  PixResizeGetBufferSize(srcRoi, dstRoi, 4, InterpSuper, &bufferSize);
  std::vector<std::uint8_t> buffer(bufferSize);
  const auto ours = [&] {
    const PixStatus status =
        PixResize8uC4(src.Pixels(), from, src.Step(), srcRoi, dst.Pixels(), dst.Step(), dstRoi,
                      1.0 * to.width / from.width, 1.0 * to.height / from.height, 0, 0, InterpSuper,
                      buffer.data());
    if (status != PixStatusOk) state.SkipWithError("the resize failed");
  };

  const std::unique_ptr<SwsContext, decltype(&sws_freeContext)> scaler(
      sws_getContext(from.width, from.height, AV_PIX_FMT_BGRA, to.width, to.height, AV_PIX_FMT_BGRA,
                     SWS_AREA, nullptr, nullptr, nullptr),
      sws_freeContext);
  const std::uint8_t* const srcPlanes[4] = {src.Pixels()};
  std::uint8_t* const dstPlanes[4] = {dst.Pixels()};
  const int srcSteps[4] = {src.Step()}, dstSteps[4] = {dst.Step()};
  const auto peer = [&] {
    sws_scale(scaler.get(), srcPlanes, srcSteps, 0, from.height, dstPlanes, dstSteps);
  };

  bench::Compare(state, ours, "swscale", peer, goal);
}
BENCHMARK_CAPTURE(AreaAverage, whole, {3840, 2160}, {1920, 1080}, 0.5)
    ->Name("super 2160p to 1080p");
BENCHMARK_CAPTURE(AreaAverage, fractional, {1920, 1080}, {1280, 720}, 1.5)
    ->Name("super 1080p to 720p");

}  // namespace
