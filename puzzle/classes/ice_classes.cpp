/*
 * Handles ice, cracks and holes, which turn into one another by class changes. Ice that comes to
 * rest on a crack or enters a hole is swallowed and leaves a HoleWithIce, while a crack that loses
 * its last support becomes a Hole.
 */
#include "puzzle/classes/ice_classes.h"

#include "puzzle/classes/shared_rules.h"

namespace PZ::Gameplays::Plovik {

void PZIceClass::OnEnter(PZGridWorld& world, const PZGridObjectPtr& object,
                         const PZGridObjectPtr& mover, EPZGridDirection,
                         PZGridEventList& events) const {
  if (mover->Class == PZClass::Trap) {
    SpringTrap(world, object, mover, events);
    return;
  }
  events.push_back(Collision(object));
  events.push_back(Haptic(mover, object));
}

void PZIceClass::OnExit(PZGridWorld&, const PZGridObjectPtr& object, const PZGridObjectPtr&,
                        EPZGridDirection, PZGridEventList& events) const {
  events.push_back(Collision(object));
}

void PZIceClass::OnMoverStopped(PZGridWorld& world, const PZGridObjectPtr& object, EPZGridDirection,
                                PZGridEventList& events) const {
  // Checked when the ice stops, so ice that slides across a crack does not fill it.
  if (const PZGridObjectPtr crack = FindCrackUnder(world, *object)) {
    Swallow(crack, object, PZClass::HoleWithIce, events);
  }
}

void PZCrackClass::OnExit(PZGridWorld& world, const PZGridObjectPtr& object,
                          const PZGridObjectPtr& mover, EPZGridDirection,
                          PZGridEventList& events) const {
  // The mover is left out so that a piece cannot hold up the crack it is leaving. Other ice or the
  // player still there keeps it whole; cylinders and traps do not count.
  const bool holds = world.AnyObjectAt(object->Position, [&](const PZGridObject& other) {
    return &other != mover.get() && (other.Class == PZClass::Ice || other.Class == PZClass::Player);
  });
  if (!holds) events.push_back(ChangeClass(object, PZClass::Hole));
}

void PZHoleClass::OnEnter(PZGridWorld&, const PZGridObjectPtr& object, const PZGridObjectPtr& mover,
                          EPZGridDirection, PZGridEventList& events) const {
  if (!IsLoosePiece(*mover)) throw NotImplementedError(EnteredBy("A hole", *mover));
  // Cylinders and traps pass the check above but add no event, so the hole stays open beneath
  // them.
  if (mover->Class == PZClass::Ice) Swallow(object, mover, PZClass::HoleWithIce, events);
}

}  // namespace PZ::Gameplays::Plovik
