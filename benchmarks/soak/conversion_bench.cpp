// Whether the memory and the handles of a process stay flat while it converts through the DLL.
#include <benchmark/benchmark.h>
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>

#include <cstdio>
#include <future>
#include <vector>

#include "morvane/morvane.h"
#include "support/process.h"
#include "support/workbench.h"

namespace {

using namespace scripted;

constexpr std::int64_t kMinute = 60 * kSecond;

struct Usage {
  long long kilobytes;
  int handles;
};

// PagefileUsage is the memory that the process has committed, in bytes. Unlike the working set, it
// does not fall when Windows trims pages.
Usage CurrentUsage() {
  PROCESS_MEMORY_COUNTERS memory{};
  GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory);
  return {static_cast<long long>(memory.PagefileUsage / 1024), HandleCount()};
}

void Report(benchmark::State& state, const char* span, const Usage& early, const Usage& late) {
  char line[160];
  std::snprintf(line, sizeof line, "%s: private memory %lld -> %lld KB, handles %d -> %d", span,
                early.kilobytes, late.kilobytes, early.handles, late.handles);
  state.SetLabel(line);
}

// The parameters come by value, so each job gets a copy of its own to point at.
int Convert(TimeLineConverter* converter, const std::vector<MediaItem>& items,
            CodecParameter params) {
  return Morvane_ConvertOnCurThread(converter, items.data(), items.size(), &params, nullptr, 0, 0,
                                    nullptr);
}

// An hour in thirty clips and twelve segments. The decoders of an early and a late clip stall, so
// that both readings are taken in the same state.
void SoakOneLongJob(benchmark::State& state) {
  Workbench bench;
  bench.ScriptEncoder({.keep = Keep::Nothing});
  const ClipScript stalling{
      .duration = 2 * kMinute, .fault = DecoderFault::Stall, .fault_time = kSecond};
  // Most items are copies of one clip. The two that stall are added separately, because usageIn
  // resumes a clip by its path.
  std::vector items(30, bench.AddClip({.duration = 2 * kMinute}));
  items[3] = bench.AddClip(stalling);
  items[29] = bench.AddClip(stalling);
  CodecParameter params = bench.Output();
  params.segment_length = 5 * kMinute;

  for (auto _ : state) {
    TimeLineConverter* converter = Morvane_CreateConverterObj();
    // The job runs on another thread, so that this one can take readings while it is under way.
    auto result = std::async(std::launch::async, Convert, converter, items, params);
    const auto usageIn = [&](int clip) {
      // Clip 3 stalls at 3 * 2 min + 1 s = 6:01 and clip 29 at 58:01.
      const std::int64_t time = clip * stalling.duration + stalling.fault_time;
      const auto stalled = [&] { return Morvane_GetObjCurrentTime(converter) >= time; };
      // A timeout marks the run as failed but still goes on to resume the clip, so that the job is
      // not left waiting for it.
      if (!Eventually(stalled, std::chrono::minutes(10))) state.SkipWithError("the job hangs");
      const Usage usage = CurrentUsage();
      Workbench::Resume(items[clip].path);
      return usage;
    };
    // Has to be complete before usageIn(29) starts: the job cannot reach the late clip until the
    // early one is resumed.
    const Usage early = usageIn(3);
    Report(state, "minute 6 to 58", early, usageIn(29));
    // Waits for the job to end, so the converter is not destroyed while in use.
    if (result.get() != MorvaneOk) state.SkipWithError("the job failed");
    Morvane_DestoryObj(converter);
  }
}

// Each on a converter of its own.
void SoakHundredShortJobs(benchmark::State& state) {
  Workbench bench;
  const std::vector items = {bench.AddClip({.duration = kSecond})};
  // Runs that many further jobs, one after another, and then takes a reading. The first five let
  // one-time allocations happen before the early reading; the late one follows after 5 + 100 = 105
  // jobs.
  const auto usageAfter = [&](int jobs) {
    for (int job = 0; job < jobs; ++job) {
      TimeLineConverter* converter = Morvane_CreateConverterObj();
      if (Convert(converter, items, bench.Output()) != MorvaneOk)
        state.SkipWithError("a job failed");
      Morvane_DestoryObj(converter);
    }
    return CurrentUsage();
  };
  for (auto _ : state) {
    const Usage early = usageAfter(5);
    Report(state, "job 5 to 105", early, usageAfter(100));
  }
}

// One pass is a whole soak. Left to itself, the library would choose the number of passes by their
// duration.
BENCHMARK(SoakOneLongJob)->Iterations(1);
BENCHMARK(SoakHundredShortJobs)->Iterations(1);

}  // namespace
