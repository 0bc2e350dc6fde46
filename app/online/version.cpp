/*
 * Parses dotted version text strictly, so "1.2" passes while "1..2", "1.2." and "1.2b" give
 * nullopt.
 */
#include "app/online/version.h"

#include <charconv>
#include <ranges>

namespace PZ {

std::optional<Version> Version::Parse(std::string_view text) {
  Version version;
  for (const auto digits : std::views::split(text, '.')) {
    unsigned number = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number);
    // The second test refuses digits followed by anything else.
    if (error != std::errc() || end != digits.end()) return std::nullopt;
    version.numbers_.push_back(number);
  }
  if (version.numbers_.size() < 2 || version.numbers_.size() > 4) return std::nullopt;
  return version;
}

}  // namespace PZ
