// What the sound output and the views have in common: a window that only its own thread can
// destroy, in a session that any thread may end.
//
// So a device has two holders, its session and its window, and lives until both have let go.
#pragma once

#include <windows.h>

#include <atomic>
#include <memory>
#include <new>
#include <utility>

namespace morvane {

struct DeviceWindow : std::enable_shared_from_this<DeviceWindow> {
  std::atomic<HWND> window = nullptr;  // null again once it is destroyed, by anyone
  std::atomic<bool> closed = false;
  std::shared_ptr<DeviceWindow> heldByWindow;
};

// Makes a newly created window the device's own, and a holder of it.
void AdoptWindow(DeviceWindow& device, HWND window);

// For a window procedure, which must call it for every message: the device that is to handle the
// message, or null when there is none yet or it has been closed.
std::shared_ptr<DeviceWindow> DeviceFor(HWND window, UINT message);

// Destroys the window at once on its own thread. From any other it only asks, and never blocks. The
// caller's hold is given up first, so that the device goes with its window, on that thread.
void CloseDeviceWindow(std::shared_ptr<DeviceWindow> device);

template <class Device, auto Destroy>
struct SessionHold {
  void operator()(Device*) { Destroy(std::move(device)); }

  std::shared_ptr<Device> device;
};

// A session's hold on a device: letting go hands it to Destroy.
template <class Device, auto Destroy>
using UniqueDevice = std::unique_ptr<Device, SessionHold<Device, Destroy>>;

// Null when memory is short.
template <class Unique>
Unique NewDevice() try {
  const auto device = std::make_shared<typename Unique::element_type>();
  return Unique(device.get(), {device});
} catch (const std::bad_alloc&) {
  return nullptr;
}

}  // namespace morvane
