/*
 * Settles what becomes of a piece that enters a river cell. A cylinder is handed from cell to cell
 * by one pending move at a time, and each cell that sends it on takes its dead class until
 * OnStepEnd restores it. Other loose pieces end in the cell they enter, which changes class.
 */
#include "puzzle/classes/river_classes.h"

#include "puzzle/classes/cylinder_classes.h"
#include "puzzle/classes/shared_rules.h"

namespace PZ::Gameplays::Plovik {
namespace {

// Dead cells are left out, so a cylinder carried round a loop stops before a cell that has already
// carried it. RiverTrap counts as open, so a cylinder is still sent into a sunk trap.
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

void PZRiverFlowClass::OnEnter(PZGridWorld& world, const PZGridObjectPtr& object,
                               const PZGridObjectPtr& mover, EPZGridDirection,
                               PZGridEventList& events) const {
  if (!IsLoosePiece(*mover)) throw NotImplementedError(EnteredBy("A river", *mover));
  if (mover->Class == PZClass::Trap) {
    Swallow(object, mover, PZClass::RiverTrap, events);
    return;
  }
  // With three cells flowing right and land after them, a cylinder is sent on from the first and
  // second; the third finds no open water ahead and becomes FilledRiver.
  if (!IsCylinder(*mover) || !IsOpenWater(world, object->CellAhead(FlowDirection))) {
    Swallow(object, mover, PZClass::FilledRiver, events);
    return;
  }

  SendOn(world, mover, FlowDirection);
  TurnCylinder(mover, FlowDirection, events);
  events.push_back(ChangeClass(object, GetDeadClass()));
}

void PZDeadRiverFlowClass::OnStepEnd(PZGridWorld&, const PZGridObjectPtr& object,
                                     PZGridEventList& events) const {
  events.push_back(ChangeClass(object, GetAliveClass()));
}

void PZRiverTrapClass::OnEnter(PZGridWorld&, const PZGridObjectPtr& object,
                               const PZGridObjectPtr& mover, EPZGridDirection,
                               PZGridEventList& events) const {
  if (!IsLoosePiece(*mover)) throw NotImplementedError(EnteredBy("A river trap", *mover));
  Swallow(object, mover, PZClass::FilledRiver, events);
}

}  // namespace PZ::Gameplays::Plovik
