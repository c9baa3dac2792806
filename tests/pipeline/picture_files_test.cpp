/*
 * Writes pictures to files and reads them back, checking both the pixels and the reported results,
 * including what stays untouched on failure.
 */
#include "support/picture_files.h"

#include <gmock/gmock.h>

#include "pipeline/bmp_file.h"
#include "pipeline/sequence_image.h"
#include "support/pictures.h"

namespace morvane {
namespace {

using namespace test;

TEST(SequenceImage, IsStretchedOverTheWholeFrame) {
  const PictureFile file(Quadrants({40, 20}), 300);
  Image frame = FilledImage({60, 80}, 0);
  // The width grows by 1.5 and the height by 4, so the quadrants meet at x 30 and y 40, and the
  // pixels read below lie well inside them.
  ASSERT_EQ(LoadSequenceImage(file.path().string(), frame.view()), 0);
  EXPECT_EQ(frame.view().Row(4)[4], kRed);
  EXPECT_EQ(frame.view().Row(4)[55], kGreen);
  EXPECT_EQ(frame.view().Row(72)[55], kYellow);
}

TEST(SequenceImage, AMissingFileOrAnOverlongNameLeavesTheFrameAlone) {
  Image frame = FilledImage({4, 4}, kBlue);
  // MAX_PATH characters leave no room for a terminator in a buffer of that size.
  for (const std::string& name : {std::string("missing.bmp"), std::string(MAX_PATH, 'x')}) {
    EXPECT_EQ(LoadSequenceImage(name, frame.view()), -1);
  }
  EXPECT_THAT(PixelsOf(frame.view()), testing::Each(kBlue));
}

TEST(BmpFile, ReplacesTheFileWithATopDownPictureOrSaysThatItCannot) {
  const PictureFile file(FilledImage({9, 9}, kWhite));
  const Image picture = Quadrants({2, 2});
  ASSERT_TRUE(WriteBmpFile(file.path().c_str(), picture));
  // 54 bytes of headers and four pixels of 4 bytes make 70, so nothing of the larger 9 by 9
  // picture remains.
  EXPECT_EQ(std::filesystem::file_size(file.path()), 70u);

  Image loaded = FilledImage({2, 2}, 0);
  LoadSequenceImage(file.path().string(), loaded.view());
  EXPECT_EQ(PixelsOf(loaded.view()), PixelsOf(picture.view()));
  EXPECT_FALSE(WriteBmpFile(L"no such folder\\picture.bmp", picture));
}

}  // namespace
}  // namespace morvane
