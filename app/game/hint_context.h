#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/game/currency.h"
#include "puzzle/grid/grid_vector.h"

namespace PZ {

// The hints that one play has received: the first moves of a solution, and where each ends.
class PZHintContext {
 public:
  using PZGridVector = Gameplays::GridSystem::PZGridVector;

  PZHintContext(const std::string& mapString, std::string hintSteps, int numMaxHints);

  const std::string& hintSteps() const { return hintSteps_; }
  int numMaxHints() const { return numMaxHints_; }
  const std::vector<PZGridVector>& hintPositions() const { return hintPositions_; }
  int numHints() const { return static_cast<int>(hintSteps_.size()); }
  bool isMaxHint() const { return numHints() >= numMaxHints_; }

  // Where the player's straight run ends in each hint move, up to the first move that has none.
  std::vector<PZGridVector> CalculateHintPositions(const std::string& mapString) const;
  // Nothing once the player has left the hinted way or used it up.
  std::optional<PZGridVector> GetNextHintPosition(std::string_view playerSteps) const;

  // Empty beyond the end of the table of costs.
  std::vector<PZCurrency> GetNextHintCosts() const;
  std::optional<PZCurrency> GetNextHintCostCoin() const;

 private:
  std::string hintSteps_;
  int numMaxHints_;
  std::vector<PZGridVector> hintPositions_;
};

}  // namespace PZ
