#include "session/item_session.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/process.h"
#include "support/workbench.h"

namespace morvane {
namespace {

using namespace scripted;

class ItemSession : public testing::Test {
 protected:
  ItemSession() {
    converter->run.open_mode = OpenMode::Conversion;
    output = bench.Output();
    converter->display.output_width = converter->display.output_height = 32;
  }

  DecoderSession& Open(MediaItem* items, int index = 0) {
    OpenItemSession(*converter, items, index, converter->decoding.clip_session, true);
    return *converter->decoding.clip_session;
  }

  Workbench bench;
  std::unique_ptr<TimeLineConverter, ReleaseWith<TimeLineConverter_Destroy>> converter{
      TimeLineConverter_Construct()};
  CodecParameter& output = converter->conversion.codec_params;
};

TEST_F(ItemSession, TellsTheHostWhatTheItemAndTheOutputAskFor) {
  MediaItem items[] = {bench.AddClip({.duration = 2 * kSecond}),
                       bench.AddClip({.width = 80, .height = 60, .duration = 9 * kSecond})};
  items[1].start_time = 5 * kSecond;
  items[1].decoder_option = 42;
  output.time_base_num = 2;
  const DecoderSession& session = Open(items, 1);
  EXPECT_EQ(session.timeline_end, 6 * kSecond);
  EXPECT_EQ(items[1].watermark.change_flags, 12u);
  EXPECT_EQ(converter->decoding.decoded_frame.size(), (Size{80, 60}));
  EXPECT_TRUE(converter->pipeline.output_resize_buffer) << "a crop of 0 x 0 is the whole frame";

  ASSERT_TRUE(Eventually([&] { return !Workbench::Launches(items[1]).empty(); }));
  const DecoderLaunch launch = Workbench::Launches(items[1]).front();
  const HostControlBlock& block = launch.Block();
  EXPECT_EQ(std::int64_t{block.start_time}, 5 * kSecond);
  EXPECT_EQ(std::int64_t{block.media_info.duration}, 9 * kSecond);
  EXPECT_EQ((std::vector<int>{block.command, block.host_status, block.list_conversion,
                              block.decoder_option, block.audio_stream_id}),
            (std::vector{112, -1, 1, 42, kAudioStreamId}));
  EXPECT_EQ((std::vector{block.width, block.height, block.time_base_num, block.time_base_den,
                         block.sample_rate, block.channels, block.bits_per_sample}),
            (std::vector{80, 60, 2, 25, 44100, 2, 16}));
}

TEST_F(ItemSession, RequestsNoStreamThatIsMissingOrThatNobodyReads) {
  const struct {
    const char* name;
    std::function<void(MediaItem&)> prepare;
    bool video;
    bool audio;
  } cases[] = {
      {"output without video", [&](MediaItem&) { output.video_disable = 2; }, false, true},
      {"output without audio", [&](MediaItem&) { output.audio_disable = 2; }, true, false},
      {"background", [&](MediaItem&) { converter->conversion.background_audio_mode = true; }, true,
       false},
      {"index -1", [](MediaItem& item) { item.audio_stream_index = -1; }, true, false},
      {"index 99",
       [](MediaItem& item) {
         item.audio_stream_index = 99;
         std::ranges::fill(item.media_info.thumbnail_path, 1);
       },
       true, false},
      {"nothing left",
       [&](MediaItem& item) {
         item.media_info.has_video = 0;
         output.audio_disable = 1;
       },
       false, false},
  };
  for (const auto& [name, prepare, video, audio] : cases) {
    SCOPED_TRACE(name);
    TimeLineConverter_Reset(*converter);
    output = bench.Output();
    MediaItem item = bench.AddClip();
    prepare(item);
    const DecoderSession& session = Open(&item);
    EXPECT_EQ(session.video_ring.has_value(), video);
    EXPECT_EQ(session.audio_ring.has_value(), audio);
    EXPECT_FALSE(session.failed);
    EXPECT_FALSE(item.video_disable || item.audio_disable);
  }
}

TEST_F(ItemSession, APlaybackWritesOnlyMissingStreamsIntoTheHostsItem) {
  converter->run.open_mode = OpenMode::Playback;
  MediaItem silent = bench.AddClip({.has_audio = false});
  MediaItem unseen = bench.AddClip({.has_video = false});
  EXPECT_FALSE(Open(&silent).audio_ring);
  EXPECT_FALSE(Open(&unseen).video_ring);
  EXPECT_EQ(silent.audio_disable, 1);
  EXPECT_EQ(unseen.video_disable, 1);

  MediaItem clip = bench.AddClip();
  converter->timeline.background_item = &unseen;
  EXPECT_FALSE(Open(&clip).audio_ring);
  unseen.mix_own_audio = 1;
  EXPECT_TRUE(Open(&clip).audio_ring);
  clip.media_info.audio_streams[0].audio_value_b = 0;
  EXPECT_FALSE(Open(&clip).audio_ring);
  EXPECT_EQ(clip.audio_disable, 0);
}

TEST_F(ItemSession, APlaybackAsksForTenFramesASecondAndItsOwnSoundWhateverTheOutputSays) {
  converter->run.open_mode = OpenMode::Playback;
  // Only a clip list's decoders are told that they serve one, whatever the open mode.
  const std::pair<JobKind, int> jobs[] = {{JobKind::PlaybackOrImages, 0},
                                          {JobKind::ListConversion, 1}};
  for (const auto& [job, listConversion] : jobs) {
    TimeLineConverter_Reset(*converter);
    converter->display.output_width = converter->display.output_height = 32;
    output.time_base_num = 3;
    output.sample_rate = 48000;
    output.channels = 1;
    output.bits_per_sample = 8;
    ConverterMode = job;
    MediaItem item = bench.AddClip({.width = 80, .height = 60});
    Open(&item);
    ASSERT_TRUE(Eventually([&] { return !Workbench::Launches(item).empty(); }));
    const DecoderLaunch launch = Workbench::Launches(item).front();
    const HostControlBlock& block = launch.Block();
    EXPECT_EQ(block.list_conversion, listConversion);
    EXPECT_EQ((std::vector{block.width, block.height, block.time_base_num, block.time_base_den,
                           block.sample_rate, block.channels, block.bits_per_sample}),
              (std::vector{80, 60, 1, 10, 22050, 2, 16}));
  }
}

TEST_F(ItemSession, ACropReachingOutOfTheFrameStillOpens) {
  MediaItem item = bench.AddClip({.width = 80, .height = 60});
  item.crop_x = -20;
  item.crop_y = 50;
  item.crop_width = 40;
  item.crop_height = 30;
  EXPECT_FALSE(Open(&item).failed);
  EXPECT_TRUE(converter->pipeline.output_resize_buffer);
}

TEST_F(ItemSession, AnUnterminatedPathOrABadSizeFailsTheOpen) {
  MediaItem items[] = {bench.AddClip(), bench.AddClip({.width = -1}),
                       bench.AddClip({.width = 1 << 16, .height = 1 << 16})};
  std::ranges::fill(items[0].path, L'x');
  for (MediaItem& item : items) EXPECT_TRUE(Open(&item).failed);
}

}  // namespace
}  // namespace morvane
