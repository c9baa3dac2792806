// A test fixture that plays scripted clips through the DLL, as an application does.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <utility>
#include <vector>

#include "morvane/morvane.h"
#include "support/item_edits.h"
#include "support/pictures.h"
#include "support/process.h"
#include "support/workbench.h"

namespace morvane::test {

using scripted::Eventually;
using scripted::kSecond;
inline constexpr std::int64_t kTick = kSecond / 10;
inline constexpr UINT_PTR kRepaintTimer = 1001;  // on the first window, while paused

// A hidden window that keeps the module's messages.
class HostWindow {
 public:
  HostWindow() {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = Procedure;
    windowClass.lpszClassName = L"Test Host";
    // A second HostWindow finds the class already registered. This call then fails without harm,
    // and CreateWindowW uses the existing class.
    RegisterClassW(&windowClass);
    window_ = CreateWindowW(L"Test Host", nullptr, WS_POPUP, 0, 0, 400, 400, nullptr, nullptr,
                            nullptr, nullptr);
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  }
  HostWindow(const HostWindow&) = delete;
  ~HostWindow() { DestroyWindow(window_); }

  operator HWND() const { return window_; }
  // Looks among the direct children only, and gives null while there is no such view.
  HWND View() const { return FindWindowExW(window_, nullptr, L"Video View Windows", nullptr); }

  int ends = 0;
  std::vector<LPARAM> boxChanges;
  std::function<void()> onChildMadeOrGone;

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Null for messages that arrive during CreateWindowW, before the constructor stores the
    // pointer, so it may be used only for messages that come later.
    auto* self = reinterpret_cast<HostWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == MsgPlaybackEnded) ++self->ends;
    if (message == MsgBoxChanged) self->boxChanges.push_back(lParam);
    // Windows sends this in the middle of creating or destroying a child, so the callback sees the
    // state at that very moment.
    if (message == WM_PARENTNOTIFY && self->onChildMadeOrGone) self->onChildMadeOrGone();
    return DefWindowProcW(window, message, wParam, lParam);
  }

  HWND window_;
};

// For showing that something does not happen.
inline void PumpFor(std::chrono::milliseconds time) {
  // The condition never holds, so Eventually pumps messages for the whole time and returns false,
  // which is expected here.
  static_cast<void>(Eventually([] { return false; }, time));
}

// The current frame in the usual byte order, or none.
inline Image Captured() {
  unsigned char* bytes = nullptr;
  // `reserved` starts at -1 so that the check for 0 below shows that the call wrote it.
  int width = 0, height = 0, pitch = 0, reserved = -1;
  if (Morvane_GetCurrentBitmap(&bytes, &width, &height, &pitch, &reserved) != MorvaneOk) return {};
  EXPECT_EQ(pitch, width * 4);
  EXPECT_EQ(reserved, 0);
  Image image = FilledImage({width, height}, 0);
  for (int i = 0; i < width * height; ++i, bytes += 4) {
    // The bytes come as red, green, blue, alpha: 10 20 30 FF in hexadecimal becomes 0xFF102030.
    // Rows follow each other without a gap, as the pitch check expects.
    image.view().pixels[i] = Pixel{bytes[3]} << 24 | bytes[0] << 16 | bytes[1] << 8 | bytes[2];
  }
  return image;
}

inline void SendMouse(HWND view, UINT message, Point pointer) {
  // Sent rather than posted, so the view has handled the message when this returns.
  SendMessageW(view, message, 0, MAKELPARAM(pointer.x, pointer.y));
}

// With equal points this is a plain click, with no move between press and release.
inline void Drag(HWND view, Point from, Point to) {
  SendMouse(view, WM_MOUSEMOVE, from);
  SendMouse(view, WM_LBUTTONDOWN, from);
  if (to != from) SendMouse(view, WM_MOUSEMOVE, to);
  SendMouse(view, WM_LBUTTONUP, to);
}

class Player : public testing::Test {
 protected:
  static constexpr Size kArea = {256, 256};
  static constexpr Size kSecondArea = {128, 96};
  enum Views { kOneView, kTwoViews };

  // Runs before the members are destroyed, so the module is shut down while the windows, items and
  // bench still exist.
  ~Player() override { Morvane_Destory(); }

  // The reference is good until the next clip is added.
  MediaItem& Add(const scripted::ClipScript& clip) {
    return items.emplace_back(bench.AddClip(clip));
  }

  int Play(Views views = kOneView, MediaItem* background = nullptr) {
    // With one view the second window is null, though the size of the second area is passed all
    // the same.
    const int result = Morvane_RenderEx(items.data(), items.size(), background, first, kArea.width,
                                        kArea.height, views == kTwoViews ? HWND{second} : nullptr,
                                        kSecondArea.width, kSecondArea.height);
    Morvane_SetMsgHWND(first);
    return result;
  }

  bool ReachesTheEnd() {
    // `before` is taken at the call, so an end that was already counted does not satisfy the wait.
    return Eventually([this, before = first.ends] { return first.ends > before; });
  }

  static bool Reaches(std::int64_t time) {
    return Eventually([time] { return Morvane_GetCurrentTime() >= time; });
  }

  // To compare with scripted::FrameTag; 0 without a frame.
  static Pixel CurrentTag() {
    // An empty image is returned when the module has no frame to give, and its pixels must not be
    // read.
    const Image frame = Captured();
    return frame ? frame.view().pixels[0] : 0;
  }

  scripted::Workbench bench;
  std::vector<MediaItem> items;
  HostWindow first, second;
};

}  // namespace morvane::test
