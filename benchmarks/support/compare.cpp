/*
 * Runs a job and its peer in turns, reduces the times to a ratio of medians and prints a line for
 * each benchmark. Compare leaves its finding in the state's label, LineReporter prints that or the
 * error, and main turns an error into a failing exit code. A missed goal is only marked in the
 * line.
 */
#include "support/compare.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>

namespace bench {
namespace {

double MillisecondsOf(const std::function<void()>& job) {
  const auto start = std::chrono::steady_clock::now();
  job();
  // Makes the compiler treat the job's writes as used, so that it cannot drop them.
  benchmark::ClobberMemory();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

// Sorts a copy of its own. For an even count it takes the upper of the two middle values: the
// third of four.
double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

// One line a benchmark: its name and its label, which says what was found.
class LineReporter : public benchmark::BenchmarkReporter {
 public:
  bool failed = false;

 private:
  bool ReportContext(const Context&) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const std::string& text = run.error_occurred ? run.error_message : run.report_label;
      std::printf("%-44s %s\n", run.run_name.function_name.c_str(), text.c_str());
      failed |= run.error_occurred;
    }
    std::fflush(stdout);
  }
};

}  // namespace

void Compare(benchmark::State& state, const std::function<void()>& ours,
             const std::string& peerName, const std::function<void()>& peer, double goal) {
  // One untimed run of each keeps first-use costs, such as cold caches, out of the times.
  ours();
  peer();
  std::vector<double> ourTimes, peerTimes;
  for (auto _ : state) {
    ourTimes.push_back(MillisecondsOf(ours));
    peerTimes.push_back(MillisecondsOf(peer));
  }
  const double ourTime = Median(ourTimes);
  const double peerTime = Median(peerTimes);
  const double ratio = ourTime / peerTime;

  char line[160];
  const int length = std::snprintf(line, sizeof line, "%9.2f ms / %9.2f ms %-20s = %5.2f", ourTime,
                                   peerTime, peerName.c_str(), ratio);
  if (goal != kNoGoal) {
    std::snprintf(line + length, sizeof line - length, "  goal %.2f%s", goal,
                  ratio <= goal ? "" : "  MISSED");
  }
  state.SetLabel(line);
}

// The size is computed from members, which works because width and height are declared before
// bytes. The size_t factor comes first, so the product is not formed in int.
Frame::Frame(int frameWidth, int frameHeight)
    : width(frameWidth), height(frameHeight), bytes(std::size_t{4} * width * height) {
  // Starts from the default seed, so frames of the same size hold the same noise in every run.
  std::minstd_rand random;
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = i % 4 == 3 ? 255 : random() >> 8;
}

}  // namespace bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  bench::LineReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  return reporter.failed;
}
