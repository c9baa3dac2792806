/*
 * Checks how a segment's number is put into an output name.
 */
#include "media/segment_name.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

TEST(SegmentName, NumberGoesBeforeTheLastExtension) {
  EXPECT_EQ(SegmentName(L"D:\\v\\clip.mov", 12), L"D:\\v\\clip_12.mov");
  EXPECT_EQ(SegmentName(L"D:\\v\\clip.part.mp4", 0), L"D:\\v\\clip.part_0.mp4");
}

// The dot in the folder v.1 or in .. must not be taken for an extension.
TEST(SegmentName, NameWithoutExtensionStaysInItsFolder) {
  EXPECT_EQ(SegmentName(L"D:\\v.1\\clip", 0), L"D:\\v.1\\clip_0");
  EXPECT_EQ(SegmentName(L"../clip", 3), L"../clip_3");
  EXPECT_EQ(SegmentName(L"clip", 1), L"clip_1");
}

}  // namespace
}  // namespace morvane
