/*
 * Answers whether a piece may enter the next cell, builds the move that would follow, and lets the
 * pieces in the old and the new cell react. The functions here leave the mover's position alone:
 * reactions are appended to the caller's list, which is applied later.
 */
#include "puzzle/grid/grid_object.h"

#include "puzzle/grid/grid_events.h"
#include "puzzle/grid/grid_world.h"

namespace PZ::Gameplays::GridSystem {

bool PZGridObject::CanMoveInto(const PZGridWorld& world, EPZGridDirection direction) const {
  if (!Class->CanMoveInto(direction)) return false;
  const PZGridVector next = CellAhead(direction);
  return world.IsValidPosition(next) && !world.AnyObjectAt(next, [&](const PZGridObject& other) {
    // Every active object in the cell has to admit the mover, so one refusal is enough. The
    // direction is that of travel: a passage listing just Right admits a mover that comes from the
    // cell on its left.
    return !other.Class->Passage.CanPass(direction, Class->ID);
  });
}

std::shared_ptr<Events::PZGridMoveEvent> PZGridObject::GetNextMoveEvent(
    EPZGridDirection direction) {
  // A class without Movement falls back to one that is No in each direction, and so throws as
  // well.
  switch (Class->Movement.value_or(PZGridMovement()).GetMovementTypeByDirection(direction)) {
    case EPZGridMovementType::No:
      throw InvalidOperationError(std::string("A move of '") + Class->Character + "' going " +
                                  PZGridExtensions::ToLetter(direction) + ", which cannot move so");
    case EPZGridMovementType::Step:
      return nullptr;
    case EPZGridMovementType::Slide:
      return std::make_shared<Events::PZGridMoveEvent>(shared_from_this(), direction);
  }
  throw NotImplementedError(std::string("A kind of movement of '") + Class->Character + "'");
}

void PZGridObject::OnBeforeMove(PZGridWorld& world, EPZGridDirection direction,
                                PZGridEventList& events) {
  // The move is not applied yet, so Position is still the cell being left.
  CallHooks(&PZGridObjectClass::OnExit, world, Position, direction, events);
}

void PZGridObject::OnAfterMove(PZGridWorld& world, EPZGridDirection direction,
                               PZGridEventList& events) {
  CallHooks(&PZGridObjectClass::OnEnter, world, CellAhead(direction), direction, events);
}

void PZGridObject::CallHooks(Hook hook, PZGridWorld& world, PZGridVector cell,
                             EPZGridDirection direction, PZGridEventList& events) {
  for (const PZGridObjectPtr& other : world.Objects) {
    // The mover stands in the cell that it leaves and must not react to itself. Hooks must not add
    // to or remove from Objects, since this loop is iterating over it.
    if (!other->Occupies(cell) || other.get() == this) continue;
    (other->Class->*hook)(world, other, shared_from_this(), direction, events);
  }
}

}  // namespace PZ::Gameplays::GridSystem
