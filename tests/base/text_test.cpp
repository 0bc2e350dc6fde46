#include "base/text.h"

#include <string_view>

#include <gtest/gtest.h>

namespace PZ {
namespace {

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
