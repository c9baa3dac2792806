/*
 * Builds a window of fixed size from plain static controls: two panes that host Morvane's views,
 * each under a caption, and a status line beside a line of key hints. The constructor makes the
 * window and the panes, the caller starts the playback in them, and Show comes after that. Under
 * Wine, Show also turns the views into separate windows, which then have to follow each move of
 * the main one. Closing the window only posts WM_QUIT; the destructor is what destroys it.
 */
#include "player_window.h"

#include "console.h"

namespace cli {
namespace {

constexpr wchar_t kClassName[] = L"Morvane Player";
// Without a sizing border or a maximize box the window keeps its size, which the fixed positions
// below rely on. WS_CLIPCHILDREN keeps it from painting over the panes.
constexpr DWORD kFixedFrame = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

constexpr int kMargin = 12;
constexpr int kLineHeight = 20;
constexpr int kPaneTop = kMargin + kLineHeight;
constexpr int kResultLeft = 2 * kMargin + PlayerWindow::kPaneWidth;
// With panes of 560x315, the panes start at y 32, the right one at x 584, and the status line is
// at y 359.
constexpr int kStatusTop = kPaneTop + PlayerWindow::kPaneHeight + kMargin;

HWND AddChild(HWND parent, const wchar_t* text, DWORD style, POINT place, int height) {
  const HWND child =
      CreateWindowW(L"STATIC", text, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | style, place.x,
                    place.y, PlayerWindow::kPaneWidth, height, parent, nullptr, nullptr, nullptr);
  SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)),
               FALSE);
  return child;
}

HWND AddLine(HWND parent, const wchar_t* text, POINT place) {
  return AddChild(parent, text, SS_LEFTNOWORDWRAP, place, kLineHeight);
}

// Without SS_NOTIFY the mouse would pass through the pane, and the view inside it.
HWND AddPane(HWND parent, const wchar_t* caption, int left) {
  AddLine(parent, caption, {left, kMargin});
  return AddChild(parent, L"", SS_BLACKRECT | SS_NOTIFY, {left, kPaneTop},
                  PlayerWindow::kPaneHeight);
}

bool RunsUnderWine() {
  // Wine's ntdll exports this function and that of Windows does not.
  return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

}  // namespace

PlayerWindow::PlayerWindow(const std::wstring& title) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = Procedure;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  windowClass.lpszClassName = kClassName;
  RegisterClassW(&windowClass);

  // The client area comes to 1156x385. AdjustWindowRect then grows the rectangle outwards, so left
  // and top turn negative and the outer size has to be taken as a difference.
  RECT frame{0, 0, kResultLeft + kPaneWidth + kMargin, kStatusTop + kLineHeight + kMargin / 2};
  AdjustWindowRect(&frame, kFixedFrame, FALSE);
  window_ = CreateWindowW(kClassName, title.c_str(), kFixedFrame, CW_USEDEFAULT, CW_USEDEFAULT,
                          frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                          nullptr, nullptr);
  if (window_ == nullptr) throw Failure{L"cannot open a window"};
  // Messages sent while the window was being created found no pointer here, which is why Procedure
  // checks for null.
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));

  editingPane_ =
      AddPane(window_, L"Source: drag the crop, or click the watermark and drag it", kMargin);
  resultPane_ = AddPane(window_, L"Result", kResultLeft);
  statusLine_ = AddLine(window_, L"", {kMargin, kStatusTop});
  AddLine(window_, L"Space: pause      Left, Right: seek      S: snapshot      Esc: quit",
          {kResultLeft, kStatusTop});
}

PlayerWindow::~PlayerWindow() { DestroyWindow(window_); }

void PlayerWindow::Show() {
  ShowWindow(window_, SW_SHOW);
  if (!RunsUnderWine()) return;
  LiftView(editingPane_);
  LiftView(resultPane_);
  MoveLiftedViews();
}

void PlayerWindow::SetStatus(const std::wstring& text) {
  // Player::Run calls this after each message, so an unchanged text is skipped to spare a repaint.
  if (text == status_) return;
  status_ = text;
  SetWindowTextW(statusLine_, text.c_str());
}

// Some builds of Wine never bring a Direct3D child window to the screen, so there each view floats
// above its pane as a window of its own. Windows needs none of this.
void PlayerWindow::LiftView(HWND pane) {
  const HWND view = GetWindow(pane, GW_CHILD);
  POINT place{};
  // Has to happen before SetParent, while the view still sits in its pane. It turns the view's
  // corner into client coordinates of the main window.
  MapWindowPoints(view, window_, &place, 1);
  SetParent(view, nullptr);
  SetWindowLongPtrW(view, GWL_STYLE, WS_POPUP | WS_VISIBLE);
  SetWindowLongPtrW(view, GWL_EXSTYLE, WS_EX_TOOLWINDOW);
  // For a window without a parent this sets the owner, which keeps the view above the main window
  // and hides it when that is minimised.
  SetWindowLongPtrW(view, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(window_));
  lifted_.push_back({view, place});
}

void PlayerWindow::MoveLiftedViews() const {
  // The binding is a copy, so the conversion to screen coordinates leaves the stored place
  // relative to the window. With the client area at 100,150, a place of 12,32 becomes 112,182.
  for (auto [view, place] : lifted_) {
    ClientToScreen(window_, &place);
    // The zeros for the size are ignored because of SWP_NOSIZE. SWP_NOACTIVATE leaves the focus
    // where it is, and SWP_FRAMECHANGED makes the styles set in LiftView take effect.
    SetWindowPos(view, HWND_TOP, place.x, place.y, 0, 0,
                 SWP_NOSIZE | SWP_NOACTIVATE | SWP_FRAMECHANGED | SWP_SHOWWINDOW);
  }
}

LRESULT CALLBACK PlayerWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const auto* self = reinterpret_cast<PlayerWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // Without lifted views the list is empty, and a move does nothing here.
  if (message == WM_MOVE && self != nullptr) self->MoveLiftedViews();
  if (message != WM_CLOSE) return DefWindowProcW(window, message, wParam, lParam);
  // WM_CLOSE does not reach the default procedure, which would destroy the window while the
  // playback still uses it. The quit message ends the loop in Player::Run first.
  PostQuitMessage(0);
  return 0;
}

}  // namespace cli
