/*
 * Drives a DecoderSession against scripted decoder hosts whose pictures and samples can be
 * computed from the clip and the frame number. A test describes a clip, turns it into a request
 * with RequestFor, opens the session and then reads frames and sound in step. The remembered clip
 * tells the reading helpers what to expect, and the shared abort flag lets a test interrupt a
 * wait. Beyond plain playback, the tests cover seeks, ended streams, dead or unresponsive hosts,
 * refused requests and leaked handles.
 */
#include "hosts/decoder_session.h"

#include <gmock/gmock.h>

#include <future>

#include "platform/text.h"
#include "support/process.h"
#include "support/workbench.h"

namespace morvane {
namespace {

using namespace scripted;
using namespace std::chrono_literals;
using testing::Each;

constexpr int kFrameRate = 25;
constexpr int kSampleRate = 44100;
constexpr int kSamplesPerFrame = kSampleRate / kFrameRate;

class Decoder : public testing::Test {
 protected:
  // Remembers the script for ExpectFrames. The request points into the item member, so a later
  // call also changes what an earlier request refers to.
  DecodeRequest RequestFor(const ClipScript& script) {
    clip = script;
    item = bench.AddClip(script);
    return {.path = WideToUtf8(item.path),
            .media_info = &item.media_info,
            .time_base_num = 1,
            .time_base_den = kFrameRate,
            .sample_rate = kSampleRate,
            .channels = 1,
            .bits_per_sample = 16,
            .width = script.width,
            .height = script.height};
  }

  // Clearing first lets a test open the same session repeatedly. The abort flag is attached after
  // the clearing, and before the open, so that it is in place for whatever the open waits for.
  int Open(const DecodeRequest& request) {
    DecoderSession_Clear(session).abort_flag = &abort;
    return DecoderSession_Open(session, request);
  }

  // Both start from buffers that are neither black nor silent.
  std::vector<std::uint32_t> NextFrame() {
    // The filler tells a read that left the buffer alone from one that painted it black.
    std::vector<std::uint32_t> frame(clip.width * clip.height, 0xDDDDDDDD);
    DecoderSession_ReadFrame(session, reinterpret_cast<std::uint8_t*>(frame.data()));
    DecoderSession_ReleaseFrame(session);
    return frame;
  }

  // The sound is mono with 16 bits a sample, hence two bytes for each. The filler of -1 cannot be
  // mistaken for silence.
  std::vector<std::int16_t> NextSound(int samples = kSamplesPerFrame) {
    std::vector<std::int16_t> sound(samples, -1);
    DecoderSession_ReadAudio(session, reinterpret_cast<std::uint8_t*>(sound.data()), samples * 2);
    return sound;
  }

  // Reads the pictures and the sound of these frames.
  void ExpectFrames(int first, int end) {
    for (int frame = first; frame < end; ++frame) {
      // A repeated picture keeps the tag of its first frame: with 3 repeats, frames 3, 4 and 5 all
      // carry the tag of frame 3.
      ASSERT_THAT(NextFrame(), Each(FrameTag(clip.id, frame - frame % clip.repeats))) << frame;
      std::vector<std::int16_t> sound(kSamplesPerFrame);
      for (int i = 0; i < kSamplesPerFrame; ++i) {
        // Samples are numbered through the whole clip, so frame 2 starts at 3528. A single lost or
        // doubled sample would shift everything after it.
        sound[i] = SampleOf(clip, frame * kSamplesPerFrame + i, 0);
      }
      ASSERT_EQ(NextSound(), sound) << frame;
    }
  }

  void ExpectBlackAndSilence() {
    EXPECT_THAT(NextFrame(), Each(0u));
    EXPECT_THAT(NextSound(), Each(0));
  }

  // The session is declared last and so destroyed first, while the abort flag it points to still
  // exists.
  Workbench bench;
  ClipScript clip;
  MediaItem item;
  StopFlag abort = false;
  DecoderSession session;
};

TEST_F(Decoder, DeliversEverythingPastEveryWrapThenBlackAndSilence) {
  for (const int repeats : {1, 3}) {
    // 44 seconds are 1100 frames, more than the 1024 entries of the ring's index as well as its 16
    // slots. With 3 repeats, fewer pictures serve the same number of frames.
    ASSERT_EQ(
        Open(RequestFor({.width = 4, .height = 2, .duration = 44 * kSecond, .repeats = repeats})),
        0);
    ExpectFrames(0, 44 * kFrameRate);
    ExpectBlackAndSilence();
    EXPECT_TRUE(DecoderSession_AtEnd(session));
    EXPECT_FALSE(session.failed);
  }
}

TEST_F(Decoder, SeeksWhileTheHostIsBlockedOnFullRings) {
  ASSERT_EQ(Open(RequestFor({.duration = 600 * kSecond})), 0);
  ExpectFrames(0, 5);
  // One seek goes forwards and one backwards.
  for (const int second : {100, 2}) {
    // Sixteen queued slots mean that the ring is full and the host cannot store another picture.
    ASSERT_TRUE(Eventually([&] { return session.video_ring->Header().queued_slots == 16; }));
    EXPECT_EQ(DecoderSession_Seek(session, second * kSecond), 0);
    // Twenty frames are more than the ring holds, so pictures left over from before the seek could
    // not go unnoticed.
    ExpectFrames(second * kFrameRate, second * kFrameRate + 20);
  }
  EXPECT_FALSE(DecoderSession_AnyStreamEnded(session));
}

TEST_F(Decoder, OneEndedStreamIsNotTheEnd) {
  ASSERT_EQ(Open(RequestFor({.duration = 2 * kSecond})), 0);
  // Nothing is read here, so one stream is held back by its full ring while the other runs to its
  // end.
  ASSERT_TRUE(Eventually([&] { return DecoderSession_AnyStreamEnded(session); }));
  EXPECT_FALSE(DecoderSession_AtEnd(session));
}

TEST_F(Decoder, AHostThatDiesIsAFailureOnceItsDataHasRunOut) {
  // A fifth of a second is five frames, which the test still expects to read after the process has
  // gone.
  ASSERT_EQ(Open(RequestFor({.fault = DecoderFault::Die, .fault_time = kSecond / 5})), 0);
  ASSERT_TRUE(Eventually([&] { return session.host.ExitCode().has_value(); }));
  ExpectFrames(0, 5);
  // The exit alone is not yet a failure; the flag goes up when a read finds nothing more to
  // deliver.
  EXPECT_FALSE(session.failed);
  ExpectBlackAndSilence();
  EXPECT_TRUE(session.failed);
}

TEST_F(Decoder, EveryWaitEndsWhenTheHostIsKilledAndOnAbort) {
  // The three calls that can block on the host. When a wait is cut short, the reads give black or
  // silence and the seek still returns 0.
  const std::function<void()> waits[] = {
      [&] { EXPECT_THAT(NextFrame(), Each(0u)); },
      [&] { EXPECT_THAT(NextSound(), Each(0)); },
      [&] { EXPECT_EQ(DecoderSession_Seek(session, kSecond), 0); },
  };
  for (const auto& wait : waits) {
    for (const bool kill : {true, false}) {
      // The previous round may have left the flag raised, which would end the new wait at once.
      abort = false;
      ASSERT_EQ(Open(RequestFor({.fault = DecoderFault::Deaf})), 0);
      // Makes sure that the host is really running before the wait starts and the kill follows.
      ASSERT_TRUE(Eventually([&] { return !Workbench::Launches(item).empty(); }));
      const auto waiting = std::async(std::launch::async, wait);
      // Still waiting after 100 ms: without this check, a call that never blocked would pass as
      // well.
      EXPECT_EQ(waiting.wait_for(100ms), std::future_status::timeout);
      if (kill) KillProcess(GetProcessId(session.host.Process()));
      abort = !kill;
      ASSERT_EQ(waiting.wait_for(2s), std::future_status::ready);
      // A killed host is a failure, an abort by the caller is not.
      EXPECT_EQ(session.failed, kill);
    }
  }
}

TEST_F(Decoder, LeavesTheRingsAloneWhileASeekIsPending) {
  ASSERT_EQ(Open(RequestFor({.fault = DecoderFault::Deaf})), 0);
  // Set by hand, because the deaf host will not answer and so the request stays pending.
  session.control_view->seek_request = 1;
  // Raised, so that a read that went to the ring would come back black instead of waiting.
  abort = true;
  EXPECT_THAT(NextFrame(), Each(0xDDDDDDDDu));
}

TEST_F(Decoder, NonsenseInTheRingsDoesNoHarm) {
  ASSERT_EQ(Open(RequestFor({.fault = DecoderFault::Nonsense})), 0);
  ASSERT_TRUE(Eventually([&] { return DecoderSession_AtEnd(session); }));
  for (int frame = 0; frame < 20; ++frame) EXPECT_THAT(NextFrame(), Each(0u));
  // The argument counts samples of two bytes, so this asks for twice as many bytes as the ring can
  // hold, and all of them must come back silent.
  EXPECT_EQ(NextSound(kAudioRingBytes), std::vector<std::int16_t>(kAudioRingBytes));
}

TEST_F(Decoder, ASessionThatDidNotOpenIsBlackAndSilent) {
  DecodeRequest request = RequestFor({});
  // 260 characters fill MAX_PATH completely and leave no room for the terminator.
  request.path = std::string(260, 'p');
  EXPECT_EQ(Open(request), -1);
  EXPECT_TRUE(session.failed);
  ExpectBlackAndSilence();
  EXPECT_EQ(DecoderSession_Seek(session, 0), -1);

  // Zero, negative and huge sides. For 65536 x 65536 the frame needs 2^34 bytes, which no longer
  // fits in 32 bits.
  for (const int side : {0, -64, 1 << 16}) {
    request = RequestFor({});
    request.width = request.height = side;
    EXPECT_EQ(Open(request), -1);
    EXPECT_TRUE(session.failed);
  }

  // The request still has its impossible size, but with both streams disabled there is nothing to
  // open: the result is -1 without a failure, and no process is started.
  request.video_disable = request.audio_disable = true;
  EXPECT_EQ(Open(request), -1);
  EXPECT_FALSE(session.failed);
  EXPECT_EQ(session.host.Process(), nullptr);
  EXPECT_THAT(NextSound(), Each(0));
}

TEST_F(Decoder, ClosingLeavesNoHandleAndNoChild) {
  const auto openAndClose = [&] {
    ASSERT_EQ(Open(RequestFor({})), 0);
    ExpectFrames(0, 1);
    DecoderSession_Close(session);
  };
  // One round before counting, so that what is set up once per process does not look like a leak.
  openAndClose();
  const int handles = HandleCount();
  // If the count could not be read and came back as 0 both times, the comparison below would prove
  // nothing.
  ASSERT_GT(handles, 0);
  for (int round = 0; round < 5; ++round) openAndClose();
  EXPECT_EQ(HandleCount(), handles);
  EXPECT_TRUE(Eventually([] { return ChildProcesses().empty(); }));
}

}  // namespace
}  // namespace morvane
