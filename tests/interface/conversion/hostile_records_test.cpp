#include <climits>
#include <random>

#include "support/conversion.h"

namespace scripted {
namespace {

constexpr int kRounds = 60;

// Overwrites random fields of the host's records with values that break careless code.
class Vandal {
 public:
  int Below(int limit) { return random_() % limit; }

  void Spoil(MediaItem& item) {
    WatermarkInfo& mark = item.watermark;
    SpoilOne({&item.media_info.width, &item.media_info.height, &item.media_info.has_video,
              &item.audio_stream_index, &item.volume, &item.loop, &item.video_disable});
    SpoilOne({&item.rotate_angle, &item.crop_x, &item.crop_y, &item.crop_width, &item.crop_height,
              &item.aspect_mode, &item.color_adjust[0], &item.effect_id[1]});
    SpoilOne({&mark.x, &mark.y, &mark.width, &mark.height, &mark.font_size, &mark.font_style,
              &mark.opacity, &mark.rotate_angle});
    item.start_time = MaybeSpoiled(item.start_time);
    item.end_time = MaybeSpoiled(item.end_time);
    item.audio_fade_in = MaybeSpoiled(item.audio_fade_in);
    item.audio_fade_out = MaybeSpoiled(item.audio_fade_out);
    item.video_fade_in = MaybeSpoiled(item.video_fade_in);
    item.video_fade_out = MaybeSpoiled(item.video_fade_out);
    MaybeUnterminate(item.path);
    MaybeUnterminate(mark.text);
    MaybeUnterminate(mark.font_name);
  }

  void Spoil(CodecParameter& params) {
    SpoilOne({&params.time_base_num, &params.time_base_den, &params.width, &params.height,
              &params.sample_rate, &params.channels, &params.bits_per_sample, &params.video_disable,
              &params.aspect_num, &params.qp});
    params.segment_length = MaybeSpoiled(params.segment_length);
    MaybeUnterminate(params.output_path);
    MaybeUnterminate(params.audio_codec);
  }

  void Spoil(ImageSequenceInfo& sequence) {
    SpoilOne({&sequence.seconds_per_image_num, &sequence.seconds_per_image_den});
    SpoilOne({&sequence.first_index, &sequence.image_count, &sequence.loop});
    MaybeUnterminate(sequence.file_pattern);
  }

 private:
  void SpoilOne(std::initializer_list<std::int32_t*> fields) {
    constexpr int kValues[] = {0, -1, 1, 2, 9, 45, 90, 2'001, INT_MAX, INT_MIN};
    *std::data(fields)[Below(fields.size())] = kValues[Below(std::size(kValues))];
  }

  // By value, because the records' times are not aligned.
  std::int64_t MaybeSpoiled(std::int64_t time) {
    constexpr std::int64_t kValues[] = {-1, 1, kSecond, 1LL << 32, INT64_MAX, INT64_MIN};
    return Below(6) == 0 ? kValues[Below(std::size(kValues))] : time;
  }

  template <class Char, std::size_t Size>
  void MaybeUnterminate(Char (&text)[Size]) {
    if (Below(20) == 0) std::ranges::fill(text, 'x');
  }

  std::mt19937 random_{20'240'229};
};

class HostileRecords : public ConversionTest {
 protected:
  MediaItem HostileClip() {
    const DecoderFault fault = vandal.Below(8) == 0 ? DecoderFault::Nonsense : DecoderFault::None;
    MediaItem item = bench.AddClip({.duration = kSecond / 5, .fault = fault});
    item.watermark.mode = MorvaneWatermarkText;
    std::wcscpy(item.watermark.text, L"mark");
    item.watermark.font_size = item.watermark.width = item.watermark.height = 12;
    vandal.Spoil(item);
    return item;
  }

  // Some records ask for an output of many years, so a job that is seen to advance is aborted.
  int Outcome(const std::function<int()>& job) {
    constexpr int kAdvancesSeen = 20;
    auto result = std::async(std::launch::async, job);
    std::int64_t lastTime = 0;
    int advances = 0;
    EXPECT_TRUE(Eventually([&] {
      const std::int64_t time = Morvane_GetObjCurrentTime(converter.get());
      advances += std::exchange(lastTime, time) < time;
      return advances > kAdvancesSeen || result.wait_for(std::chrono::seconds(0)) == kReady;
    })) << "the job hangs";
    Morvane_AbortObj(converter.get());
    return result.get();
  }

  static constexpr auto kReady = std::future_status::ready;
  Vandal vandal;
};

TEST_F(HostileRecords, AlwaysEndInAResultCode) {
  bench.ScriptEncoder({.keep = Keep::Nothing});
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE(round);
    const std::vector items = {HostileClip(), HostileClip()};
    ImageSequenceInfo sequence = Sequence();
    sequence.audio_item = HostileClip();
    vandal.Spoil(sequence);
    params = bench.Output();
    vandal.Spoil(params);

    const int result = Outcome([&] {
      if (round % 3 == 0) return Convert(items);
      if (round % 3 == 1) return ConvertWithBackground(items, &sequence.audio_item);
      return ConvertPictures(sequence);
    });
    EXPECT_THAT(result,
                testing::AnyOf(MorvaneOk, MorvaneFailed, ErrVideoDisabled, ErrEncoderStart));
  }
  ExpectAGoodJobToSucceed();
}

}  // namespace
}  // namespace scripted
