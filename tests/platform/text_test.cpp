/*
 * Pins down the text helpers at their limits: bounded formatting cuts and still terminates, while
 * conversions and fixed fields refuse instead of cutting.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

TEST(Text, BoundedFormattingAlwaysTerminatesAndReportsTruncation) {
  const struct {
    const wchar_t* text;
    HRESULT result;
    const wchar_t* kept;
  } cases[] = {{L"ab", S_OK, L"ab"}, {L"abc", S_OK, L"abc"}, {L"abcd", kTextTruncated, L"abc"}};
  for (const auto& [text, result, kept] : cases) {
    wchar_t buffer[] = L"#####";
    EXPECT_EQ(FormatWideBounded(buffer, 4, L"%ls", text), result);
    EXPECT_STREQ(buffer, kept);
    // One of the four elements allowed is the terminator, so three characters fit, and the fifth
    // element must stay untouched.
    EXPECT_EQ(buffer[4], L'#');
  }

  wchar_t buffer[] = L"#####";
  EXPECT_EQ(FormatWideBounded(buffer, 0, L"a"), E_INVALIDARG);
  EXPECT_EQ(FormatWideBounded(buffer, 0x80000000, L"a"), E_INVALIDARG);
  EXPECT_STREQ(buffer, L"#####");
  FormatWide(buffer, L"_%d.", 12);
  EXPECT_STREQ(buffer, L"_12.");
}

TEST(Text, ConversionsRefuseWhatTheyCannotExpress) {
  EXPECT_EQ(WideToUtf8(L"é動"), "\xC3\xA9\xE5\x8B\x95");
  EXPECT_EQ(NarrowToWide("\xC3\xA9\xE5\x8B\x95", CP_UTF8), L"é動");
  // E9 opens a three-byte sequence that is never completed, and the result is empty rather than a
  // partial "caf".
  EXPECT_EQ(NarrowToWide("caf\xE9", CP_UTF8), L"");
  EXPECT_EQ(WideToAnsi(L"plain"), "plain");
  EXPECT_EQ(WideToAnsi(L"動"), std::nullopt);
}

TEST(Text, FixedArraysAreNeverOverrun) {
  char field[4] = {'a', 'b', 'c', 'd'};
  EXPECT_EQ(FixedText(field), std::nullopt);
  EXPECT_TRUE(StoreText(field, "xyz"));
  EXPECT_FALSE(StoreText(field, "wxyz"));
  // With its terminator "wxyz" needs five elements, and refusing it leaves the earlier text in
  // place.
  EXPECT_EQ(FixedText(field), "xyz");
}

}  // namespace
}  // namespace morvane
