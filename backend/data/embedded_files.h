#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace Plovik::Backend {

// A file of assets/ that the build compiled into the program.
struct EmbeddedFile {
  std::string_view path;  // Such as "tables/stages.json".
  std::string_view text;
};

// The tables and the puzzle pack.
std::span<const EmbeddedFile> EmbeddedFiles();

inline std::optional<std::string_view> FindEmbeddedFile(std::string_view path) {
  for (const EmbeddedFile& file : EmbeddedFiles()) {
    if (file.path == path) return file.text;
  }
  return std::nullopt;
}

}  // namespace Plovik::Backend
