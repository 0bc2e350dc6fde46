#include "backend/data/puzzle_pack.h"

#include <nlohmann/json.hpp>

#include "backend/data/embedded_files.h"

namespace Plovik::Backend {

NLOHMANN_JSON_SERIALIZE_ENUM(PuzzleRole, {{PuzzleRole::kNormal, "normal"},
                                          {PuzzleRole::kBoss, "boss"},
                                          {PuzzleRole::kGuide, "guide"}})
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Puzzle, id, level, steps, tier, feature, role,
                                                alternatives)

std::vector<Puzzle> LoadPuzzlePack() {
  return nlohmann::json::parse(FindEmbeddedFile("puzzles/pack.json").value());
}

}  // namespace Plovik::Backend
