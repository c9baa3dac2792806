// The module's children, as an application's user would meet them.
#include "support/conversion.h"

namespace scripted {
namespace {

namespace fs = std::filesystem;
using morvane::UniqueHandle;

fs::path ProgramFolder() {
  wchar_t path[MAX_PATH];
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  return fs::path(path).parent_path();
}

class Transport : public ConversionTest {
 protected:
  UniqueHandle StartSmallHost(const fs::path& folder, const MediaItem& item) {
    WriteRecords<MediaItem>(bench.PathOf(L"item"), {&item, 1});
    WriteRecords<CodecParameter>(bench.PathOf(L"params"), {&params, 1});
    std::wstring line = L"small_host item params";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    EXPECT_TRUE(CreateProcessW((folder / L"small_host.exe").c_str(), line.data(), nullptr, nullptr,
                               FALSE, 0, nullptr, bench.PathOf(L"").c_str(), &startup, &started));
    CloseHandle(started.hThread);
    return UniqueHandle(started.hProcess);
  }

  int RunSmallHost(const fs::path& folder) {
    const UniqueHandle host = StartSmallHost(folder, bench.AddClip());
    WaitForSingleObject(host.get(), INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(host.get(), &code);
    return static_cast<int>(code);
  }
};

TEST_F(Transport, EveryPixelCrossesARingThatIsSplitIntoViews) {
  // The decoder's ring has one slot in its first view and fifteen in its second.
  constexpr int kFrames = 18;
  const ClipScript clip{.width = 2560,
                        .height = 1440,
                        .duration = kFrames * kSecond / 25,
                        .picture = Picture::Coordinates};
  MediaItem item = bench.AddClip(clip);
  item.crop_x = clip.width - params.width;
  item.crop_y = clip.height - params.height;
  item.crop_width = params.width;
  item.crop_height = params.height;
  ASSERT_EQ(Convert({item}), MorvaneOk);

  Frames pixels;
  for (int frame = 0; frame < kFrames; ++frame) {
    for (int y = item.crop_y; y < clip.height; ++y) {
      for (int x = item.crop_x; x < clip.width; ++x) pixels.push_back(PixelOf(clip, frame, x, y));
    }
  }
  EXPECT_TRUE(Same(bench.Recorded().pixels, pixels));
}

TEST_F(Transport, FramesAndSoundCrossEveryWrapOfBothRings) {
  constexpr int kFrames = 1100;
  const ClipScript clip{.width = 8, .height = 6, .duration = kFrames * kSecond / 25};
  params.width = clip.width;
  params.height = clip.height;
  ASSERT_EQ(Convert({bench.AddClip(clip)}), MorvaneOk);

  Frames frames;
  Samples samples;
  AppendFrames(frames, clip, 0, kFrames);
  AppendSound(samples, clip, 0, kFrames * kSamplesPerFrame);
  const Recording recording = bench.Recorded();
  EXPECT_TRUE(Same(recording.CentrePixels(), frames));
  EXPECT_TRUE(Same(recording.samples, samples));
  const fs::path encoder = ProgramFolder() / L"tarnock.exe";
  EXPECT_TRUE(recording.command_line.starts_with(L'"' + encoder.native() + L"\" \"-logfile\" "));
}

TEST_F(Transport, NoChildOutlivesAKilledApplication) {
  // A stalled probe has one child; a stalled conversion has two.
  for (const auto& [fault, children] :
       {std::pair{DecoderFault::Stall, 1u}, {DecoderFault::Deaf, 2u}}) {
    const MediaItem item = bench.AddClip({.fault = fault});
    const UniqueHandle host = StartSmallHost(ProgramFolder(), item);
    const DWORD id = GetProcessId(host.get());
    ASSERT_TRUE(Eventually([&, count = children] {
      return Workbench::Launches(item).size() == count && ChildProcesses(id).size() == count;
    }));
    KillProcess(id);
    EXPECT_TRUE(Eventually([&] { return ChildProcesses(id).empty(); }));
  }
}

TEST_F(Transport, HostsAreLookedForBesideTheApplication) {
  const auto ship = [&](const wchar_t* name) {
    ASSERT_TRUE(CopyFileW((ProgramFolder() / name).c_str(), bench.PathOf(name).c_str(), FALSE));
  };
  for (const wchar_t* name : {L"small_host.exe", L"MorvaneDLL.dll", L"Opalith.dll"}) ship(name);
  EXPECT_EQ(RunSmallHost(bench.PathOf(L"")), E_FAIL);
  ship(L"belmire.exe");
  EXPECT_EQ(RunSmallHost(bench.PathOf(L"")), ErrEncoderStart);
  ship(L"tarnock.exe");
  EXPECT_EQ(RunSmallHost(bench.PathOf(L"")), MorvaneOk);
}

}  // namespace
}  // namespace scripted
