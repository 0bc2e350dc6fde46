#include "protocol/rpc/wire/metadata.h"

#include <algorithm>

namespace Plovik::Rpc {
namespace {

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const size_t first = text.find_first_not_of(kSpace);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

}  // namespace

Metadata::Metadata(std::initializer_list<Entry> entries) {
  for (const auto& [key, value] : entries) Add(key, value);
}

void Metadata::Add(std::string_view key, std::string_view value) {
  entries_.push_back({ToLower(key), std::string(value)});
}

void Metadata::AddLine(std::string_view line) {
  const size_t colon = line.find(':');
  if (colon != line.npos) Add(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
}

std::optional<std::string_view> Metadata::Get(std::string_view key) const {
  const auto found = std::ranges::find(entries_, ToLower(key), &Entry::key);
  if (found == entries_.end()) return std::nullopt;
  return found->value;
}

bool Metadata::IsWellFormed() const {
  return std::ranges::all_of(entries_, [](const Entry& entry) {
    return !entry.key.empty() &&
           entry.key.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-_.") ==
               std::string::npos &&
           std::ranges::all_of(entry.value, [](char c) { return c >= ' ' && c <= '~'; });
  });
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return lower;
}

}  // namespace Plovik::Rpc
