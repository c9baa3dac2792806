// The play command.
#include <algorithm>
#include <cwchar>
#include <iterator>

#include "clips.h"
#include "commands.h"
#include "console.h"
#include "files.h"
#include "player_window.h"

namespace cli {
namespace {

constexpr std::int64_t kSeekStep = 5 * kSecond;

// Takes the first free number: with snapshot-1.bmp and snapshot-2.bmp present, it writes
// snapshot-3.bmp. A failure is only printed, so that the playback goes on.
void SaveSnapshot() {
  std::wstring name;
  for (int number = 1; name.empty() || FileExists(name); ++number) {
    name = L"snapshot-" + std::to_wstring(number) + L".bmp";
  }
  if (Morvane_GetCurrentBitmap2(name.c_str()) == MorvaneOk) {
    Print(L"Saved " + name + L"\n");
  } else {
    PrintError(L"morvane-cli: cannot save " + name + L"\n");
  }
}

// Morvane reads and edits the clips in place, so they must outlive this.
class Player {
 public:
  Player(std::vector<MediaItem>& clips, MediaItem* music, const std::wstring& title)
      : clips_(clips), window_(title) {
    constexpr int kWidth = PlayerWindow::kPaneWidth, kHeight = PlayerWindow::kPaneHeight;
    const int result = Morvane_RenderEx(clips.data(), clips.size(), music, window_.EditingPane(),
                                        kWidth, kHeight, window_.ResultPane(), kWidth, kHeight);
    if (result != MorvaneOk) {
      // The destructor does not run when a constructor throws, so the clean-up has to be done
      // here.
      Morvane_Destory();
      throw Failure{L"cannot play (code " + std::to_wstring(result) + L")"};
    }
    // Playback events then arrive as messages for this window, where Run picks them out.
    Morvane_SetMsgHWND(window_.Handle());
    // Comes after the rendering call, because Show may have to look up the views inside the panes.
    window_.Show();
  }

  // Runs before the members are destroyed, so the playback is ended while its window still exists.
  ~Player() { Morvane_Destory(); }

  // The message loop is also what drives the playback.
  void Run() {
    // GetMessageW returns 0 for WM_QUIT and -1 for an error; both end the loop.
    for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0;) {
      // Keys are handled whichever of the thread's windows has the focus, so they still work after
      // a click into a pane.
      if (message.message == WM_KEYDOWN) PressKey(message.wParam);
      // Messages for other windows are left out, since the same numbers could mean something else
      // there.
      if (message.hwnd == window_.Handle()) NoteEvent(message);
      DispatchMessageW(&message);
      window_.SetStatus(Status());
    }
  }

 private:
  void NoteEvent(const MSG& message) {
    if (message.message == MsgPlaybackEnded) HoldLastFrame();
    // The message carries the index of the clip; at() throws if it is out of range.
    if (message.message == MsgBoxChanged) editedClip_ = &clips_.at(message.lParam);
  }

  // Only a paused playback keeps redrawing its frame, so that drags still show.
  void HoldLastFrame() {
    // Leaves paused_ alone, because it records what the user chose, and Seek needs to know that
    // afterwards.
    ended_ = true;
    Morvane_Pause();
  }

  void PressKey(WPARAM key) {
    if (key == VK_SPACE) PauseOrPlay();
    if (key == VK_LEFT) Seek(Morvane_GetCurrentTime() - kSeekStep);
    if (key == VK_RIGHT) Seek(Morvane_GetCurrentTime() + kSeekStep);
    if (key == 'S') SaveSnapshot();
    if (key == VK_ESCAPE) PostQuitMessage(0);
  }

  // At the end it starts over.
  void PauseOrPlay() {
    if (ended_) return Seek(0);
    paused_ = !paused_;
    paused_ ? Morvane_Pause() : Morvane_Resume();
  }

  void Seek(std::int64_t time) {
    Morvane_RenderSeek(time);
    // HoldLastFrame paused the playback at the end, so a seek from there has to resume it, unless
    // the user had paused it. Away from the end, a seek leaves the pause state as it was.
    if (ended_ && !paused_) Morvane_Resume();
    ended_ = false;
  }

  // After an edit it gives the crop in the form that convert takes.
  std::wstring Status() const {
    const std::int64_t duration = Morvane_GetDuration();
    std::wstring status = ended_ ? L"Ended" : paused_ ? L"Paused" : L"Playing";
    // The current time can pass the duration, so it is capped for display.
    status += L" at " + SecondsText(std::min(Morvane_GetCurrentTime(), duration)) + L" of " +
              SecondsText(duration);
    if (editedClip_ == nullptr) return status;

    // Large enough for the longest text: 13 characters in front, four numbers of up to 11, three
    // commas and the terminator make 61.
    wchar_t crop[80];
    std::swprintf(crop, std::size(crop), L"      --crop %d,%d,%d,%d", editedClip_->crop_x,
                  editedClip_->crop_y, editedClip_->crop_width, editedClip_->crop_height);
    return status + crop;
  }

  const std::vector<MediaItem>& clips_;
  PlayerWindow window_;
  const MediaItem* editedClip_ = nullptr;
  bool paused_ = false;
  bool ended_ = false;
};

}  // namespace

void Play(Arguments& arguments) {
  const std::vector<std::wstring> inputs = arguments.Operands(L"IN");
  const ClipEdits edits = TakeClipEdits(arguments);
  const std::optional<std::wstring> musicPath = arguments.TakeText(L"--music");
  arguments.ExpectNoOtherFlags();

  std::vector<MediaItem> clips;
  for (const std::wstring& input : inputs) clips.push_back(MakeClip(input, edits));
  std::optional<MediaItem> music;
  if (musicPath) music = ProbeMusic(*musicPath);

  // The temporary Player lives until Run returns. The clips and the music are declared above it
  // and so outlast it, and the vector must not grow while Morvane holds its address.
  Player(clips, music ? &*music : nullptr, inputs.front() + L" - Morvane").Run();
}

}  // namespace cli
