/*
 * Converts puzzles and sandbox maps between JSON and their structs. Both readers go through one
 * template, which adds the file name to whatever goes wrong, while the writer lays out its array
 * by hand to keep one puzzle on a line.
 */
#include "tools/levels/pack.h"

#include <fstream>

#include <nlohmann/json.hpp>

namespace PZ::Levels {

// Keys that are absent keep the defaults of Puzzle, which lets guides.json leave most of them out.
// A SandboxMap has no such leniency: a missing title or level throws.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Puzzle, id, level, steps, tier, feature, role,
                                                stars, alternatives)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SandboxMap, title, level)

namespace {

template <typename Entry>
std::vector<Entry> ReadArray(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error(file.string() + ": cannot be opened");
  try {
    return nlohmann::json::parse(in).get<std::vector<Entry>>();
  } catch (const std::exception& error) {
    throw std::runtime_error(file.string() + ": " + error.what());
  }
}

}  // namespace

std::vector<Puzzle> ReadPuzzles(const std::filesystem::path& file) {
  return ReadArray<Puzzle>(file);
}

std::vector<SandboxMap> ReadSandboxMaps(const std::filesystem::path& file) {
  return ReadArray<SandboxMap>(file);
}

void WritePuzzles(const std::vector<Puzzle>& puzzles, std::ostream& out) {
  out << '[';
  // The first puzzle follows a bare newline and each later one a comma, so no comma trails. An
  // empty pack comes out as an empty array.
  const char* separator = "\n";
  for (const Puzzle& puzzle : puzzles) {
    // Spelt out, for an order that reads well.
    out << std::exchange(separator, ",\n")
        << nlohmann::ordered_json{{"id", puzzle.id},       {"tier", puzzle.tier},
                                  {"role", puzzle.role},   {"feature", puzzle.feature},
                                  {"level", puzzle.level}, {"steps", puzzle.steps},
                                  {"stars", puzzle.stars}, {"alternatives", puzzle.alternatives}};
  }
  out << "\n]\n";
}

}  // namespace PZ::Levels
