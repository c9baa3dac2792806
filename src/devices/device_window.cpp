/*
 * Ties a device object to its window through a pointer in the window's user data and a shared hold
 * that keeps the object alive. AdoptWindow sets up both, DeviceFor finds the device for each
 * message and undoes both at WM_NCDESTROY, and CloseDeviceWindow starts the destruction that leads
 * there.
 */
#include "devices/device_window.h"

namespace morvane {

void AdoptWindow(DeviceWindow& device, HWND window) {
  device.window = window;
  device.heldByWindow = device.shared_from_this();
  SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&device));
}

std::shared_ptr<DeviceWindow> DeviceFor(HWND window, UINT message) {
  auto* device = reinterpret_cast<DeviceWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (device == nullptr) return nullptr;
  if (message != WM_NCDESTROY) return device->closed ? nullptr : device->heldByWindow;

  SetWindowLongPtrW(window, GWLP_USERDATA, 0);
  device->window = nullptr;
  // This may be the last hold, so the device must not be touched after it goes.
  const auto lastUse = std::move(device->heldByWindow);
  return nullptr;
}

void CloseDeviceWindow(std::shared_ptr<DeviceWindow> device) {
  device->closed = true;
  // Read first, because the device may be gone once the hold is dropped.
  const HWND window = device->window;
  device.reset();
  if (window == nullptr) return;
  if (GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId()) {
    DestroyWindow(window);
  } else {
    PostMessageW(window, WM_CLOSE, 0, 0);  // which the default procedure answers by destroying
  }
}

}  // namespace morvane
