// The entry of every test program: GoogleTest, with a time limit on each test.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <thread>

namespace {

constexpr std::chrono::seconds kTimeLimit{300};

// Ends the program when a test hangs, and says which one it was.
class Watchdog : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo& test) override {
    finished_ = {};
    watcher_ = std::thread([&test, finished = finished_.get_future()] {
      if (finished.wait_for(kTimeLimit) == std::future_status::ready) return;
      std::printf("[ TIMEOUT  ] %s.%s\n", test.test_suite_name(), test.name());
      std::fflush(stdout);
      std::_Exit(EXIT_FAILURE);
    });
  }

  void OnTestEnd(const testing::TestInfo&) override {
    finished_.set_value();
    watcher_.join();
  }

  std::promise<void> finished_;
  std::thread watcher_;
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new Watchdog);
  return RUN_ALL_TESTS();
}
