// The way into a running playback. An abort may end it from another thread at any moment.
#pragma once

#include <mutex>

#include "session/run_state.h"

namespace morvane {

// Holds the main lock. While it tests true, the playback's devices, sessions and items all exist.
class PlaybackLock {
 public:
  explicit PlaybackLock(RunState& run) : run_(run), lock_(run.main_lock) {}

  explicit operator bool() const { return run_.locks_ready && !run_.stopped; }

 private:
  const RunState& run_;
  std::lock_guard<CriticalSection> lock_;
};

}  // namespace morvane
