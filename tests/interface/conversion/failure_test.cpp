/*
 * Makes settings, encoders, decoders and tracks fail, and checks the status returned, the lines
 * logged and what was still recorded. Bad settings must be refused before a process starts, an
 * encoder's failure stops the job, and a decoder's failure leaves a gap while the job goes on to
 * its end. After many of the failures a good job is run on the same fixture, to show that nothing
 * harmful was left behind. A second Workbench made inside a loop narrows the log to that round.
 */
#include <climits>
#include <cstring>

#include "support/conversion.h"

namespace scripted {
namespace {

using Failure = ConversionTest;
using testing::HasSubstr;

// The pointer to member lets one loop spoil a different field of a fresh record each time. The
// name is the text that the log must contain.
template <class Record>
struct BadSetting {
  const char* name;
  std::int32_t Record::*field;
  int value;
};

TEST_F(Failure, UnusableOutputSettingsAreRefusedByNameBeforeAnyLaunch) {
  const BadSetting<CodecParameter> settings[] = {
      {"time_base_num", &CodecParameter::time_base_num, 0},
      {"time_base_den", &CodecParameter::time_base_den, 0},
      {"time_base_den", &CodecParameter::time_base_den, -25},
      {"width", &CodecParameter::width, 0},
      {"height", &CodecParameter::height, INT_MAX},
      {"sample_rate", &CodecParameter::sample_rate, 0},
      {"channels", &CodecParameter::channels, -1},
      {"channels", &CodecParameter::channels, INT_MAX},
      {"bits_per_sample", &CodecParameter::bits_per_sample, 7},
      {"1 MB", &CodecParameter::time_base_num, 149},
  };
  const MediaItem item = bench.AddClip();
  ImageSequenceInfo sequence = Sequence();
  sequence.audio_item = item;
  for (const auto& [name, field, value] : settings) {
    SCOPED_TRACE(name);
    const Workbench since;
    // Starts again from good settings, so that just one field is wrong in each round.
    params = bench.Output();
    params.*field = value;
    EXPECT_EQ(Convert({item}), MorvaneFailed);
    EXPECT_EQ(ConvertWithBackground({item}, nullptr), MorvaneFailed);
    EXPECT_EQ(ConvertPictures(sequence), ErrEncoderStart);
    EXPECT_EQ(Start({item}), MorvaneFailed);
    // Once for each of the four calls above. The picture job refuses with a different status from
    // the others.
    EXPECT_EQ(Occurrences(since.Log(), name), 4);
    // Aborting after a refused start must return at once with success, since there is no job to
    // end.
    EXPECT_EQ(Morvane_Abort(), MorvaneOk);
    EXPECT_EQ(Morvane_AbortObj(converter.get()), MorvaneOk);
  }
  // A negative count of clips is refused as well, even though the settings are good by now or not.
  EXPECT_EQ(Morvane_ConvertOnCurThread(converter.get(), &item, -1, &params, nullptr, 0, 0, nullptr),
            MorvaneFailed);
  EXPECT_EQ(bench.Recorded().command_line, L"");
  EXPECT_TRUE(Workbench::Launches(item).empty());
  ExpectAGoodJobToSucceed();
}

TEST_F(Failure, UnusableSequencesAreRefusedByNameBeforeAnyLaunch) {
  const auto expectRefusal = [&](const ImageSequenceInfo& sequence, const char* name) {
    const Workbench since;
    EXPECT_EQ(ConvertPictures(sequence), ErrEncoderStart) << name;
    EXPECT_EQ(Morvane_ConvertFromImage(sequence, &params, nullptr, 0, 0, nullptr), MorvaneFailed);
    // Once for each way of starting a picture job.
    EXPECT_EQ(Occurrences(since.Log(), name), 2) << name;
  };
  const BadSetting<ImageSequenceInfo> settings[] = {
      {"seconds_per_image_num", &ImageSequenceInfo::seconds_per_image_num, 0},
      {"seconds_per_image_den", &ImageSequenceInfo::seconds_per_image_den, 0},
      {"image_count", &ImageSequenceInfo::image_count, 0},
  };
  for (const auto& [name, field, value] : settings) {
    ImageSequenceInfo sequence = Sequence();
    sequence.loop = 1;
    sequence.*field = value;
    expectRefusal(sequence, name);
  }
  ImageSequenceInfo sequence = Sequence();
  // In printf terms %s would take the image number for a pointer and %n would write through one,
  // so neither can name a numbered file.
  std::strcpy(sequence.file_pattern, "%s%n.bmp");
  expectRefusal(sequence, "file_pattern");
  // Fills the array to its last element, which leaves no terminator.
  std::ranges::fill(sequence.file_pattern, 'a');
  expectRefusal(sequence, "file_pattern");
  EXPECT_EQ(bench.Recorded().command_line, L"");
  ExpectAGoodJobToSucceed();
}

TEST_F(Failure, AnEncoderThatDoesNotFinishItsFileIsNeverASuccess) {
  const EncoderScript scripts[] = {
      {.fault = EncoderFault::ExitAtStart},
      {.fault = EncoderFault::Die, .fault_frame = 3, .exit_code = 0},
      {.fault = EncoderFault::Die, .fault_frame = 49},
      {.fault = EncoderFault::FailAtEnd},
  };
  for (const EncoderScript& script : scripts) {
    const Workbench since;
    bench.ScriptEncoder(script);
    EXPECT_EQ(Convert({bench.AddClip()}), ErrEncoderStart) << &script - scripts;
    EXPECT_EQ(Occurrences(since.Log(), "[ERROR] The encoder host"), 1) << since.Log();
    ExpectAGoodJobToSucceed();
  }
  // The last script, which fails at the end, still applies to these two jobs.
  EXPECT_EQ(ConvertWithBackground({bench.AddClip()}, nullptr), ErrEncoderStart);
  EXPECT_EQ(ConvertPictures(Sequence()), ErrEncoderStart);

  params.video_disable = 1;
  bench.ScriptEncoder({.fault = EncoderFault::Die, .exit_code = 0});
  // Sound alone must notice a dead encoder too, without any frames to deliver.
  EXPECT_EQ(Convert({bench.AddClip({.duration = 60 * kSecond})}), ErrEncoderStart);
}

TEST_F(Failure, AnEncoderFailingAtASegmentSwitchStopsTheConversion) {
  params.segment_length = kSecond;
  for (const EncoderFault fault : {EncoderFault::ExitAtStart, EncoderFault::FailAtEnd}) {
    bench.ScriptEncoder({.fault = fault}, L"out_1.raw");
    EXPECT_EQ(Convert({bench.AddClip({.duration = 3 * kSecond})}), ErrEncoderStart);
    // The first segment was finished before the switch and stays whole, while the third is never
    // begun.
    EXPECT_EQ(bench.Recorded(L"out_0.raw").FrameCount(), 25);
    EXPECT_EQ(bench.Recorded(L"out_2.raw").command_line, L"");
    ExpectAGoodJobToSucceed();
  }
  EXPECT_EQ(Occurrences(bench.Log(), "out_1.raw\n"), 2);
}

TEST_F(Failure, ASegmentNameThatDoesNotFitIsNotCutShort) {
  params.segment_length = kSecond;
  // The name itself fits with one character to spare, but a suffix such as _0 needs two.
  std::fill_n(params.output_path, std::size(params.output_path) - 2, L'a');
  EXPECT_EQ(Convert({bench.AddClip()}), ErrEncoderStart);
  EXPECT_THAT(bench.Log(), HasSubstr("too long for output_path"));
}

TEST_F(Failure, ABackgroundJobWhoseEncoderIsKilledStillReportsItsEnd) {
  Hold();
  const MediaItem item = bench.AddClip();
  ASSERT_EQ(Start({item}), MorvaneOk);
  Morvane_ConvertEndCallBack(NoteEnd);
  // Kills the decoder along with the encoder. The callback is already registered, so it has to
  // hear of the end even though no process is left to finish the job.
  for (const DWORD child : ChildProcesses()) KillProcess(child);
  EXPECT_TRUE(HearsOfTheEnd());
  EXPECT_EQ(endCalls, 1);
  EXPECT_THAT(bench.Log(), HasSubstr("[ERROR] The encoder host"));
}

TEST_F(Failure, AFailedDecoderLeavesBlackAndSilenceAndIsReportedAtTheEnd) {
  const ClipScript dying{.id = 1, .fault = DecoderFault::Die, .fault_time = kSecond / 5};
  const ClipScript good{.id = 2};
  std::vector items = {bench.AddClip(dying, L"dying"), bench.AddClip(good, L"sizeless"),
                       bench.AddClip(good, L"gone"), bench.AddClip(good)};
  items[1].media_info.width = 0;
  std::filesystem::remove(items[2].path);
  EXPECT_EQ(Convert(items), MorvaneFailed);

  Frames frames;
  AppendFrames(frames, dying, 0, 5);
  // 45 frames remain of the dying clip, and 50 each are missing from the clip without a width and
  // the one whose file is gone: 45 + 50 + 50 = 145. The last clip still starts at its proper time.
  AppendBlack(frames, 145);
  AppendFrames(frames, good, 0, 50);
  Samples samples;
  AppendSound(samples, dying, 0, 5 * kSamplesPerFrame);
  AppendSilence(samples, 145 * kSamplesPerFrame);
  AppendSound(samples, good, 0, 50 * kSamplesPerFrame);
  EXPECT_TRUE(Same(bench.Recorded().CentrePixels(), frames));
  EXPECT_TRUE(Same(bench.Recorded().samples, samples));
  // One line for each failed clip, ending in its file name. The failure shows in the result after
  // the whole list has been converted.
  EXPECT_EQ(Occurrences(bench.Log(), "[ERROR]"), 3);
  for (const char* name : {"dying\n", "sizeless\n", "gone\n"}) {
    EXPECT_THAT(bench.Log(), HasSubstr(name));
  }
  ExpectAGoodJobToSucceed();
}

TEST_F(Failure, AFailedTrackIsReportedToo) {
  MediaItem track = bench.AddClip({.duration = 30 * kSecond, .fault = DecoderFault::Die});
  EXPECT_EQ(ConvertWithBackground({bench.AddClip()}, &track), MorvaneFailed);
  ImageSequenceInfo sequence = Sequence();
  sequence.audio_item = track;
  params.time_base_den = 1;
  EXPECT_EQ(ConvertPictures(sequence), ErrEncoderStart);
  // At one frame a second, 30 frames are the full 30 seconds of the track, so its dead decoder
  // does not shorten the picture job.
  EXPECT_EQ(bench.Recorded().FrameCount(), 30);
}

}  // namespace
}  // namespace scripted
