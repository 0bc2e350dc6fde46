/*
 * Builds the events by which the classes express their effects, and holds the rules they share.
 * The event helpers only append to a list, so a query made before that list is applied still sees
 * the old board. The pending move is the exception: SendOn and SpringTrap set it on the world at
 * once.
 */
#include "puzzle/classes/shared_rules.h"

#include "puzzle/grid/grid_events.h"

namespace PZ::Gameplays::Plovik {

// The event notes the changer's present class for undo when it is built, not when it is applied.
PZGridEventPtr ChangeClass(const PZGridObjectPtr& changer, const PZGridObjectClass* newClass) {
  return std::make_shared<Events::PZGridChangeClassEvent>(changer, newClass);
}

PZGridEventPtr Deactivate(const PZGridObjectPtr& target) {
  return std::make_shared<Events::PZGridDeactivateEvent>(target);
}

PZGridEventPtr Collision(const PZGridObjectPtr& mover) {
  return std::make_shared<Events::PZGridCollisionEvent>(mover);
}

PZGridEventPtr Haptic(const PZGridObjectPtr& mover, const PZGridObjectPtr& target) {
  return std::make_shared<Events::PZGridHapticEvent>(mover, target);
}

void SendOn(PZGridWorld& world, const PZGridObjectPtr& mover, EPZGridDirection direction) {
  world.PendingMoveEvent = std::make_shared<Events::PZGridMoveEvent>(mover, direction);
}

void Swallow(const PZGridObjectPtr& object, const PZGridObjectPtr& mover,
             const PZGridObjectClass* remains, PZGridEventList& events) {
  // The two events concern different objects. Only `mover` is deactivated; `object` has to stay
  // active, since a class change applied to an inactive object has no effect.
  events.push_back(Deactivate(mover));
  events.push_back(ChangeClass(object, remains));
}

void SpringTrap(PZGridWorld& world, const PZGridObjectPtr& object, const PZGridObjectPtr& trap,
                PZGridEventList& events) {
  // Drops a move that is already pending, so nothing is left to slide on after the trap is gone.
  world.PendingMoveEvent = nullptr;
  Swallow(object, trap, PZClass::Wall, events);
}

// Holes do not count, so a crack that has already broken is not found again. Two cracks in one
// cell raise InvalidOperationError.
PZGridObjectPtr FindCrackUnder(const PZGridWorld& world, const PZGridObject& object) {
  PZGridObjectPtr crack;
  int count = 0;
  for (const PZGridObjectPtr& other : world.Objects) {
    if (!other->Occupies(object.Position) || other->Class != PZClass::Crack) continue;
    crack = other;
    ++count;
  }
  if (count > 1) throw InvalidOperationError("Too many cracks: " + std::to_string(count));
  return crack;
}

void BreakCrackUnder(const PZGridWorld& world, const PZGridObject& object,
                     PZGridEventList& events) {
  if (const PZGridObjectPtr crack = FindCrackUnder(world, object)) {
    events.push_back(ChangeClass(crack, PZClass::Hole));
  }
}

void ReportOverlap(const PZGridWorld& world, const PZGridObjectPtr& object,
                   PZGridEventList& events) {
  const bool isOverlap = world.AnyObjectAt(object->Position, [](const PZGridObject& other) {
    return other.Class == PZClass::Crack || other.Class == PZClass::Hole;
  });
  // Sent for false as well as true, so the presentation also learns when an object is clear of
  // cracks and holes.
  events.push_back(std::make_shared<Events::PZGridOverlapEvent>(object, isOverlap));
}

}  // namespace PZ::Gameplays::Plovik
