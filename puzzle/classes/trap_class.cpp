/*
 * Gives a trap its reactions to being entered, to stopping and to the end of a step, each
 * expressed as events from the shared rules.
 */
#include "puzzle/classes/trap_class.h"

#include "puzzle/classes/shared_rules.h"

namespace PZ::Gameplays::Plovik {

void PZTrapClass::OnEnter(PZGridWorld&, const PZGridObjectPtr& object, const PZGridObjectPtr& mover,
                          EPZGridDirection, PZGridEventList& events) const {
  if (IsLoosePiece(*mover)) {
    Swallow(object, mover, PZClass::Wall, events);
  } else if (mover->Class == PZClass::Player) {
    events.push_back(Haptic(mover, object));
  }
  // Follows in every case, and names the trap that was hit rather than the piece that hit it.
  events.push_back(Collision(object));
}

void PZTrapClass::OnMoverStopped(PZGridWorld& world, const PZGridObjectPtr& object,
                                 EPZGridDirection, PZGridEventList& events) const {
  // The crack breaks here and not in OnEnter, and without a crack no event is added.
  BreakCrackUnder(world, *object, events);
}

void PZTrapClass::OnStepEnd(PZGridWorld& world, const PZGridObjectPtr& object,
                            PZGridEventList& events) const {
  ReportOverlap(world, object, events);
}

}  // namespace PZ::Gameplays::Plovik
