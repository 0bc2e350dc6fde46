#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace PZ {

// Texts by key, a file for each, in a folder that only its owner can read. A text is replaced whole
// or not at all, whenever the process ends, and never through a link. Keys are the game's own, and
// are file names as they stand.
class Preferences {
 public:
  // Throws when the folder cannot be made or written.
  explicit Preferences(std::filesystem::path folder);

  // Nothing where there is no text, or one that cannot be read, which is logged: a folder, a pipe,
  // or a file larger than any record.
  std::optional<std::string> Get(std::string_view key) const;
  // A failure is logged and leaves the old text.
  void Set(std::string_view key, std::string_view text);
  bool Has(std::string_view key) const;
  void Delete(std::string_view key);

 private:
  std::filesystem::path folder_;
};

}  // namespace PZ
