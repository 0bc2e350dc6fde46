#include "puzzle/classes/trap_class.h"

#include "puzzle/classes/shared_rules.h"

namespace PZ::Gameplays::Plovik {

PZGridEventList PZTrapClass::OnEnter(PZGridWorld&, const PZGridObjectPtr& object,
                                     const PZGridObjectPtr& mover, EPZGridDirection) const {
  PZGridEventList events;
  if (IsLoosePiece(*mover)) {
    events = Swallow(object, mover, PZClass::Wall);
  } else if (mover->Class == PZClass::Player) {
    events.push_back(Haptic(mover, object));
  }
  events.push_back(Collision(object));
  return events;
}

PZGridEventList PZTrapClass::OnMoverStopped(PZGridWorld& world, const PZGridObjectPtr& object,
                                            EPZGridDirection) const {
  return BreakCrackUnder(world, *object);
}

PZGridEventList PZTrapClass::OnStepEnd(PZGridWorld& world, const PZGridObjectPtr& object) const {
  return ReportOverlap(world, object);
}

}  // namespace PZ::Gameplays::Plovik
