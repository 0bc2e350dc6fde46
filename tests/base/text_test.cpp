#include "base/text.h"

#include <string_view>

#include <gtest/gtest.h>

namespace PZ {
namespace {

TEST(Text, OnlyWellFormedUtf8IsUtf8) {
  const struct {
    const char* text;
    bool isUtf8;
  } cases[] = {
      {"", true},
      {"/home/ana/.local/share/plovik", true},
      {"d\xc3\xa9j\xc3\xa0 \xe6\xb9\x96 \xf0\x9f\xa7\x8a", true},  // Two, three and four bytes.
      {"\xf4\x8f\xbf\xbf", true},                                  // The last code point.
      {"caf\xe9", false},                                          // Latin-1.
      {"\x80", false},
      {"\xc0\xaf", false},          // An overlong slash.
      {"\xe0\x80\xaf", false},      // Another.
      {"\xed\xa0\x80", false},      // A surrogate.
      {"\xf4\x90\x80\x80", false},  // Past U+10FFFF.
      {"\xe6\xb9", false},          // Cut short.
      {"\xe6\x41\xb9", false},
  };
  for (const auto& [text, isUtf8] : cases) EXPECT_EQ(IsUtf8(text), isUtf8) << text;
}

TEST(Text, ACutEndsBeforeALetterThatItWouldSplit) {
  // Letters of one, two and four bytes, which start at 0, 1, 3, 4, 6 and 7.
  const std::string_view text = "d\xc3\xa9j\xc3\xa0 \xf0\x9f\xa7\x8a";
  const struct {
    std::size_t most;
    std::size_t end;
  } cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 3}, {5, 4}, {6, 6}, {7, 7}, {10, 7}, {11, 11}, {99, 11}};
  for (const auto& [most, end] : cases) EXPECT_EQ(Utf8CutAt(text, most), end) << most;
}

// A popup's header is blank exactly when a level row made of the same text is empty.
TEST(Text, WhiteSpaceIsUnicodesInBlankTextsAndTrimmedRows) {
  const struct {
    std::string_view text;
    std::string_view trimmed;
  } cases[] = {
      {"", ""},
      {" \t\r\n\v\f", ""},
      {"\u00a0", ""},
      {"\u3000\u2028\u0085\u1680", ""},
      {"\u2000\u200a\u202f\u205f\u2029", ""},
      {"\u00a0#!\u3000", "#!"},
      {" a b ", "a b"},
      {"\u200b", "\u200b"},  // A zero-width space is not white space.
      {"\u00a9", "\u00a9"},  // Nor is a character that shares a byte with one.
      {"\xC2", "\xC2"},
      {"한 ", "한"},
  };
  for (const auto& [text, trimmed] : cases) {
    EXPECT_EQ(TrimWhiteSpace(text), trimmed) << text;
    EXPECT_EQ(IsBlank(text), trimmed.empty()) << text;
  }
  static_assert(IsBlank("\u00a0 "));
}

}  // namespace
}  // namespace PZ
