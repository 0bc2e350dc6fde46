#pragma once

#include <string_view>

namespace PZ {

// Whether a text is empty or only white space.
constexpr bool IsBlank(std::string_view text) {
  return text.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos;
}

}  // namespace PZ
