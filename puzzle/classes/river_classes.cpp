#include "puzzle/classes/river_classes.h"

#include "puzzle/classes/cylinder_classes.h"
#include "puzzle/classes/shared_rules.h"

namespace PZ::Gameplays::Plovik {
namespace {

bool IsOpenWater(const PZGridWorld& world, PZGridVector cell) {
  constexpr auto kOpenWater = ClassIDs(
      EPZClassType::RiverFlowUpside, EPZClassType::RiverFlowDownside,
      EPZClassType::RiverFlowLeftside, EPZClassType::RiverFlowRightside, EPZClassType::RiverTrap);
  const auto count = std::ranges::count_if(world.Objects, [&](const PZGridObjectPtr& object) {
    return object->Position == cell && kOpenWater.Contains(object->Class->ID);
  });
  if (count > 1) throw InvalidOperationError("Too many river-flows.");
  return count == 1;
}

}  // namespace

PZGridEventList PZRiverFlowClass::OnEnter(PZGridWorld& world, const PZGridObjectPtr& object,
                                          const PZGridObjectPtr& mover, EPZGridDirection) const {
  if (!IsLoosePiece(*mover)) throw NotImplementedError();
  if (mover->Class == PZClass::Trap) return Swallow(object, mover, PZClass::RiverTrap);
  if (!IsCylinder(*mover) || !IsOpenWater(world, object->CellAhead(FlowDirection))) {
    return Swallow(object, mover, PZClass::FilledRiver);
  }

  SendOn(world, mover, FlowDirection);
  PZGridEventList events = TurnCylinder(mover, FlowDirection);
  events.push_back(ChangeClass(object, GetDeadClass()));
  return events;
}

PZGridEventList PZDeadRiverFlowClass::OnStepEnd(PZGridWorld&, const PZGridObjectPtr& object) const {
  return {ChangeClass(object, GetAliveClass())};
}

PZGridEventList PZRiverTrapClass::OnEnter(PZGridWorld&, const PZGridObjectPtr& object,
                                          const PZGridObjectPtr& mover, EPZGridDirection) const {
  if (!IsLoosePiece(*mover)) throw NotImplementedError();
  return Swallow(object, mover, PZClass::FilledRiver);
}

}  // namespace PZ::Gameplays::Plovik
