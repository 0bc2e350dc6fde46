#include "puzzle/classes/cylinder_classes.h"

#include "puzzle/classes/shared_rules.h"

namespace PZ::Gameplays::Plovik {
namespace {

using PZGridExtensions::IsHorizontal;
using PZGridExtensions::IsVertical;

}  // namespace

PZGridEventList PZStandingCylinderClass::OnEnter(PZGridWorld& world, const PZGridObjectPtr& object,
                                                 const PZGridObjectPtr&,
                                                 EPZGridDirection direction) const {
  SendOn(world, object, direction);
  for (const PZGridObjectPtr& ahead : world.FindObjects(object->CellAhead(direction))) {
    if (ahead->Class == PZClass::Crack) return {ChangeClass(ahead, PZClass::Hole)};
  }
  return {};
}

PZGridEventList PZStandingCylinderClass::OnMoverStopped(PZGridWorld&, const PZGridObjectPtr& object,
                                                        EPZGridDirection direction) const {
  if (!PZGridPassage::AllDirections.Contains(direction)) throw NotImplementedError();
  return {ChangeClass(
      object, IsHorizontal(direction) ? PZClass::HorizontalCylinder : PZClass::VerticalCylinder)};
}

PZGridEventList PZCylinderClass::OnEnter(PZGridWorld& world, const PZGridObjectPtr& object,
                                         const PZGridObjectPtr& mover, EPZGridDirection) const {
  if (mover->Class == PZClass::Trap) return SpringTrap(world, object, mover);
  return {Haptic(mover, object)};
}

PZGridEventList PZCylinderClass::OnMoverStopped(PZGridWorld& world, const PZGridObjectPtr& object,
                                                EPZGridDirection) const {
  return BreakCrackUnder(world, *object);
}

PZGridEventList PZCylinderClass::OnStepEnd(PZGridWorld& world,
                                           const PZGridObjectPtr& object) const {
  return ReportOverlap(world, object);
}

PZGridEventList PZStandingCylinderClass::GetOutboundEvents(const PZGridObjectPtr& mover,
                                                           EPZGridDirection direction) const {
  return {ChangeClass(
      mover, IsHorizontal(direction) ? PZClass::VerticalCylinder : PZClass::HorizontalCylinder)};
}

PZGridEventList PZHorizontalCylinderClass::GetOutboundEvents(const PZGridObjectPtr& mover,
                                                             EPZGridDirection direction) const {
  if (IsVertical(direction)) return {};
  return {ChangeClass(mover, PZClass::VerticalCylinder)};
}

PZGridEventList PZVerticalCylinderClass::GetOutboundEvents(const PZGridObjectPtr& mover,
                                                           EPZGridDirection direction) const {
  if (IsHorizontal(direction)) return {};
  return {ChangeClass(mover, PZClass::HorizontalCylinder)};
}

PZGridEventList TurnCylinder(const PZGridObjectPtr& mover, EPZGridDirection direction) {
  if (!IsCylinder(*mover)) return {};
  if (mover->Class == PZClass::StandingCylinder) {
    return static_cast<const PZStandingCylinderClass*>(mover->Class)
        ->GetOutboundEvents(mover, direction);
  }
  return static_cast<const PZCylinderClass*>(mover->Class)->GetOutboundEvents(mover, direction);
}

}  // namespace PZ::Gameplays::Plovik
