// The module's children, as an application's user would meet them.
#include "support/conversion.h"

namespace scripted {
namespace {

namespace fs = std::filesystem;
using morvane::UniqueHandle;

// A null module names the running executable, so the folder does not depend on the current
// directory.
fs::path ProgramFolder() {
  wchar_t path[MAX_PATH];
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  return fs::path(path).parent_path();
}

class Transport : public ConversionTest {
 protected:
  // Writes the item and the parameters into the bench's folder and starts small_host there, so
  // that the bare names on its command line resolve. The caller owns the returned process handle
  // and does the waiting; the job is only borrowed.
  UniqueHandle StartSmallHost(const fs::path& folder, const MediaItem& item, HANDLE job = nullptr) {
    WriteRecords<MediaItem>(bench.PathOf(L"item"), {&item, 1});
    WriteRecords<CodecParameter>(bench.PathOf(L"params"), {&params, 1});
    // CreateProcessW may write to the command line, so it gets a buffer, not a literal.
    std::wstring line = L"small_host item params";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    EXPECT_TRUE(CreateProcessW((folder / L"small_host.exe").c_str(), line.data(), nullptr, nullptr,
                               FALSE, CREATE_SUSPENDED, nullptr, bench.PathOf(L"").c_str(),
                               &startup, &started));
    // The host is still suspended here. Had it run first, it could have started children outside
    // the job.
    EXPECT_TRUE(job == nullptr || AssignProcessToJobObject(job, started.hProcess));
    ResumeThread(started.hThread);
    CloseHandle(started.hThread);
    return UniqueHandle(started.hProcess);
  }

  // Waits without a time limit. The exit code comes back as an int, so that it compares equal to a
  // negative HRESULT such as E_FAIL.
  int RunSmallHost(const fs::path& folder, HANDLE job = nullptr) {
    const UniqueHandle host = StartSmallHost(folder, bench.AddClip(), job);
    WaitForSingleObject(host.get(), INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(host.get(), &code);
    return static_cast<int>(code);
  }
};

TEST_F(Transport, EveryPixelCrossesARingThatIsSplitIntoViews) {
  // The decoder's ring has one slot in its first view and fifteen in its second.
  constexpr int kFrames = 18;
  // Eighteen frames are two more than the 1 + 15 slots, so slots are used again. The crop below is
  // the bottom right corner at the output's own size: nothing is scaled, and pixels compare one to
  // one.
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

TEST_F(Transport, AFrameMayCarryNearlyARingfulOfSound) {
  constexpr int kPeriods = 148;  // of 1/25 s: one more would not fit
  const ClipScript clip{.duration = kPeriods * kSecond / 25 * 2};
  // An output frame now lasts 148/25 s = 5.92 s, and the clip fills two. At 44,280 Hz each takes
  // 262,137.6 sample frames, so the fuller one carries 262,138.
  params.time_base_num = kPeriods;
  params.sample_rate = 44'280;  // leaves 24 bytes of the ring free
  ASSERT_EQ(Convert({bench.AddClip(clip)}), MorvaneOk);
  Samples samples;
  AppendSound(samples, clip, 0, params.sample_rate * kPeriods * 2 / 25);
  EXPECT_TRUE(Same(bench.Recorded().samples, samples));
}

// The pipe's reading end reports a broken pipe only once no process holds the writing end. A child
// that had inherited the writing end would keep the pipe whole and make the peek succeed.
TEST_F(Transport, AChildHoldsNoHandleThatIsNotItsOwn) {
  HANDLE reading = nullptr;
  HANDLE writing = nullptr;
  SECURITY_ATTRIBUTES attributes = morvane::InheritableAttributes();
  ASSERT_TRUE(CreatePipe(&reading, &writing, &attributes, 0));
  const UniqueHandle pipe(reading);
  const MediaItem item = bench.AddClip({.fault = DecoderFault::Deaf});
  ASSERT_EQ(Start({item}), MorvaneOk);
  // Without a started child the check below would pass for nothing.
  ASSERT_TRUE(Eventually([&] { return !Workbench::Launches(item).empty(); }));

  CloseHandle(writing);
  EXPECT_FALSE(PeekNamedPipe(pipe.get(), nullptr, 0, nullptr, nullptr, nullptr));
}

// The job does not permit breakaway, so a process in it cannot start a child outside it, and
// CreateProcessW fails if asked to.
TEST_F(Transport, WorksForAnApplicationInAJobThatLetsNothingOut) {
  const UniqueHandle job(CreateJobObjectW(nullptr, nullptr));
  EXPECT_EQ(RunSmallHost(ProgramFolder(), job.get()), MorvaneOk);
  EXPECT_EQ(bench.Recorded().FrameCount(), 50);
}

TEST_F(Transport, NoChildOutlivesAKilledApplication) {
  // A stalled probe has one child; a stalled conversion has two.
  for (const auto& [fault, children] :
       {std::pair{DecoderFault::Stall, 1u}, {DecoderFault::Deaf, 2u}}) {
    const MediaItem item = bench.AddClip({.fault = fault});
    const UniqueHandle host = StartSmallHost(ProgramFolder(), item);
    // The open handle keeps this id from being reused while children are looked up by it.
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
