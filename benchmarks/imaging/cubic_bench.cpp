// The cubic and Lanczos-3 modes against libswscale's filters of the same kind.
#include "support/resize_job.h"

namespace {

void Enlarge720pTo1080p(benchmark::State& state, int mode, int swsFilter) {
  bench::CompareWithSwscale(state, {{1280, 720}, {1920, 1080}, mode}, swsFilter, 0.30);
}

BENCHMARK_CAPTURE(Enlarge720pTo1080p, CatmullRom, InterpCatmullRom, SWS_BICUBIC);
BENCHMARK_CAPTURE(Enlarge720pTo1080p, Lanczos3, InterpLanczos3, SWS_LANCZOS);

}  // namespace
