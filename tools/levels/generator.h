#pragma once

#include <optional>
#include <vector>

#include "tools/levels/pack.h"

namespace PZ::Levels {

struct GeneratorOptions {
  int seed = 1;
  int jobs = 1;              // Threads; the pack does not depend on them.
  std::optional<int> tier;   // Only this one.
  std::optional<int> count;  // Normal puzzles in each tier, in place of the usual number.
};

// The guides with their solutions, then tier by tier the normal puzzles and the bosses, each in
// rising difficulty. Throws std::runtime_error for a guide that cannot be solved.
std::vector<Puzzle> GeneratePack(std::vector<Puzzle> guides, const GeneratorOptions& options);

}  // namespace PZ::Levels
