#include "hosts/wait.h"

namespace morvane {

bool WaitOneStep(HANDLE event, HANDLE peer) {
  const DWORD step = event != nullptr ? kWaitStepMs : kPollStepMs;
  HANDLE handles[2];
  DWORD count = 0;
  // The peer goes first, so that an event that is set again and again cannot hide its exit.
  if (peer != nullptr) handles[count++] = peer;
  if (event != nullptr) handles[count++] = event;
  if (count == 0) {
    Sleep(step);
    return false;
  }
  return WaitForMultipleObjects(count, handles, FALSE, step) == WAIT_OBJECT_0 && peer != nullptr;
}

}  // namespace morvane
