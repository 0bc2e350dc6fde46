#pragma once

#include <string>

#include "puzzle/classes/class_table.h"
#include "puzzle/grid/grid_world.h"

namespace PZ::Gameplays::Plovik {

// A puzzle in play. In each tick one object moves by one cell, and one that pushes hands the move
// on to what it pushed. The puzzle is solved when the player stands on the target.
class PZPlovikWorld final : public PZGridWorld {
 public:
  explicit PZPlovikWorld(std::string levelText);

  // Back to the level text, with new objects and no history.
  void Reset() { FromString(InitialString); }

  bool IsGameEnded() const override;
  PZGridEventList Tick() override;
  // Nothing may come to rest on a loose piece, a reflector, a whirlpool or a portal.
  bool IsValid() const override;

  // What `pusher` would push, or null: the one object ahead that has a free way of its own.
  PZGridObjectPtr GetPushableObject(const PZGridObjectPtr& pusher,
                                    EPZGridDirection direction) const;

  // The stars, collected or not.
  PZGridObjectList SubTargetObjects() const;
  int GetCollectedSubTargetCount() const;

 private:
  // Appends the events of `move` with those of the cells on either side. `next` follows it,
  // unless something in the cell ahead has other plans.
  void Advance(std::shared_ptr<Events::PZGridMoveEvent> move,
               std::shared_ptr<Events::PZGridMoveEvent> next, PZGridEventList& events);
};

}  // namespace PZ::Gameplays::Plovik
