#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

// Declares an enumeration with the values 0, 1, 2... whose members know their names.
#define PZ_ENUM(Name, ...)         \
  enum class Name { __VA_ARGS__ }; \
  [[maybe_unused]] constexpr std::string_view MemberList(Name) { return #__VA_ARGS__; }

namespace PZ {

// The name of a member of a PZ_ENUM, or an empty text for a value that has none.
template <typename Enum>
constexpr std::string_view EnumName(Enum value) {
  constexpr std::string_view kSeparator = ", ";
  std::string_view rest = MemberList(value);
  for (int index = 0; index != static_cast<int>(value); ++index) {
    const std::size_t end = rest.find(kSeparator);
    if (end == std::string_view::npos) return {};
    rest.remove_prefix(end + kSeparator.size());
  }
  return rest.substr(0, rest.find(','));
}

template <typename Enum>
std::vector<Enum> EnumMembers() {
  std::vector<Enum> members;
  for (int value = 0; !EnumName(Enum{value}).empty(); ++value) members.push_back(Enum{value});
  return members;
}

// The member of exactly that name.
template <typename Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
  for (const Enum member : EnumMembers<Enum>()) {
    if (EnumName(member) == name) return member;
  }
  return std::nullopt;
}

}  // namespace PZ
