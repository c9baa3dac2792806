// The player's window: two panes side by side for Morvane's views, and a line of text below them.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace cli {

class PlayerWindow {
 public:
  static constexpr int kPaneWidth = 560;
  static constexpr int kPaneHeight = 315;

  explicit PlayerWindow(const std::wstring& title);
  ~PlayerWindow();
  PlayerWindow(const PlayerWindow&) = delete;
  PlayerWindow& operator=(const PlayerWindow&) = delete;

  HWND Handle() const { return window_; }
  HWND EditingPane() const { return editingPane_; }
  HWND ResultPane() const { return resultPane_; }

  // Call it once the playback has made its views. Closing the window then posts WM_QUIT.
  void Show();

  void SetStatus(const std::wstring& text);

 private:
  struct LiftedView {
    HWND view;
    POINT place;  // in the window's client area
  };

  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  void LiftView(HWND pane);
  void MoveLiftedViews() const;

  HWND window_ = nullptr;
  HWND editingPane_ = nullptr;
  HWND resultPane_ = nullptr;
  HWND statusLine_ = nullptr;
  std::wstring status_;
  std::vector<LiftedView> lifted_;
};

}  // namespace cli
