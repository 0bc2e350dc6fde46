#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Plovik::Rpc {

// The headers or trailers of a call, in order. Keys know no case and are kept in lower case.
class Metadata {
 public:
  struct Entry {
    std::string key;
    std::string value;

    bool operator==(const Entry&) const = default;
  };

  Metadata() = default;
  Metadata(std::initializer_list<Entry> entries);

  void Add(std::string_view key, std::string_view value);
  // Adds a line of the form "Key: value". A line without a colon is ignored.
  void AddLine(std::string_view line);
  // The first value under the key.
  std::optional<std::string_view> Get(std::string_view key) const;
  // Whether every entry can be sent as one header, rather than break out of its line.
  bool IsWellFormed() const;

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  bool operator==(const Metadata&) const = default;

 private:
  std::vector<Entry> entries_;
};

// The text with its ASCII letters in lower case, whatever the locale.
std::string ToLower(std::string_view text);

}  // namespace Plovik::Rpc
