// What of the real hosts the example application cannot reach: seeks, and refused settings.
#include <gmock/gmock.h>

#include <algorithm>

#include "hosts/decoder_session.h"
#include "hosts/encoder_host.h"
#include "hosts/probe.h"
#include "platform/log.h"
#include "platform/text.h"
#include "support/process.h"
#include "support/workbench.h"

namespace morvane {
namespace {

using namespace scripted;
using testing::HasSubstr;

constexpr int kFrameRate = 25;
// 44100 / 25 is 1764 samples for one channel, so two interleaved channels give 3528 values, or
// 7056 bytes of 16-bit sound, per frame.
constexpr int kSamplesPerFrame = 44100 / kFrameRate * 2;

// Each frame has a grey and a sample value of its own. The greys are far enough apart to survive.
int GreyOf(int frame) { return 20 + frame % 20 * 10; }
// Starting at 1 keeps frame 0 apart from silence, and 500 frames stay well inside 16 bits.
std::int16_t LevelOf(int frame) { return static_cast<std::int16_t>(1 + frame); }

class RealHosts : public testing::Test {
 protected:
  // The PCM codec keeps samples exactly, which is why ExpectSound can demand equality while
  // ExpectPictures has to allow a tolerance.
  RealHosts() {
    LogOpen();
    EXPECT_TRUE(StoreText(params.format, L"mov") && StoreText(params.audio_codec, L"pcm_s16le"));
  }

  // Writes the sound of a frame before its picture, then finishes the file. A failed ASSERT leaves
  // this helper only, so the calling test carries on after it.
  void Encode(int frameCount) {
    ASSERT_EQ(StartEncoderHost(encoder, params, stop), 0) << bench.Log();
    for (int frame = 0; frame < frameCount; ++frame) {
      const std::vector<std::uint8_t> pixels(params.width * params.height * 4, GreyOf(frame));
      const std::vector<std::int16_t> samples(kSamplesPerFrame, LevelOf(frame));
      EncoderHost_WriteAudio(encoder, reinterpret_cast<const std::uint8_t*>(samples.data()),
                             kSamplesPerFrame * 2, stop);
      EncoderHost_WriteFrame(encoder, pixels.data(), stop);
    }
    ASSERT_EQ(EncoderHost_Finish(encoder, stop), EncoderOutcome::Finished);
  }

  // Probes the file that Encode has just finished and opens it with the probe's media info. The
  // audio stream id is taken from the first stream found, so the file must contain sound.
  void OpenOutput() {
    const std::string path = WideToUtf8(params.output_path);
    info = RunProbe({.path = path, .thumbnail_path = "Q:/no such drive.bmp"}).media_info;
    ASSERT_EQ(DecoderSession_Open(session, {.path = path,
                                            .media_info = &info,
                                            .time_base_num = 1,
                                            .time_base_den = kFrameRate,
                                            .sample_rate = 44100,
                                            .channels = 2,
                                            .bits_per_sample = 16,
                                            .width = 30,
                                            .height = 20,
                                            .audio_stream_id = info.audio_streams[0].stream_id}),
              0);
  }

  // Looks at one byte of the last pixel: of 2400 bytes, index 2398. Neighbouring frames differ by
  // 10 or more, so a tolerance of 3 still catches a picture that is one frame off. The greys
  // repeat after 20 frames (19 gives 210, 20 gives 20 again).
  void ExpectPictures(int first, int end) {
    for (int frame = first; frame < end; ++frame) {
      std::vector<std::uint8_t> pixels(30 * 20 * 4);
      DecoderSession_ReadFrame(session, pixels.data());
      DecoderSession_ReleaseFrame(session);
      ASSERT_NEAR(pixels[pixels.size() - 2], GreyOf(frame), 3) << frame;
    }
  }

  // All 3528 values must match, so a seek that lands even one sample early or late fails here.
  void ExpectSound(int first, int end) {
    for (int frame = first; frame < end; ++frame) {
      std::vector<std::int16_t> samples(kSamplesPerFrame);
      DecoderSession_ReadAudio(session, reinterpret_cast<std::uint8_t*>(samples.data()),
                               kSamplesPerFrame * 2);
      ASSERT_EQ(std::ranges::count(samples, LevelOf(frame)), kSamplesPerFrame) << frame;
    }
  }

  // The bench comes first because params is initialised from it, and because the encoder and
  // session declared below are then destroyed before it.
  Workbench bench;
  CodecParameter params = bench.Output();
  StopFlag stop = false;
  EncoderHost encoder;
  MediaInfo info{};
  DecoderSession session;
};

TEST_F(RealHosts, TheDecoderSeeksExactlyWhileBlockedAndAfterTheEnd) {
  Encode(500);
  OpenOutput();
  // 500 frames at 25 a second make 20 seconds.
  EXPECT_EQ(std::int64_t{info.duration}, 20 * kSecond);
  // All of one stream can be read while the other's ring stays full.
  ExpectPictures(0, 300);
  // Frame 333 lies at 13.32 s. No sound has been read so far, so the next check also shows that
  // the seek drops the old sound still queued from the start.
  EXPECT_EQ(DecoderSession_Seek(session, 333 * kSecond / kFrameRate), 0);
  ExpectSound(333, 500);
  ExpectPictures(333, 500);

  // Both streams must have ended first, so that this seek has to bring a finished decoder back to
  // work.
  ASSERT_TRUE(Eventually([&] { return DecoderSession_AtEnd(session); }));
  EXPECT_EQ(DecoderSession_Seek(session, 7 * kSecond / kFrameRate), 0);
  // A read made while a request is pending leaves its buffer untouched, so the frames are compared
  // only once the request is cleared.
  ASSERT_TRUE(Eventually([&] { return session.control_view->seek_request == 0; }));
  ExpectPictures(7, 30);
  ExpectSound(7, 30);
  EXPECT_FALSE(session.failed);
}

TEST_F(RealHosts, TheEncoderHonoursItsQualityOptionsAndIgnoresTwoOthers) {
  // Encodes two frames with these options and returns the whole file as a string, so that settings
  // stored in it can be searched for as text. Changes to params carry over from one call to the
  // next.
  const auto fileWith = [&](int bitRate, int qp) {
    params.video_bitrate = bitRate;
    params.qp = qp;
    Encode(2);
    const std::vector<char> bytes = ReadRecords<char>(params.output_path);
    return std::string(bytes.begin(), bytes.end());
  };
  params.target[0] = L't';
  params.device = 3;
  // x264 writes its settings into the stream; subme=2 is the veryfast preset's.
  EXPECT_THAT(fileWith(0, 0), testing::AllOf(HasSubstr(" crf=20.0 "), HasSubstr(" subme=2 ")));
  // The option counts bits per second, and x264 reports thousands: 700'000 becomes 700.
  EXPECT_THAT(fileWith(700'000, 0), HasSubstr(" bitrate=700 "));
  params.aspect_num = 2;
  params.aspect_den = 1;
  // The length is given because the text contains zero bytes; without it the string would stop
  // after "pasp". Four letters and two 4-byte numbers, 3 and 2, make 12.
  const std::string pixelsThreeByTwo("pasp\0\0\0\3\0\0\0\2", 12);
  EXPECT_THAT(fileWith(0, 31), testing::AllOf(HasSubstr(" qp=31 "), HasSubstr(pixelsThreeByTwo)));
  EXPECT_THAT(bench.Log(), HasSubstr("ignoring -target t\n[INFO]  tarnock: ignoring -device 3\n"));
}

TEST_F(RealHosts, TheEncoderIsNotReadyWithSettingsThatACodecRefuses) {
  ASSERT_TRUE(StoreText(params.audio_codec, L"aac"));
  params.sample_rate = 12345;
  EXPECT_EQ(StartEncoderHost(encoder, params, stop), -1);
  EXPECT_THAT(bench.Log(), HasSubstr("cannot start aac: Specified sample rate 12345"));

  // The refused audio settings are still in place, so this also shows that the missing video
  // encoder is reported in spite of them.
  ASSERT_TRUE(StoreText(params.video_codec, L"aac"));
  EXPECT_EQ(StartEncoderHost(encoder, params, stop), -1);
  EXPECT_THAT(bench.Log(), HasSubstr("no video encoder for aac"));
  // Neither refused start may leave an output file behind.
  EXPECT_FALSE(std::filesystem::exists(params.output_path));
}

}  // namespace
}  // namespace morvane
