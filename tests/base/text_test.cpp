#include "base/text.h"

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

}  // namespace
}  // namespace PZ
