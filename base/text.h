#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace PZ {

// Every character that Unicode counts as white space, in UTF-8: the ASCII ones, the next line,
// the no-break space and the spaces and separators of the higher planes.
// clang-format off
inline constexpr std::array<std::string_view, 25> kWhiteSpace = {
    " ", "\t", "\n", "\v", "\f", "\r", "\xC2\x85", "\xC2\xA0", "\xE1\x9A\x80",
    "\xE2\x80\x80", "\xE2\x80\x81", "\xE2\x80\x82", "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85",
    "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89", "\xE2\x80\x8A",
    "\xE2\x80\xA8", "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80"};
// clang-format on

// How many bytes of white space the text starts with, or ends with: 0 for none.
constexpr std::size_t WhiteSpaceAt(std::string_view text, bool atEnd) {
  for (const std::string_view space : kWhiteSpace) {
    if (atEnd ? text.ends_with(space) : text.starts_with(space)) return space.size();
  }
  return 0;
}

// Whether a text is well-formed UTF-8: no stray or overlong sequence, surrogate or code point
// past U+10FFFF.
constexpr bool IsUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80   ? 1
                               : lead < 0xC2 ? 0
                               : lead < 0xE0 ? 2
                               : lead < 0xF0 ? 3
                               : lead < 0xF5 ? 4
                                             : 0;
    if (length == 0 || at + length > text.size()) return false;
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t next = 1; next < length; ++next) {
      const auto follower = static_cast<unsigned char>(text[at + next]);
      if ((follower & 0xC0) != 0x80) return false;
      point = (point << 6) | (follower & 0x3F);
    }
    const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (length > 1 && (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))) {
      return false;
    }
    at += length;
  }
  return true;
}

// Where the text ends when it is cut to at most `most` bytes, so that no letter of UTF-8 is cut in
// two.
constexpr std::size_t Utf8CutAt(std::string_view text, std::size_t most) {
  if (most >= text.size()) return text.size();
  std::size_t end = most;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return end;
}

// The text without the white space at either end.
constexpr std::string_view TrimWhiteSpace(std::string_view text) {
  while (const std::size_t size = WhiteSpaceAt(text, false)) text.remove_prefix(size);
  while (const std::size_t size = WhiteSpaceAt(text, true)) text.remove_suffix(size);
  return text;
}

// Whether a text is empty or only white space.
constexpr bool IsBlank(std::string_view text) { return TrimWhiteSpace(text).empty(); }

}  // namespace PZ
