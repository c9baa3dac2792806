/*
 * Times PixCopy8u on one 1080p frame against memcpy of the same 8,294,400 bytes, with a goal of at
 * most 1.15 times its time.
 */
#include <cstring>

#include "imaging/imaging.h"
#include "support/compare.h"

namespace {

void CopyFrame(benchmark::State& state) {
  bench::Frame src(1920, 1080), dst(1920, 1080);
  const int length = static_cast<int>(src.bytes.size());
  bench::Compare(
      state, [&] { PixCopy8u(src.Pixels(), dst.Pixels(), length); }, "memcpy",
      [&] { std::memcpy(dst.Pixels(), src.Pixels(), length); }, 1.15);
}
BENCHMARK(CopyFrame)->Name("copy 1080p");

}  // namespace
