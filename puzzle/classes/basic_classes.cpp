#include "puzzle/classes/basic_classes.h"

#include "puzzle/classes/shared_rules.h"
#include "puzzle/grid/grid_events.h"

namespace PZ::Gameplays::Plovik {

PZGridEventList PZPlayerClass::OnEnter(PZGridWorld&, const PZGridObjectPtr& object,
                                       const PZGridObjectPtr&, EPZGridDirection) const {
  return {Collision(object)};
}

PZGridEventList PZPlayerClass::OnExit(PZGridWorld&, const PZGridObjectPtr& object,
                                      const PZGridObjectPtr&, EPZGridDirection) const {
  return {Collision(object)};
}

PZGridEventList PZTargetClass::OnEnter(PZGridWorld&, const PZGridObjectPtr& object,
                                       const PZGridObjectPtr& mover, EPZGridDirection) const {
  return {Haptic(mover, object), std::make_shared<Events::PZGridSoundEvent>(mover, object)};
}

PZGridEventList PZSubTargetClass::OnEnter(PZGridWorld&, const PZGridObjectPtr& object,
                                          const PZGridObjectPtr& mover, EPZGridDirection) const {
  if (mover->Class != PZClass::Player) return {};
  return {Deactivate(object)};
}

}  // namespace PZ::Gameplays::Plovik
