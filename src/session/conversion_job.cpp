#include "session/conversion_job.h"

#include <mutex>

#include "hosts/wait.h"
#include "session/run_state.h"

namespace morvane {

void BeginConversion(RunState& run) {
  const std::lock_guard lock(run.job_lock);
  run.job = std::make_shared<ConversionJob>();
  run.abort_flag = false;
  run.stopped = false;
  run.open_mode = OpenMode::Conversion;
}

std::shared_ptr<ConversionJob> LatestConversion(RunState& run) {
  const std::lock_guard lock(run.job_lock);
  return run.job;
}

void StopConversion(RunState& run) {
  std::unique_lock lock(run.job_lock);
  const std::shared_ptr<ConversionJob> job = run.job;
  if (!job || job->worker_finished) return;
  run.abort_flag = true;
  run.stopped = true;
  lock.unlock();

  if (job->thread == GetCurrentThreadId()) return;
  WaitUntil([&] { return job->worker_finished.load(); }, nullptr, {});
}

}  // namespace morvane
