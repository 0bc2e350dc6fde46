#pragma once

#include <cstddef>
#include <string_view>

namespace PZ {

// Whether a text is empty or only white space.
constexpr bool IsBlank(std::string_view text) {
  return text.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos;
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

}  // namespace PZ
