/*
 * Pairs an entered portal with another of its class, teleports the mover there and gives both ends
 * their dead class. At the end of the step each dead portal turns itself into a live one.
 */
#include "puzzle/classes/portal_classes.h"

#include "puzzle/classes/shared_rules.h"
#include "puzzle/grid/grid_events.h"

namespace PZ::Gameplays::Plovik {

void PZPortalClass::OnEnter(PZGridWorld& world, const PZGridObjectPtr& object,
                            const PZGridObjectPtr& mover, EPZGridDirection direction,
                            PZGridEventList& events) const {
  // Closed portals have a class of their own and so do not match. With several candidates, the
  // order of world.Objects decides.
  const auto twin = std::ranges::find_if(world.Objects, [&](const PZGridObjectPtr& other) {
    return *other->Class == *this && other->Position != object->Position;
  });
  // Without a twin, the portal behaves like open floor.
  if (twin == world.Objects.end()) return;

  // Its one step would end inside the portal.
  if (mover->Class == PZClass::StandingCylinder) SendOn(world, mover, direction);
  events.push_back(ChangeClass(object, GetDeadClass()));
  events.push_back(
      std::make_shared<Events::PZGridTeleportEvent>(mover, object->Position, (*twin)->Position));
  events.push_back(ChangeClass(*twin, GetDeadClass()));
}

void PZDeadPortalClass::OnStepEnd(PZGridWorld&, const PZGridObjectPtr& object,
                                  PZGridEventList& events) const {
  events.push_back(ChangeClass(object, GetAliveClass()));
}

}  // namespace PZ::Gameplays::Plovik
