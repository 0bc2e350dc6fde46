#pragma once

#include <memory>

#include "puzzle/grid/grid_object_class.h"

namespace PZ::Gameplays::GridSystem {

// A piece on the board, always held through a PZGridObjectPtr. During play only events change it.
class PZGridObject : public std::enable_shared_from_this<PZGridObject> {
 public:
  PZGridObject(const PZGridObjectClass* objectClass, PZGridVector position)
      : Class(objectClass), Position(position) {}

  // Whether a rule that looks at `cell` sees this object.
  bool Occupies(PZGridVector cell) const { return Position == cell && IsActive; }
  PZGridVector CellAhead(EPZGridDirection direction) const {
    return Position + PZGridExtensions::ToVector(direction);
  }

  // Whether the object can move one cell that way without pushing anything.
  bool CanMoveInto(const PZGridWorld& world, EPZGridDirection direction) const;
  // The move that follows one in this direction, or null if the object only steps.
  std::shared_ptr<Events::PZGridMoveEvent> GetNextMoveEvent(EPZGridDirection direction);

  // Appends what the other objects do in the cell that this one leaves, and in the cell that it
  // enters. Both are asked before the move is applied.
  void OnBeforeMove(PZGridWorld& world, EPZGridDirection direction, PZGridEventList& events);
  void OnAfterMove(PZGridWorld& world, EPZGridDirection direction, PZGridEventList& events);

  const PZGridObjectClass* Class;
  PZGridVector Position;
  bool IsActive = true;

 private:
  using Hook = decltype(&PZGridObjectClass::OnEnter);

  void CallHooks(Hook hook, PZGridWorld& world, PZGridVector cell, EPZGridDirection direction,
                 PZGridEventList& events);
};

}  // namespace PZ::Gameplays::GridSystem
