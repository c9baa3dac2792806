#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>

#include "support/conversion.h"
#include "support/picture_files.h"
#include "support/pictures.h"

namespace scripted {
namespace {

using testing::HasSubstr;

constexpr int kFramesPerSecond = 5;

constexpr std::uint32_t ColourOf(int picture) { return 0xFF002040 | picture << 20; }

class ImageSequence : public ConversionTest {
 protected:
  ImageSequence() {
    params.time_base_den = kFramesPerSecond;
    for (int picture = 1; picture <= 3; ++picture) WritePicture(picture);
  }

  // Ten seconds of each picture; 0 stands for black.
  static Frames Showing(std::initializer_list<int> pictures) {
    Frames frames;
    for (const int picture : pictures) {
      frames.insert(frames.end(), 10 * kFramesPerSecond, picture ? ColourOf(picture) : 0);
    }
    return frames;
  }

  int StartPictures(int previewWidth = 32, int previewHeight = 24) {
    return Morvane_ConvertFromImage(sequence, &params, window.get(), previewWidth, previewHeight,
                                    window.get());
  }

  HWND Preview() const { return GetWindow(window.get(), GW_CHILD); }

  // The pictures' names begin with a euro sign, one byte in the system's code page (1252 here),
  // which the C library's default locale would not read as a euro sign.
  void NameThePicturesWithAEuroSign() {
    for (int picture = 1; picture <= 3; ++picture) WritePicture(picture, L"\u20AC");
    const std::string pattern = bench.PathOf(L"").string() + "\x80picture%02d.bmp";
    std::ranges::fill(sequence.file_pattern, '\0');
    pattern.copy(sequence.file_pattern, MAX_PATH - 1);
  }

  ImageSequenceInfo sequence = Sequence();

 private:
  void WritePicture(int picture, const std::wstring& prefix = L"") const {
    const morvane::test::PictureFile file(morvane::test::FilledImage({8, 8}, ColourOf(picture)));
    copy_file(file.path(), bench.PathOf(prefix + L"picture0" + std::to_wstring(picture) + L".bmp"));
  }
};

// It comes first, so that its jobs are the ones that open the log and start GDI+.
TEST_F(ImageSequence, SeveralJobsMayStartAtTheSameMoment) {
  const std::wstring names[] = {L"a.raw", L"b.raw", L"c.raw"};
  // Not a std::latch: this toolchain's can miss its wake-up.
  std::atomic<std::size_t> ready = 0;
  std::vector<std::future<int>> results;
  for (const std::wstring& name : names) {
    results.push_back(std::async(std::launch::async, [&] {
      CodecParameter output = bench.Output(name);
      output.time_base_den = kFramesPerSecond;
      const Converter own(Morvane_CreateConverterObj());
      for (++ready; ready < std::size(names);) std::this_thread::yield();
      return Morvane_ConvertFromImageOnCurThread(own.get(), sequence, &output);
    }));
  }
  for (auto& result : results) EXPECT_EQ(result.get(), MorvaneOk);
  for (const std::wstring& name : names) {
    EXPECT_TRUE(Same(bench.Recorded(name).CentrePixels(), Showing({1, 2, 3})));
  }
  EXPECT_EQ(Occurrences(bench.Log(), "TimeLineConverter_ConvertFromImageOnThread\n"), 3);
}

TEST_F(ImageSequence, ReadsItsPatternInTheSystemCodePage) {
  NameThePicturesWithAEuroSign();
  ASSERT_EQ(ConvertPictures(sequence), MorvaneOk);
  EXPECT_TRUE(Same(bench.Recorded().CentrePixels(), Showing({1, 2, 3})));
}

TEST_F(ImageSequence, TellsTheTracksDecoderThatItServesNoClipList) {
  const struct {
    const char* name;
    std::function<bool()> convert;
  } exports[] = {
      {"on the caller's thread", [&] { return ConvertPictures(sequence) == MorvaneOk; }},
      {"in the background", [&] { return StartPictures() == MorvaneOk && HearsOfTheEnd(); }},
  };
  for (const auto& [name, convert] : exports) {
    SCOPED_TRACE(name);
    // A clip list first, whose decoders are told that they serve one.
    const MediaItem clip = bench.AddClip({.duration = kSecond / 5});
    ASSERT_EQ(Convert({clip}), MorvaneOk);
    EXPECT_EQ(Workbench::Launches(clip).at(0).Block().list_conversion, 1);

    sequence.audio_item = bench.AddClip({.duration = 30 * kSecond});
    ASSERT_TRUE(convert());
    const auto launches = Workbench::Launches(sequence.audio_item);
    ASSERT_FALSE(launches.empty());
    for (const DecoderLaunch& launch : launches) EXPECT_EQ(launch.Block().list_conversion, 0);
  }
}

TEST_F(ImageSequence, NeverCallsTheConverterCallback) {
  Hold();
  auto result = std::async(std::launch::async, [&] { return ConvertPictures(sequence); });
  EXPECT_TRUE(Eventually([&] { return Morvane_GetObjCurrentTime(converter.get()) > 0; }));
  Morvane_ThreadConvertEndCallBack(converter.get(), [](TimeLineConverter*) { ++endCalls; });
  Release();
  EXPECT_EQ(result.get(), MorvaneOk);
  EXPECT_EQ(endCalls, 0);
}

TEST_F(ImageSequence, EveryPictureGetsItsTimeInSegmentZero) {
  params.segment_length = kSecond;
  params.sample_rate = 0;  // which matters only with sound
  ASSERT_EQ(ConvertPictures(sequence), MorvaneOk);
  const Recording recorded = bench.Recorded(L"out_0.raw");
  EXPECT_TRUE(Same(recorded.CentrePixels(), Showing({1, 2, 3})));
  EXPECT_THAT(recorded.command_line, HasSubstr(L"\"-an\""));
  EXPECT_EQ(bench.Recorded(L"out_1.raw").command_line, L"");
}

TEST_F(ImageSequence, AShortSequenceIsFilledToThirtySecondsByLoopingOrWithBlack) {
  sequence.first_index = 2;
  sequence.image_count = 2;
  ASSERT_EQ(ConvertPictures(sequence), MorvaneOk);
  EXPECT_TRUE(Same(bench.Recorded().CentrePixels(), Showing({2, 3, 0})));
  EXPECT_EQ(Occurrences(bench.Log(), "picture04.bmp"), 10 * kFramesPerSecond);

  sequence.loop = 1;
  ASSERT_EQ(ConvertPictures(sequence), MorvaneOk);
  EXPECT_TRUE(Same(bench.Recorded().CentrePixels(), Showing({2, 3, 2})));
}

TEST_F(ImageSequence, ALongTrackSetsTheLength) {
  const ClipScript music{.duration = 40 * kSecond};
  sequence.audio_item = bench.AddClip(music);
  sequence.seconds_per_image_den = 0;
  ASSERT_EQ(ConvertPictures(sequence), MorvaneOk);
  Samples samples;
  AppendSound(samples, music, 0, 40 * kSampleRate);
  EXPECT_TRUE(Same(bench.Recorded().CentrePixels(), Showing({1, 1, 1, 1})));
  EXPECT_TRUE(Same(bench.Recorded().samples, samples));
  EXPECT_EQ(Morvane_GetObjDuration(converter.get()), 40 * kSecond);
}

TEST_F(ImageSequence, AShortTrackRepeatsWithItsFadesInEveryPass) {
  sequence.audio_item = bench.AddClip({.duration = 20 * kSecond, .constant_sample = 1024});
  sequence.audio_item.end_time = 12 * kSecond;
  sequence.audio_item.audio_fade_in = sequence.audio_item.audio_fade_out = 2 * kSecond;
  ASSERT_EQ(ConvertPictures(sequence), MorvaneOk);

  const Samples samples = bench.Recorded().samples;
  const std::pair<int, int> levels[] = {{1, 256},   {5, 1024}, {11, 256}, {12, 0},   {13, 256},
                                        {18, 1024}, {23, 256}, {25, 256}, {29, 1024}};
  for (const auto& [second, level] : levels) {
    EXPECT_EQ(samples.at(second * kSampleRate * kChannels), level) << "at " << second;
  }
  EXPECT_EQ(std::ranges::max(samples), 1024);
  EXPECT_EQ(Workbench::Launches(sequence.audio_item).size(), 3u);
}

TEST_F(ImageSequence, ATrackOfNoLengthDoesNotRepeat) {
  sequence.audio_item = bench.AddClip();
  sequence.audio_item.end_time = 0;
  ASSERT_EQ(ConvertPictures(sequence), MorvaneOk);
  EXPECT_TRUE(Same(bench.Recorded().samples, Samples(30 * kSampleRate * kChannels)));
  EXPECT_LE(Workbench::Launches(sequence.audio_item).size(), 1u);
}

TEST_F(ImageSequence, IsRefusedWithVideoOff) {
  params.video_disable = 2;
  EXPECT_EQ(StartPictures(), MorvaneFailed);
  EXPECT_EQ(ConvertPictures(sequence), ErrVideoDisabled);
  EXPECT_THAT(bench.Log(), HasSubstr("at 789, Can't convert image with video_disable is true"));
}

TEST_F(ImageSequence, ThePreviewIsDestroyedByItsOwnThreadWhichTheEndDoesNotWaitFor) {
  Hold();
  ASSERT_EQ(StartPictures(), MorvaneOk);
  Morvane_ConvertEndCallBack(NoteEnd);
  RECT area{};
  GetClientRect(Preview(), &area);
  EXPECT_EQ(std::pair(area.right, area.bottom), std::pair(32L, 24L));

  // This thread pumps no messages until the worker has come to its end.
  Release();
  while (endCalls == 0) Sleep(1);
  EXPECT_EQ(endItem, 0);
  EXPECT_NE(Preview(), nullptr);
  EXPECT_TRUE(HearsOfTheEnd());
  EXPECT_TRUE(Eventually([&] { return Preview() == nullptr; }));
  EXPECT_TRUE(Same(bench.Recorded().CentrePixels(), Showing({1, 2, 3})));
}

TEST_F(ImageSequence, APreviewWithoutASizeIsNotMade) {
  Hold();
  ASSERT_EQ(StartPictures(32, 0), MorvaneOk);
  EXPECT_EQ(Preview(), nullptr);
  Release();
  EXPECT_TRUE(HearsOfTheEnd());
}

}  // namespace
}  // namespace scripted
