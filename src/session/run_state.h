// The threads of a session, and the locks and flags by which they agree.
#pragma once

#include <atomic>
#include <memory>

#include "hosts/wait.h"
#include "platform/resources.h"
#include "session/conversion_job.h"

namespace morvane {

enum class OpenMode { None, Playback, Conversion };
enum class WorkerCommand { Exit = -1, Idle = 0, Render = 1 };

struct RunState {
  std::atomic<OpenMode> open_mode = OpenMode::None;
  StopFlag stopped = true;
  // Ends every wait on a decoder. An abort raises it and the start of a session lowers it.
  StopFlag abort_flag = false;

  // Conversion only.
  CriticalSection job_lock;                  // keeps an abort and the start of a job apart
  std::shared_ptr<ConversionJob> job;        // the one begun last
  std::shared_ptr<ConversionJob> outer_job;  // the same, or the one inside whose callback it runs

  // Playback only. Take the locks in this order.
  CriticalSection main_lock;              // the items, the current item and the decoder sessions
  CriticalSection worker_lock;            // the preview worker's rendering
  CriticalSection frame_lock;             // the decoded frame
  std::atomic<bool> locks_ready = false;  // from the start of a playback to the next reset
  UniqueHandle worker_thread;
  std::atomic<WorkerCommand> worker_command = WorkerCommand::Idle;
  std::atomic<bool> paused = false;
};

}  // namespace morvane
