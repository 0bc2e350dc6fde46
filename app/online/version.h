#pragma once

#include <compare>
#include <optional>
#include <string_view>
#include <vector>

namespace PZ {

// Two to four numbers with dots between them. A number that is absent is lower than any other,
// so 1.2 comes before 1.2.0.
class Version {
 public:
  static std::optional<Version> Parse(std::string_view text);

  auto operator<=>(const Version&) const = default;

 private:
  std::vector<unsigned> numbers_;
};

}  // namespace PZ
