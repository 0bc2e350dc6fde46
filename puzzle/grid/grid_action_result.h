#pragma once

#include <vector>

#include "puzzle/grid/grid_direction.h"
#include "puzzle/grid/grid_event.h"

namespace PZ::Gameplays::GridSystem {

// Everything that one move of the player set off.
class PZGridActionResult {
 public:
  // A cell on the path of a move, with the symbol that its mover has after the whole move.
  struct PositionChange {
    char Character;
    PZGridVector Position;

    bool operator==(const PositionChange&) const = default;
  };

  PZGridActionResult(EPZGridDirection action, std::vector<PZGridEventList> eventsByTick);

  // The source of the first position change, then the destination of each.
  static std::vector<PositionChange> CollectPositionChanges(const PZGridEventList& events);

  int Ticks() const { return static_cast<int>(EventsByTick.size()); }
  void ApplyAll() const { ApplyInOrder(Events); }
  void RevertAll() const { RevertInReverse(Events); }

  const EPZGridDirection Action;
  const std::vector<PZGridEventList> EventsByTick;  // The last tick ends with the step-end events.
  const PZGridEventList Events;                     // The same, in one list.
  const std::vector<PositionChange> PositionChanges;
};

}  // namespace PZ::Gameplays::GridSystem
