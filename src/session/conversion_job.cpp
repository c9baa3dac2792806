#include "session/conversion_job.h"

#include <mutex>

#include "hosts/wait.h"
#include "session/run_state.h"

namespace morvane {
namespace {

bool UsesConverter(const std::shared_ptr<ConversionJob>& job) {
  return job && !job->worker_finished && !job->left_converter;
}

void SetAborted(RunState& run, bool aborted) {
  run.abort_flag = aborted;
  run.stopped = aborted;
}

// The job may be waiting for this very thread to answer a message: its preview is a child of the
// host's window, and callbacks tend to update windows. So sent messages are delivered meanwhile.
void WaitForJob(std::predicate auto isOver) {
  const auto deliverAndAsk = [&] {
    MSG none;
    PeekMessageW(&none, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    return isOver();
  };
  WaitUntil(deliverAndAsk, nullptr, {});
}

}  // namespace

void BeginConversion(RunState& run) {
  const auto job = std::make_shared<ConversionJob>();
  const std::lock_guard lock(run.job_lock);
  if (run.job) run.job->has_successor = true;
  run.job = job;
  if (!UsesConverter(run.outer_job)) run.outer_job = job;
  SetAborted(run, run.outer_job->dismissed);
  run.open_mode = OpenMode::Conversion;
}

std::shared_ptr<ConversionJob> LatestConversion(RunState& run) {
  const std::lock_guard lock(run.job_lock);
  return run.job;
}

void AbortConversion(RunState& run) {
  std::unique_lock lock(run.job_lock);
  const std::shared_ptr<ConversionJob> job = run.job;
  if (!job || job->worker_finished) return;
  SetAborted(run, true);
  lock.unlock();

  if (job->thread == GetCurrentThreadId()) return;
  WaitForJob([&] { return job->worker_finished || job->has_successor; });
}

void StopConversion(RunState& run) {
  std::unique_lock lock(run.job_lock);
  const std::shared_ptr<ConversionJob> job = run.outer_job;
  if (!UsesConverter(job) || job->thread == GetCurrentThreadId()) return;
  job->dismissed = true;
  SetAborted(run, true);
  lock.unlock();

  WaitForJob([&] { return job->worker_finished.load(); });
}

}  // namespace morvane
