#include <gmock/gmock.h>
#include <morvane/morvane.h>

#include <cstring>

#include "support/process.h"
#include "support/workbench.h"

namespace scripted {
namespace {

using testing::HasSubstr;

class Probe : public testing::Test {
 protected:
  Workbench bench;
  MediaInfo* info = nullptr;
};

TEST_F(Probe, BothFormsAskInTheirOwnWayAndShareOneResult) {
  const MediaItem first = bench.AddClip({.width = 320}, L"café one");
  ASSERT_EQ(Morvane_GetMediaInfo(first.path, nullptr, &info, 5), 0);
  EXPECT_EQ(std::memcmp(info, &first.media_info, sizeof *info), 0);
  const DecoderLaunch launch = Workbench::Launches(first).at(0);
  EXPECT_EQ(launch.Block().command, 111);
  EXPECT_THAT(launch.Block().path, testing::EndsWith("caf\xC3\xA9 one"));
  EXPECT_STREQ(launch.Block().media_info.thumbnail_path, "D:/tempthumbdata.bmp");
  EXPECT_EQ(launch.Block().start_time, 3 * kSecond);
  EXPECT_EQ(launch.Block().probe_option, 5);
  EXPECT_NE(launch.Block().log_file, 0);
  EXPECT_THAT(bench.Log(), testing::EndsWith("[INFO]  Getting file information......\r\n"));

  const std::string logged = bench.Log();
  const MediaItem second = bench.AddClip({.width = 640}, L"café two");
  MediaInfo* again = nullptr;
  ASSERT_EQ(Morvane_GetMediaInfo2(second.path, nullptr, &again, 0), 0);
  ASSERT_EQ(Morvane_GetMediaInfo2(second.path, L"é.bmp", &again, 7), 0);
  EXPECT_EQ(again, info);
  EXPECT_EQ(info->width, 640);
  const auto launches = Workbench::Launches(second);
  EXPECT_THAT(launches.at(0).Block().path, testing::EndsWith("caf\xE9 two"));
  EXPECT_STREQ(launches.at(0).Block().media_info.thumbnail_path, "C:/tempthumbdata.bmp");
  EXPECT_STREQ(launches.at(1).Block().media_info.thumbnail_path, "\xE9.bmp");
  EXPECT_EQ(launches.at(1).Block().start_time, 7);
  EXPECT_EQ(bench.Log(), logged);
}

TEST_F(Probe, NarrowPathsAreInTheSystemCodePage) {
  // The euro sign is one byte there (1252 here), but none in the C library's default locale.
  const MediaItem clip = bench.AddClip({}, L"\u20AC clip");
  ASSERT_EQ(Morvane_GetMediaInfo(clip.path, L"\u20AC.bmp", &info, 0), 0);
  ASSERT_EQ(Morvane_GetMediaInfo2(clip.path, L"\u20AC.bmp", &info, 0), 0);
  const auto launches = Workbench::Launches(clip);
  ASSERT_EQ(launches.size(), 2u);
  EXPECT_THAT(launches[1].Block().path, testing::EndsWith("\x80 clip"));
  for (const DecoderLaunch& launch : launches) {
    EXPECT_STREQ(launch.Block().media_info.thumbnail_path, "\x80.bmp");
  }
}

TEST_F(Probe, OnlyTheFirstFormTakesAnyPathAndForgivesABadStatus) {
  for (const MediaItem& item :
       {bench.AddClip({}, L"動画"), bench.AddClip({.fault = DecoderFault::BadStatus})}) {
    EXPECT_EQ(Morvane_GetMediaInfo(item.path, nullptr, &info, 0), 0);
    EXPECT_EQ(Morvane_GetMediaInfo2(item.path, nullptr, &info, 0), -1);
  }
}

TEST_F(Probe, AFailureLeavesTheResultAndTheHandleCountAlone) {
  const MediaItem good = bench.AddClip({.width = 320});
  const MediaItem bad = bench.AddClip({.fault = DecoderFault::Die});
  ASSERT_EQ(Morvane_GetMediaInfo(good.path, nullptr, &info, 0), 0);
  const int handles = HandleCount();

  const std::wstring tooLong(520, L'x');
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {{bad.path, nullptr},
                                                             {nullptr, nullptr},
                                                             {tooLong.c_str(), nullptr},
                                                             {good.path, tooLong.c_str()}};
  MediaInfo* untouched = nullptr;
  for (const auto& [path, thumbnail] : cases) {
    EXPECT_EQ(Morvane_GetMediaInfo(path, thumbnail, &untouched, 0), -1);
    EXPECT_EQ(Morvane_GetMediaInfo2(path, thumbnail, &untouched, 0), -1);
  }
  EXPECT_EQ(Morvane_GetMediaInfo(good.path, nullptr, nullptr, 0), -1);
  EXPECT_EQ(Morvane_GetMediaInfo2(good.path, nullptr, nullptr, 0), -1);
  EXPECT_EQ(untouched, nullptr);
  EXPECT_EQ(info->width, 320);
  EXPECT_EQ(HandleCount(), handles);
  EXPECT_THAT(bench.Log(), HasSubstr("[WARN]  Get file information failed.Return code: -1.\r\n"));
}

}  // namespace
}  // namespace scripted
