// Speed as a ratio: our time over a peer's for the same job, in the same run.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace bench {

// For a ratio that is printed for information only.
inline constexpr double kNoGoal = 0;

// Times the two jobs in turns, so that a busy machine slows both, and reports the median of each
// and their ratio beside `goal`, the highest ratio that we aim for.
void Compare(benchmark::State& state, const std::function<void()>& ours,
             const std::string& peerName, const std::function<void()>& peer, double goal);

// A BGRA frame of opaque noise.
struct Frame {
  Frame(int frameWidth, int frameHeight);

  std::uint8_t* Pixels() { return bytes.data(); }
  int Step() const { return width * 4; }

  int width;
  int height;
  std::vector<std::uint8_t> bytes;
};

}  // namespace bench
