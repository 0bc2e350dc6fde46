#pragma once

#include <string>
#include <vector>

#include "tools/levels/kinds.h"
#include "tools/levels/layout.h"

namespace PZ::Levels {

// What a player sees who plays a step string on a level.
struct Playthrough {
  Playthrough(const Layout& layout, const std::string& steps);

  bool solves = false;  // Every letter is a recorded move, and the last one wins.
  int stars = 0;
  int cutBackMoves = 0;  // Moves that ended early because a piece would have been stuck.
  int nudges = 0;        // Moves in which nothing happened but a step of one cell.
  int coasts = 0;        // Moves in which the player slid to the edge, and no piece changed.
  std::vector<PZGridVector> path;  // The player's cells.
  std::string traces;              // The symbol of everything that a piece turned into.
};

// Whether `steps`, a solution of `layout` that played as `played`, makes real use of `kind`.
bool TakesPart(const Kind& kind, const Layout& layout, const std::string& steps,
               const Playthrough& played);

}  // namespace PZ::Levels
