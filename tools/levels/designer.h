#pragma once

#include <optional>
#include <vector>

#include "tools/levels/kinds.h"
#include "tools/levels/layout.h"
#include "tools/levels/random.h"

namespace PZ::Levels {

// What a puzzle is to be like.
struct Brief {
  int width;
  int height;
  int moves;                       // Of its shortest solution.
  std::vector<const Kind*> kinds;  // What must take part in it, besides walls and stars.
  int stars = 0;
};

// Looks for a good puzzle that meets the brief, by simulated annealing. In what it finds, no piece
// can be taken away, and the one shortest solution collects every star. An attempt may fail.
std::optional<Layout> Design(const Brief& brief, Random& random);

}  // namespace PZ::Levels
