/*
 * Reads members of parsed JSON into typed values; faults are thrown by the reading functions and
 * caught in one place, ParseOr, which gives its fallback instead.
 */
#pragma once

#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/log.h"

// How the content-delivery files are read: a member that is absent or null keeps its default.
namespace PZ::JsonMembers {

inline const nlohmann::json* Find(const nlohmann::json& object, const char* key) {
  // A file whose top level is a list, such as [], ends here, and ParseOr then gives the fallback.
  if (!object.is_object()) throw std::runtime_error("An object was expected.");
  const auto member = object.find(key);
  return member == object.end() || member->is_null() ? nullptr : &*member;
}

template <typename T>
void Read(const nlohmann::json& object, const char* key, T& value) {
  if (const auto* member = Find(object, key)) member->get_to(value);
}

template <typename T>
void Read(const nlohmann::json& object, const char* key, std::optional<T>& value) {
  if (const auto* member = Find(object, key)) value = member->get<T>();
}

// Leaves out the entries that are null.
template <typename T>
void Read(const nlohmann::json& object, const char* key, std::vector<T>& values) {
  const auto* const member = Find(object, key);
  if (!member) return;
  // get_ref throws when the member is no array.
  for (const nlohmann::json& entry : member->get_ref<const nlohmann::json::array_t&>()) {
    // Appends, so entries that the vector already holds stay in front: a default of {1} and a
    // member [2, null, 3] give {1, 2, 3}.
    if (!entry.is_null()) values.push_back(entry.get<T>());
  }
}

template <typename T>
T ParseOr(std::string_view text, T fallback) {
  try {
    return nlohmann::json::parse(text).get<T>();
  } catch (const std::exception& fault) {
    Log::Warning("A content-delivery file cannot be read: {}", fault.what());
    return fallback;
  }
}

}  // namespace PZ::JsonMembers
