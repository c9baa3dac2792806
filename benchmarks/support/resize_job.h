// A resize of one whole frame to another, by us or by libswscale.
#pragma once

extern "C" {
#include <libswscale/swscale.h>
}

#include <cstdint>
#include <memory>
#include <vector>

#include "imaging/imaging.h"
#include "support/compare.h"

namespace bench {

// Keeps the frames, the mode and the work buffer together, so that Resize can be repeated without
// allocating a buffer each time.
class ResizeJob {
 public:
  Frame src;
  Frame dst;

  ResizeJob(PixSize from, PixSize to, int interpolation)
      : src(from.width, from.height), dst(to.width, to.height), interpolation_(interpolation) {
    int size = 0;
    // The size holds for this pair of frames and this mode only, so neither may change afterwards.
    PixResizeGetBufferSize(Whole(src), Whole(dst), 4, interpolation, &size);
    buffer_.resize(size);
  }

  PixStatus Resize() {
    // The factors are destination over source, 0.5 for 1080p to 540p. Multiplying by 1.0 first
    // avoids an integer division, which would give 0.
    return PixResize8uC4(src.Pixels(), {src.width, src.height}, src.Step(), Whole(src),
                         dst.Pixels(), dst.Step(), Whole(dst), 1.0 * dst.width / src.width,
                         1.0 * dst.height / src.height, 0, 0, interpolation_, buffer_.data());
  }

 private:
  static PixRect Whole(const Frame& frame) { return {0, 0, frame.width, frame.height}; }

  int interpolation_;
  std::vector<std::uint8_t> buffer_;
};

// `swsFilter` is one of libswscale's SWS_ flags.
inline void CompareWithSwscale(benchmark::State& state, ResizeJob job, int swsFilter, double goal) {
  // Tried once beforehand, because the timed call ignores the status.
  if (job.Resize() != PixStatusOk) return state.SkipWithError("the resize failed");
  // Created outside the timed part, so only the scaling itself is measured.
  const std::unique_ptr<SwsContext, decltype(&sws_freeContext)> scaler(
      sws_getContext(job.src.width, job.src.height, AV_PIX_FMT_BGRA, job.dst.width, job.dst.height,
                     AV_PIX_FMT_BGRA, swsFilter, nullptr, nullptr, nullptr),
      sws_freeContext);
  const std::uint8_t* const srcPlanes[4] = {job.src.Pixels()};
  std::uint8_t* const dstPlanes[4] = {job.dst.Pixels()};
  const int srcSteps[4] = {job.src.Step()};
  const int dstSteps[4] = {job.dst.Step()};
  const auto peer = [&] {
    // Rows 0 to src.height go in as one slice, so each call scales a whole picture.
    sws_scale(scaler.get(), srcPlanes, srcSteps, 0, job.src.height, dstPlanes, dstSteps);
  };
  Compare(
      state, [&] { job.Resize(); }, "swscale", peer, goal);
}

}  // namespace bench
