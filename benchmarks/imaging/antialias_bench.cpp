/*
 * Times antialiased shrinking of a 1080p frame against libswscale, holding the linear mode to a
 * goal and printing the Lanczos-3 ratio without one.
 */
#include "support/resize_job.h"

namespace {

void From1080p(benchmark::State& state, PixSize to, int mode, int swsFilter, double goal) {
  bench::CompareWithSwscale(state, {{1920, 1080}, to, mode | InterpFlagAntialias}, swsFilter, goal);
}

BENCHMARK_CAPTURE(From1080p, , {960, 540}, InterpLinear, SWS_BILINEAR, 1.25)
    ->Name("antialiased linear 1080p to 540p");
BENCHMARK_CAPTURE(From1080p, , {854, 480}, InterpLanczos3, SWS_LANCZOS, bench::kNoGoal)
    ->Name("antialiased Lanczos-3 1080p to 480p");

}  // namespace
