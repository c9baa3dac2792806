/*
 * Times linear resizing of whole frames against pixman and libyuv, and the case of equal sizes
 * against memcpy. Each benchmark builds one ResizeJob, and both sides read and write the two
 * frames of that job, so they work on the same memory. The libyuv ratios carry no goal.
 */
#include <libyuv/scale_argb.h>
#include <pixman.h>

#include <cstring>
#include <memory>

#include "imaging/imaging.h"
#include "support/compare.h"
#include "support/resize_job.h"

namespace {

// The image borrows the frame's pixels, so the frame must outlive it. The format names a 32-bit
// word, which a little-endian machine stores as B, G, R, A, the byte order of Frame.
auto PixmanImageOf(bench::Frame& frame) {
  pixman_image_t* image =
      pixman_image_create_bits(PIXMAN_a8r8g8b8, frame.width, frame.height,
                               reinterpret_cast<std::uint32_t*>(frame.Pixels()), frame.Step());
  return std::unique_ptr<pixman_image_t, decltype(&pixman_image_unref)>(image, pixman_image_unref);
}

void AgainstPixman(benchmark::State& state, PixSize from, PixSize to, double goal) {
  bench::ResizeJob job(from, to, InterpLinear);
  const auto src = PixmanImageOf(job.src);
  const auto dst = PixmanImageOf(job.dst);
  pixman_transform_t scale;
  // Pixman maps from the destination to the source, so the factor is source over destination: 1920
  // / 1280 = 1.5 for 1080p to 720p.
  pixman_transform_init_scale(&scale, pixman_double_to_fixed(1.0 * from.width / to.width),
                              pixman_double_to_fixed(1.0 * from.height / to.height));
  pixman_image_set_transform(src.get(), &scale);
  pixman_image_set_filter(src.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
  // Near the border the filter reaches past the source. Padding repeats the edge pixels there,
  // where the default would mix in transparent black.
  pixman_image_set_repeat(src.get(), PIXMAN_REPEAT_PAD);
  const auto peer = [&] {
    pixman_image_composite32(PIXMAN_OP_SRC, src.get(), nullptr, dst.get(), 0, 0, 0, 0, 0, 0,
                             to.width, to.height);
  };
  bench::Compare(
      state, [&] { job.Resize(); }, "pixman", peer, goal);
}

void AgainstLibyuv(benchmark::State& state, PixSize from, PixSize to) {
  bench::ResizeJob job(from, to, InterpLinear);
  const auto peer = [&] {
    libyuv::ARGBScale(job.src.Pixels(), job.src.Step(), from.width, from.height, job.dst.Pixels(),
                      job.dst.Step(), to.width, to.height, libyuv::kFilterBilinear);
  };
  bench::Compare(
      state, [&] { job.Resize(); }, "libyuv", peer, bench::kNoGoal);
}

void AgainstMemcpy(benchmark::State& state, PixSize size, double goal) {
  bench::ResizeJob job(size, size, InterpLinear);
  const auto peer = [&] { std::memcpy(job.dst.Pixels(), job.src.Pixels(), job.src.bytes.size()); };
  bench::Compare(
      state, [&] { job.Resize(); }, "memcpy", peer, goal);
}

constexpr PixSize k720p{1280, 720};
constexpr PixSize k1080p{1920, 1080};
constexpr PixSize k2160p{3840, 2160};

// Benchmarks for the same sizes share a name; the peer's name in the label tells their lines
// apart.
BENCHMARK_CAPTURE(AgainstPixman, , k1080p, k720p, 1.25)->Name("linear 1080p to 720p");
BENCHMARK_CAPTURE(AgainstLibyuv, , k1080p, k720p)->Name("linear 1080p to 720p");
BENCHMARK_CAPTURE(AgainstPixman, , k720p, k1080p, 0.80)->Name("linear 720p to 1080p");
BENCHMARK_CAPTURE(AgainstLibyuv, , k720p, k1080p)->Name("linear 720p to 1080p");
BENCHMARK_CAPTURE(AgainstPixman, , k2160p, k1080p, 0.80)->Name("linear 2160p to 1080p");
BENCHMARK_CAPTURE(AgainstLibyuv, , k2160p, k1080p)->Name("linear 2160p to 1080p");
BENCHMARK_CAPTURE(AgainstMemcpy, , k1080p, 1.5)->Name("linear 1080p to 1080p");

}  // namespace
