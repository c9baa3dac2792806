// One conversion's life as other threads see it, from its set-up to the return of its end callback.
#pragma once

#include <windows.h>

#include <atomic>
#include <memory>

namespace morvane {

struct RunState;

// It is shared, and apart from the converter, because the end callback may start the next job on
// that converter or destroy it while the loop and an abort still have to meet.
struct ConversionJob {
  std::atomic<DWORD> thread = GetCurrentThreadId();  // the one that sets it up or runs its loop
  std::atomic<bool> left_converter = false;  // all that remains is a callback that cannot reach it
  std::atomic<bool> has_successor = false;   // another job has begun on the converter
  std::atomic<bool> dismissed = false;       // a reset is waiting, so its successors begin aborted
  std::atomic<bool> worker_finished = false;
};

// Puts the converter into a new job on the calling thread. From here on it can be aborted.
void BeginConversion(RunState& run);

// The job begun last, or null.
std::shared_ptr<ConversionJob> LatestConversion(RunState& run);

// Aborts the latest job. Unless this is the job's own thread, waits until its callback has returned
// or has begun the next job, which goes on.
void AbortConversion(RunState& run);

// For a reset: aborts a job on another thread, along with any that its callback begins, and waits
// until that thread has no more use for the converter.
void StopConversion(RunState& run);

}  // namespace morvane
