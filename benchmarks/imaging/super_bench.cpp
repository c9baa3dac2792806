// Super-sampling against libswscale's area filter, at a whole ratio and at a fractional one.
#include "support/resize_job.h"

namespace {

void AreaAverage(benchmark::State& state, PixSize from, PixSize to, double goal) {
  bench::CompareWithSwscale(state, {from, to, InterpSuper}, SWS_AREA, goal);
}

BENCHMARK_CAPTURE(AreaAverage, , {3840, 2160}, {1920, 1080}, 0.5)->Name("super 2160p to 1080p");
BENCHMARK_CAPTURE(AreaAverage, , {1920, 1080}, {1280, 720}, 1.5)->Name("super 1080p to 720p");

}  // namespace
