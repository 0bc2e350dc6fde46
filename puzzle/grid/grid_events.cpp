/*
 * Carries out and undoes the changes that events make to objects and to the world's object list.
 * Undo relies on events being reverted in reverse order, each finding the board as its own Apply
 * left it.
 */
#include "puzzle/grid/grid_events.h"

#include "puzzle/grid/grid_world.h"

namespace PZ::Gameplays::GridSystem::Events {

using PZGridExtensions::ToVector;

PZGridMoveEvent::PZGridMoveEvent(const PZGridObjectPtr& mover, EPZGridDirection direction,
                                 EPZGridPushRelationType pushRelationType,
                                 std::optional<EPZGridMovementType> movementType)
    : PZGridPositionChangeEvent(mover, mover->Position, mover->Position + ToVector(direction)),
      Direction(direction),
      PushRelationType(pushRelationType),
      MovementType(movementType) {}

void PZGridMoveEvent::Apply() {
  // The mover may have changed cells since the event was built. If it was built at (2, 3) and the
  // mover now stands at (5, 5), the move starts from (5, 5).
  Source = Mover->Position;
  Destination = Source + ToVector(Direction);
  Mover->Position = Destination;
}

void PZGridMoveEvent::Revert() { Mover->Position = Mover->Position - ToVector(Direction); }

// Replaces the provisional Source with the cell actually left, which Revert needs.
void PZGridTeleportEvent::Apply() { Source = std::exchange(Mover->Position, Destination); }

void PZGridTeleportEvent::Revert() { Mover->Position = Source; }

PZGridChangeClassEvent::PZGridChangeClassEvent(PZGridObjectPtr changer,
                                               const PZGridObjectClass* newClass)
    : Changer(std::move(changer)), NewClass(newClass), OldClass(Changer->Class) {}

void PZGridChangeClassEvent::Apply() {
  if (Changer->IsActive) {
    Changer->Class = NewClass;
  } else {
    Invalidate();
  }
}

void PZGridChangeClassEvent::Revert() {
  // An invalid event changed nothing, so there is no class to restore.
  if (IsValid()) Changer->Class = OldClass;
}

void PZGridDeactivateEvent::Apply() {
  if (Target) Target->IsActive = false;
}

void PZGridDeactivateEvent::Revert() {
  if (Target) Target->IsActive = true;
}

PZGridNewObjectEvent::PZGridNewObjectEvent(const PZGridObjectClass* objectClass, PZGridWorld& world,
                                           PZGridVector position)
    : NewObject(std::make_shared<PZGridObject>(objectClass, position)), World(world) {}

void PZGridNewObjectEvent::Apply() { World.Objects.push_back(NewObject); }

void PZGridNewObjectEvent::Revert() { std::erase(World.Objects, NewObject); }

}  // namespace PZ::Gameplays::GridSystem::Events
