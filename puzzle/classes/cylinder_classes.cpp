/*
 * Moves cylinders and changes which way they lie. A standing one is sent on when entered and falls
 * over when it stops, while a lying one reacts to traps, cracks and overlaps. TurnCylinder is the
 * entry point for code that redirects a mover: it picks the GetOutboundEvents of the mover's
 * class, which swaps that class if the cylinder could not roll in the new direction.
 */
#include "puzzle/classes/cylinder_classes.h"

#include "puzzle/classes/shared_rules.h"

namespace PZ::Gameplays::Plovik {
namespace {

using PZGridExtensions::IsHorizontal;
using PZGridExtensions::IsVertical;

}  // namespace

void PZStandingCylinderClass::OnEnter(PZGridWorld& world, const PZGridObjectPtr& object,
                                      const PZGridObjectPtr&, EPZGridDirection direction,
                                      PZGridEventList& events) const {
  SendOn(world, object, direction);
  // The push carries the cylinder one cell, so a crack in the cell ahead is about to take its
  // weight and becomes a hole. The search ends at the first crack found.
  const PZGridVector ahead = object->CellAhead(direction);
  for (const PZGridObjectPtr& other : world.Objects) {
    if (other->Occupies(ahead) && other->Class == PZClass::Crack) {
      events.push_back(ChangeClass(other, PZClass::Hole));
      return;
    }
  }
}

void PZStandingCylinderClass::OnMoverStopped(PZGridWorld&, const PZGridObjectPtr& object,
                                             EPZGridDirection direction,
                                             PZGridEventList& events) const {
  // Without this check, a direction outside the four would count as vertical below.
  if (!PZGridPassage::AllDirections.Contains(direction)) {
    throw NotImplementedError("A standing cylinder stopped going " +
                              std::to_string(static_cast<int>(direction)));
  }
  // It falls along the push: pushed right, it becomes a HorizontalCylinder, which from then on
  // rolls up and down.
  events.push_back(ChangeClass(
      object, IsHorizontal(direction) ? PZClass::HorizontalCylinder : PZClass::VerticalCylinder));
}

void PZCylinderClass::OnEnter(PZGridWorld& world, const PZGridObjectPtr& object,
                              const PZGridObjectPtr& mover, EPZGridDirection,
                              PZGridEventList& events) const {
  if (mover->Class == PZClass::Trap) {
    SpringTrap(world, object, mover, events);
  } else {
    events.push_back(Haptic(mover, object));
  }
}

void PZCylinderClass::OnMoverStopped(PZGridWorld& world, const PZGridObjectPtr& object,
                                     EPZGridDirection, PZGridEventList& events) const {
  // This concerns the cell where the roll ends. A crack that is merely crossed is handled by its
  // own OnExit.
  BreakCrackUnder(world, *object, events);
}

void PZCylinderClass::OnStepEnd(PZGridWorld& world, const PZGridObjectPtr& object,
                                PZGridEventList& events) const {
  ReportOverlap(world, object, events);
}

void PZStandingCylinderClass::GetOutboundEvents(const PZGridObjectPtr& mover,
                                                EPZGridDirection direction,
                                                PZGridEventList& events) const {
  // The reverse of the choice in OnMoverStopped, because a cylinder rolls across its axis: to go
  // on to the right it has to be a VerticalCylinder.
  events.push_back(ChangeClass(
      mover, IsHorizontal(direction) ? PZClass::VerticalCylinder : PZClass::HorizontalCylinder));
}

void PZHorizontalCylinderClass::GetOutboundEvents(const PZGridObjectPtr& mover,
                                                  EPZGridDirection direction,
                                                  PZGridEventList& events) const {
  // Up and down already suit this class, so the list stays untouched for them.
  if (!IsVertical(direction)) events.push_back(ChangeClass(mover, PZClass::VerticalCylinder));
}

void PZVerticalCylinderClass::GetOutboundEvents(const PZGridObjectPtr& mover,
                                                EPZGridDirection direction,
                                                PZGridEventList& events) const {
  if (!IsHorizontal(direction)) events.push_back(ChangeClass(mover, PZClass::HorizontalCylinder));
}

void TurnCylinder(const PZGridObjectPtr& mover, EPZGridDirection direction,
                  PZGridEventList& events) {
  if (!IsCylinder(*mover)) return;
  // The standing class does not derive from PZCylinderClass, so it must be handled before the cast
  // below, which would be undefined behavior for it.
  if (mover->Class == PZClass::StandingCylinder) {
    static_cast<const PZStandingCylinderClass*>(mover->Class)
        ->GetOutboundEvents(mover, direction, events);
    return;
  }
  static_cast<const PZCylinderClass*>(mover->Class)->GetOutboundEvents(mover, direction, events);
}

}  // namespace PZ::Gameplays::Plovik
