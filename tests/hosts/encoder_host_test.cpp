/*
 * Tests the command line built for the encoder host, and then the host's life from start to finish
 * against a scripted encoder. The command-line tests need no process: LineFor turns settings into
 * a block and the block into text. The Encoder fixture scripts a behaviour, starts the host,
 * writes pictures and sound through the rings and finishes. What the scripted encoder recorded, or
 * how a write ended, is then compared with what was sent.
 */
#include "hosts/encoder_host.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <future>
#include <numeric>

#include "platform/text.h"
#include "support/process.h"
#include "support/workbench.h"

namespace morvane {
namespace {

using namespace scripted;
using namespace std::chrono_literals;

// The negative handle value checks the formatting: -4 has to appear as the unsigned 64-bit number
// 18446744073709551612. The result is empty when a setting cannot be put on the line.
std::optional<std::wstring> LineFor(const CodecParameter& params) {
  EncoderBlock block = MakeEncoderBlock(params);
  block.video_ring_mapping = 40;
  block.audio_ring_mapping = -4;
  return EncoderCommandLine(block, L"C:\\My App", 12);
}

TEST(EncoderCommandLine, HasEveryOptionInItsPlace) {
  CodecParameter params{};
  ASSERT_TRUE(StoreText(params.output_path, L"a b.mp4") && StoreText(params.format, L"mp4"));
  // The structure starts zeroed, so one character is already a terminated string.
  params.target[0] = L't';
  params.video_codec[0] = L'v';
  params.audio_codec[0] = L'a';
  params.device = 9;
  params.video_bitrate = -800;
  params.time_base_num = 1001;
  params.time_base_den = 30000;
  params.width = 640;
  params.height = 360;
  params.aspect_num = 16;
  params.aspect_den = 9;
  params.qp = 23;
  params.audio_bitrate = 96;
  params.sample_rate = 48000;
  params.channels = 2;
  // Set although no option in the expected line carries it.
  params.segment_length = 5 * kSecond;
  EXPECT_EQ(LineFor(params),
            LR"("C:\My App\tarnock.exe" "-logfile" 12 "-vshare" 40 "-ashare" 18446744073709551612 )"
            LR"("-o" "a b.mp4" "-f" "mp4" "-target" "t" "-vcodec" "v" "-b" -800 "-r" 1001 30000 )"
            LR"("-s" 640 360 "-aspect" 16 9 "-acodec" "a" "-ab" 96 "-ar" 48000 "-ac" 2 "-qp" 23 )"
            LR"("-device" 9 )");
}

TEST(EncoderCommandLine, LeavesOutWhatIsOffOrHalfGiven) {
  CodecParameter params{};
  // The value 2 shows that anything but zero disables a stream. Its bitrate, codec and shared ring
  // then vanish from the line, even though LineFor supplies both mappings.
  params.video_disable = params.audio_disable = 2;
  // One half of each pair stays zero, so neither "-r" nor "-aspect" appears. The size is written
  // even when it is 0 0.
  params.time_base_den = params.aspect_num = 1;
  EXPECT_EQ(LineFor(params),
            LR"("C:\My App\tarnock.exe" "-logfile" 12 "-o" "" "-f" "" "-s" 0 0 )"
            LR"("-vn" "-ar" 0 "-ac" 0 "-an" )");
}

TEST(EncoderCommandLine, LetsNoValueEscapeItsQuotes) {
  CodecParameter params{};
  ASSERT_TRUE(StoreText(params.output_path, LR"(a\b\\)"));
  // Windows reads backslashes before a quote as escapes, so the two at the end are doubled to
  // four, while the one in the middle stays single.
  EXPECT_NE(LineFor(params).value().find(LR"("-o" "a\b\\\\" "-f")"), std::wstring::npos);
  // Copied as it is, this value would close its quotes and add an option of its own, so the whole
  // line is refused.
  ASSERT_TRUE(StoreText(params.audio_codec, LR"(a" "-an)"));
  EXPECT_EQ(LineFor(params), std::nullopt);
  // Fills the array to its last element, leaving no terminator; such a text is refused too.
  std::ranges::fill(params.audio_codec, L'x');
  EXPECT_EQ(LineFor(params), std::nullopt);
}

class Encoder : public testing::Test {
 protected:
  // The script has to be in place before the start, because the host acts on it from its launch.
  int Start(const EncoderScript& script) {
    bench.ScriptEncoder(script);
    return StartEncoderHost(encoder, params, stop);
  }

  // The frame is sized from params, so a test that changes the dimensions must do so before Start.
  WaitResult WriteFrame(std::uint32_t colour = 0) {
    const std::vector<std::uint32_t> frame(params.width * params.height, colour);
    return EncoderHost_WriteFrame(encoder, reinterpret_cast<const std::uint8_t*>(frame.data()),
                                  stop);
  }

  WaitResult WriteSound(std::span<const std::int16_t> sound) {
    return EncoderHost_WriteAudio(encoder, reinterpret_cast<const std::uint8_t*>(sound.data()),
                                  sound.size_bytes(), stop);
  }

  // params is initialised from the bench, and the encoder, declared last, is destroyed before the
  // stop flag and the bench.
  Workbench bench;
  CodecParameter params = bench.Output();
  StopFlag stop = false;
  EncoderHost encoder;
};

TEST_F(Encoder, ReceivesEverythingPastEveryWrap) {
  // More frames than the 1024 entries of the ring's index, so the index wraps as well as the
  // slots.
  constexpr int kFrames = 1100;
  constexpr int kSamplesPerFrame = 1001;
  std::vector<std::uint32_t> colours(kFrames);
  std::vector<std::int16_t> sound(kFrames * kSamplesPerFrame);
  // Colours 1 to 1100 are all different, so a lost, repeated or swapped frame shows up in the
  // comparison.
  std::iota(colours.begin(), colours.end(), 1);
  for (std::size_t i = 0; i < sound.size(); ++i) sound[i] = SampleOf({}, i, 0);

  // One pixel per frame is enough to recognise its colour and keeps the recording small.
  ASSERT_EQ(Start({.keep = Keep::CentrePixel}), 0);
  for (int frame = 0; frame < kFrames; ++frame) {
    ASSERT_EQ(WriteSound({&sound[frame * kSamplesPerFrame], kSamplesPerFrame}), WaitResult::Ready);
    ASSERT_EQ(WriteFrame(colours[frame]), WaitResult::Ready);
  }
  EXPECT_EQ(EncoderHost_Finish(encoder, stop), EncoderOutcome::Finished);
  EXPECT_EQ(bench.Recorded().pixels, colours);
  EXPECT_EQ(bench.Recorded().samples, sound);
}

TEST_F(Encoder, IsReadyThroughItsAudioRingAlone) {
  // Without video there is no frame ring that could show that the host is ready.
  params.video_disable = 1;
  ASSERT_EQ(Start({}), 0);
  EXPECT_EQ(EncoderHost_Finish(encoder, stop), EncoderOutcome::Finished);
}

TEST_F(Encoder, AFailedStartLeavesNoChild) {
  // Measures how long a start takes to fail, so that the two kinds of failure can be compared
  // rather than held to a fixed time.
  const auto timeToFail = [this](EncoderFault fault) {
    const auto began = std::chrono::steady_clock::now();
    EXPECT_EQ(Start({.fault = fault}), -1);
    return std::chrono::steady_clock::now() - began;
  };
  // An exit ends the readiness poll at once; otherwise that takes 6 s or more.
  EXPECT_LT(timeToFail(EncoderFault::ExitAtStart) + 2s, timeToFail(EncoderFault::NeverReady));
  EXPECT_TRUE(Eventually([] { return ChildProcesses().empty(); }));

  params.height = 0;
  EXPECT_EQ(Start({}), -1);
  // An empty block, launched without going through StartEncoderHost, has to be refused by the
  // launch itself.
  encoder.encoder_block = {};
  EXPECT_EQ(LaunchEncoderHost(encoder), -1);
  EXPECT_THAT(bench.Log(), testing::EndsWith("[ERROR] Invalid This Codec Parameter:0(1140)\n"));
}

TEST_F(Encoder, EveryWriteEndsWhenTheHostIsKilledAndOnStop) {
  const std::vector<std::int16_t> sound(100'000);
  for (const bool video : {true, false}) {
    for (const bool kill : {true, false}) {
      stop = false;
      // Leaves only the stream under test switched on, so that each ring's wait is tried by
      // itself.
      params.video_disable = !video;
      ASSERT_EQ(Start({.fault = EncoderFault::Stall}), 0);
      auto writing = std::async(std::launch::async, [&] {
        WaitResult result = WaitResult::Ready;
        while (result == WaitResult::Ready) result = video ? WriteFrame() : WriteSound(sound);
        return result;
      });
      // Proves that the writer is really stuck before it is released.
      EXPECT_EQ(writing.wait_for(100ms), std::future_status::timeout);
      if (kill) KillProcess(GetProcessId(encoder.host.Process()));
      stop = !kill;
      ASSERT_EQ(writing.wait_for(2s), std::future_status::ready);
      // The result tells the caller why the write ended: the host died, or the caller asked to
      // stop.
      EXPECT_EQ(writing.get(), kill ? WaitResult::PeerExited : WaitResult::Stopped);
    }
  }
}

TEST_F(Encoder, AnEarlyExitOrABadCodeIsAFailure) {
  ASSERT_EQ(Start({.fault = EncoderFault::FailAtEnd}), 0);
  EXPECT_EQ(EncoderHost_Finish(encoder, stop), EncoderOutcome::Failed);

  // Exit code 0 does not help a host that leaves before it has been told to finish.
  ASSERT_EQ(Start({.fault = EncoderFault::Die, .exit_code = 0}), 0);
  WriteFrame();
  // Finish has to meet a host that is already gone, not one that is about to go.
  ASSERT_TRUE(Eventually([&] { return encoder.host.ExitCode().has_value(); }));
  EXPECT_EQ(EncoderHost_Finish(encoder, stop), EncoderOutcome::Failed);
}

}  // namespace
}  // namespace morvane
