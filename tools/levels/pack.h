#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace PZ::Levels {

inline constexpr int kTiers = 20;

// An entry of pack.json. In guides.json only the level, the tier and the feature are given.
struct Puzzle {
  int id = 0;
  std::string level;
  std::string steps;    // A shortest solution.
  int tier = 0;         // The companion level from which it is dealt.
  std::string feature;  // The kind of piece that it is about.
  std::string role;     // "normal", "boss" or "guide".
  int stars = 0;
  std::vector<std::string> alternatives;  // Longer solutions, for rivals to play.
};

// An entry of sandbox.json.
struct SandboxMap {
  std::string title;
  std::string level;
};

// These throw std::runtime_error, naming the file, when it cannot be read.
std::vector<Puzzle> ReadPuzzles(const std::filesystem::path& file);
std::vector<SandboxMap> ReadSandboxMaps(const std::filesystem::path& file);

// A JSON array with one puzzle on each line.
void WritePuzzles(const std::vector<Puzzle>& puzzles, std::ostream& out);

}  // namespace PZ::Levels
