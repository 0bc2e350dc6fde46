/*
 * Answers pieces that enter or leave the player, the target and the star by appending events to
 * the caller's list. The handlers leave the world parameter unused and let the events carry the
 * effect.
 */
#include "puzzle/classes/basic_classes.h"

#include "puzzle/classes/shared_rules.h"
#include "puzzle/grid/grid_events.h"

namespace PZ::Gameplays::Plovik {

void PZPlayerClass::OnEnter(PZGridWorld&, const PZGridObjectPtr& object, const PZGridObjectPtr&,
                            EPZGridDirection, PZGridEventList& events) const {
  events.push_back(Collision(object));
}

void PZPlayerClass::OnExit(PZGridWorld&, const PZGridObjectPtr& object, const PZGridObjectPtr&,
                           EPZGridDirection, PZGridEventList& events) const {
  events.push_back(Collision(object));
}

// The mover's class goes unchecked here because the target's passage lists the player's ID alone.
void PZTargetClass::OnEnter(PZGridWorld&, const PZGridObjectPtr& object,
                            const PZGridObjectPtr& mover, EPZGridDirection,
                            PZGridEventList& events) const {
  events.push_back(Haptic(mover, object));
  events.push_back(std::make_shared<Events::PZGridSoundEvent>(mover, object));
}

void PZSubTargetClass::OnEnter(PZGridWorld&, const PZGridObjectPtr& object,
                               const PZGridObjectPtr& mover, EPZGridDirection,
                               PZGridEventList& events) const {
  // The star's passage is open to every piece, so this test is what keeps ice or a cylinder from
  // collecting it.
  if (mover->Class == PZClass::Player) events.push_back(Deactivate(object));
}

}  // namespace PZ::Gameplays::Plovik
