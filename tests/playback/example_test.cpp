// The example application's player, on the scripted decoder.
#include <gtest/gtest.h>

#include "platform/resources.h"
#include "support/player.h"

namespace morvane::test {
namespace {

TEST(ExamplePlayer, PausesSeeksSavesASnapshotAndQuits) {
  scripted::Workbench bench;
  const MediaItem clip = bench.AddClip({.id = 9, .duration = 600 * kSecond});
  // CreateProcessW may write to its command line, so this has to be a modifiable string.
  std::wstring command =
      L"morvane-cli.exe play \"" + std::wstring(clip.path) + L"\" --crop 2,2,8,4";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  // The player's working directory is the bench's folder, which is where its snapshots are looked
  // for below.
  ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                             bench.PathOf(L"").c_str(), &startup, &started));
  const UniqueHandle process(started.hProcess), thread(started.hThread);

  HWND window = nullptr;
  // FindWindowW gives null until the window exists, and a null window is not visible, so one poll
  // waits for both its creation and its showing.
  ASSERT_TRUE(Eventually(
      [&] { return IsWindowVisible(window = FindWindowW(L"Morvane Player", nullptr)); }));
  // Posted keys are taken in order, so the first snapshot shows the paused picture before the
  // seeks and the second shows it after them.
  for (const int key : {VK_SPACE, int{'S'}, VK_RIGHT, VK_RIGHT, VK_LEFT, int{'S'}, VK_ESCAPE}) {
    PostMessageW(window, WM_KEYDOWN, key, 0);
  }
  DWORD exitCode = STILL_ACTIVE;
  ASSERT_TRUE(Eventually(
      [&] { return GetExitCodeProcess(process.get(), &exitCode) && exitCode != STILL_ACTIVE; }));
  EXPECT_EQ(exitCode, 0u);

  // The low byte of a pixel is its frame's number. Each seek also plays one tick.
  constexpr int kHeaderBytes = 54;
  const auto before = scripted::ReadRecords<std::uint8_t>(bench.PathOf(L"snapshot-1.bmp"));
  const auto after = scripted::ReadRecords<std::uint8_t>(bench.PathOf(L"snapshot-2.bmp"));
  ASSERT_EQ(before.size(), kHeaderBytes + 8 * 4 * sizeof(Pixel));
  ASSERT_EQ(after.size(), before.size());
  // Two steps right and one left leave 50 frames, and the three seeks add 3. The cast keeps the
  // difference modulo 256, so bytes of 250 and then 47 also give 53.
  EXPECT_EQ(static_cast<std::uint8_t>(after[kHeaderBytes] - before[kHeaderBytes]), 50 + 3);
}

}  // namespace
}  // namespace morvane::test
