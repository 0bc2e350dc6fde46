#pragma once

#include <string>
#include <vector>

namespace Plovik::Backend {

enum class PuzzleRole { kNormal, kBoss, kGuide };

// One entry of assets/puzzles/pack.json.
struct Puzzle {
  int id = 0;
  std::string level;
  std::string steps;    // A shortest solution.
  int tier = 0;         // The companion level from which it is dealt.
  std::string feature;  // The kind of piece that it is about, which the dealer varies.
  PuzzleRole role = PuzzleRole::kNormal;
  std::vector<std::string> alternatives;  // Longer solutions, for rivals.
};

std::vector<Puzzle> LoadPuzzlePack();

}  // namespace Plovik::Backend
