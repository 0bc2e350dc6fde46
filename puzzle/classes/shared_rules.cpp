#include "puzzle/classes/shared_rules.h"

#include "puzzle/grid/grid_events.h"

namespace PZ::Gameplays::Plovik {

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

PZGridEventList Swallow(const PZGridObjectPtr& object, const PZGridObjectPtr& mover,
                        const PZGridObjectClass* remains) {
  return {Deactivate(mover), ChangeClass(object, remains)};
}

PZGridEventList SpringTrap(PZGridWorld& world, const PZGridObjectPtr& object,
                           const PZGridObjectPtr& trap) {
  world.PendingMoveEvent = nullptr;
  return Swallow(object, trap, PZClass::Wall);
}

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

PZGridEventList BreakCrackUnder(const PZGridWorld& world, const PZGridObject& object) {
  const PZGridObjectPtr crack = FindCrackUnder(world, object);
  if (!crack) return {};
  return {ChangeClass(crack, PZClass::Hole)};
}

PZGridEventList ReportOverlap(const PZGridWorld& world, const PZGridObjectPtr& object) {
  const bool isOverlap = world.AnyObjectAt(object->Position, [](const PZGridObject& other) {
    return other.Class == PZClass::Crack || other.Class == PZClass::Hole;
  });
  return {std::make_shared<Events::PZGridOverlapEvent>(object, isOverlap)};
}

}  // namespace PZ::Gameplays::Plovik
