#include "puzzle/classes/ice_classes.h"

#include "puzzle/classes/shared_rules.h"

namespace PZ::Gameplays::Plovik {

PZGridEventList PZIceClass::OnEnter(PZGridWorld& world, const PZGridObjectPtr& object,
                                    const PZGridObjectPtr& mover, EPZGridDirection) const {
  if (mover->Class == PZClass::Trap) return SpringTrap(world, object, mover);
  return {Collision(object), Haptic(mover, object)};
}

PZGridEventList PZIceClass::OnExit(PZGridWorld&, const PZGridObjectPtr& object,
                                   const PZGridObjectPtr&, EPZGridDirection) const {
  return {Collision(object)};
}

PZGridEventList PZIceClass::OnMoverStopped(PZGridWorld& world, const PZGridObjectPtr& object,
                                           EPZGridDirection) const {
  const PZGridObjectPtr crack = FindCrackUnder(world, *object);
  if (!crack) return {};
  return Swallow(crack, object, PZClass::HoleWithIce);
}

PZGridEventList PZCrackClass::OnExit(PZGridWorld& world, const PZGridObjectPtr& object,
                                     const PZGridObjectPtr& mover, EPZGridDirection) const {
  const bool holds = world.AnyObjectAt(object->Position, [&](const PZGridObject& other) {
    return &other != mover.get() && (other.Class == PZClass::Ice || other.Class == PZClass::Player);
  });
  if (holds) return {};
  return {ChangeClass(object, PZClass::Hole)};
}

PZGridEventList PZHoleClass::OnEnter(PZGridWorld&, const PZGridObjectPtr& object,
                                     const PZGridObjectPtr& mover, EPZGridDirection) const {
  if (!IsLoosePiece(*mover)) throw NotImplementedError();
  if (mover->Class != PZClass::Ice) return {};
  return Swallow(object, mover, PZClass::HoleWithIce);
}

}  // namespace PZ::Gameplays::Plovik
