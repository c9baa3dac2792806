/*
 * Follows the process's one log from its contended first opening to the exact text and truncation
 * of later lines.
 */
#include "platform/log.h"

#include <gtest/gtest.h>

#include <regex>
#include <thread>

#include "support/workbench.h"

namespace morvane {
namespace {

using scripted::Workbench;

// One test, because a process opens its log only once.
TEST(Log, IsOpenedAfreshOnceAndTakesWholeLines) {
  const Workbench bench;
  std::filesystem::create_directories(Workbench::LogPath().parent_path());
  std::ofstream(Workbench::LogPath()) << "left by an earlier process";
  EXPECT_EQ(LogFileHandle(), nullptr);
  {
    std::jthread firstWriters[8];
    // Each jthread joins at the end of the block, so all eight lines are written before the log is
    // read.
    for (auto& writer : firstWriters) writer = std::jthread([] { LogWrite(LogInfo, "first\n"); });
  }
  // The whole text must match, so a second heading, a torn line or the older content fails the
  // test.
  const std::regex opening(R"(={44}\n\d{4}/\d+/\d+ \d+:\d+:\d+\n={44}\n\n(\[INFO\]  first\n){8})");
  EXPECT_TRUE(std::regex_match(bench.Log(), opening)) << bench.Log();

  const Workbench later;
  LogWrite(LogDebug, "no line end");
  LogWrite(LogWarn, "%lld %ls\n", INT64_MAX, L"wide");
  LogWrite(LogError, "%s", std::string(5000, 'x').c_str());
  // The lines that came before this second bench are absent, and of the 5000 characters 4091 are
  // kept, not counting the prefix.
  EXPECT_EQ(later.Log(), "[DEBUG] no line end[WARN]  9223372036854775807 wide\n[ERROR] " +
                             std::string(4091, 'x'));

  DWORD flags = 0;
  EXPECT_TRUE(GetHandleInformation(LogFileHandle(), &flags));
  EXPECT_TRUE(flags & HANDLE_FLAG_INHERIT);
}

}  // namespace
}  // namespace morvane
