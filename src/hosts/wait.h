// The one loop in which a process waits for its peer. Every wait has a way out.
#pragma once

#include <windows.h>

#include <atomic>
#include <concepts>

namespace morvane {

using StopFlag = std::atomic<bool>;

// What else ends a wait. Either may be null.
struct WaitLimits {
  HANDLE peer = nullptr;  // a process
  const StopFlag* stop = nullptr;
};

enum class WaitResult { Ready, Stopped, PeerExited };

// The longest that a raised stop flag or a lost wake-up goes unnoticed.
constexpr DWORD kWaitStepMs = 50;
// The step for a condition that no event announces.
constexpr DWORD kPollStepMs = 1;

// Sleeps until the event is set, the peer exits or a step has passed. True if the peer has exited.
bool WaitOneStep(HANDLE event, HANDLE peer);

// Waits until ready() holds, testing it whenever the event is set; without an event it polls.
WaitResult WaitUntil(std::predicate auto ready, HANDLE event, const WaitLimits& limits) {
  bool peerExited = false;
  // The condition comes first, because a peer may fulfil it just before it exits.
  while (!ready()) {
    if (limits.stop != nullptr && *limits.stop) return WaitResult::Stopped;
    if (peerExited) return WaitResult::PeerExited;
    peerExited = WaitOneStep(event, limits.peer);
  }
  return WaitResult::Ready;
}

}  // namespace morvane
