#include "puzzle/plovik_world.h"

#include <algorithm>

#include "puzzle/grid/grid_events.h"

namespace PZ::Gameplays::Plovik {
namespace {

using Events::PZGridMoveEvent;

constexpr PZGridPassage::ClassIDSet StuckableClasses = [] {
  using enum EPZClassType;
  return ClassIDs(Ice, LineReflectorA, LineReflectorB, TriReflectorA, TriReflectorB, TriReflectorC,
                  TriReflectorD, StandingCylinder, HorizontalCylinder, VerticalCylinder,
                  ClockwiseWhirlpool, CounterclockwiseWhirlpool, PortalA, PortalB, DeadPortalA,
                  DeadPortalB, Trap);
}();

}  // namespace

PZPlovikWorld::PZPlovikWorld(std::string levelText)
    : PZGridWorld(PZClass::ClassList, PZClass::Player, PZClass::Target) {
  FromString(std::move(levelText));
}

bool PZPlovikWorld::IsGameEnded() const {
  const PZGridObjectPtr player = PlayerObject();
  return player && AnyObjectAt(player->Position, [this](const PZGridObject& object) {
           return *object.Class == *TargetClass;
         });
}

PZGridEventList PZPlovikWorld::Tick() {
  std::shared_ptr<PZGridMoveEvent> move = std::exchange(PendingMoveEvent, nullptr);
  if (!move) return {};
  const PZGridObjectPtr mover = move->Mover;
  const EPZGridDirection direction = move->Direction;

  PZGridEventList events;
  if (mover->IsActive) {
    if (mover->CanMoveInto(*this, direction)) {
      events = Advance(std::move(move), mover->GetNextMoveEvent(direction));
    } else if (const PZGridObjectPtr pushed = GetPushableObject(mover, direction)) {
      events = Advance(
          std::make_shared<PZGridMoveEvent>(mover, direction, EPZGridPushRelationType::Pusher),
          std::make_shared<PZGridMoveEvent>(pushed, direction, EPZGridPushRelationType::Target));
    }
  }
  if (PendingMoveEvent && PendingMoveEvent->Mover == mover) return events;

  Append(events, mover->Class->OnMoverStopped(*this, mover, direction));
  if (!PendingMoveEvent) {
    events.push_back(std::make_shared<Events::PZGridLastMoverStopEvent>(mover, direction));
  }
  return events;
}

PZGridEventList PZPlovikWorld::Advance(std::shared_ptr<PZGridMoveEvent> move,
                                       std::shared_ptr<PZGridMoveEvent> next) {
  PZGridObject& mover = *move->Mover;
  const EPZGridDirection direction = move->Direction;
  PZGridEventList events = mover.OnBeforeMove(*this, direction);
  events.push_back(std::move(move));
  PendingMoveEvent = std::move(next);
  Append(events, mover.OnAfterMove(*this, direction));
  return events;
}

bool PZPlovikWorld::IsValid() const {
  return std::ranges::none_of(Objects, [this](const PZGridObjectPtr& object) {
    return object->IsActive && object->Class->CanMove() &&
           AnyObjectAt(object->Position, [&](const PZGridObject& other) {
             return &other != object.get() && StuckableClasses.Contains(other.Class->ID);
           });
  });
}

PZGridObjectPtr PZPlovikWorld::GetPushableObject(const PZGridObjectPtr& pusher,
                                                 EPZGridDirection direction) const {
  if (!pusher || !pusher->Class->CanMoveInto(direction)) return nullptr;
  const PZGridVector ahead = pusher->CellAhead(direction);
  if (!IsValidPosition(ahead)) return nullptr;

  PZGridObjectPtr movable;
  for (const PZGridObjectPtr& object : Objects) {
    if (!object->Occupies(ahead)) continue;
    if (object->CanMoveInto(*this, direction)) {
      if (movable) return nullptr;
      movable = object;
    } else if (!object->Class->Passage.CanPass(direction, pusher->Class->ID)) {
      return nullptr;
    }
  }
  return movable;
}

PZGridObjectList PZPlovikWorld::SubTargetObjects() const {
  PZGridObjectList stars;
  for (const PZGridObjectPtr& object : Objects) {
    if (object->Class == PZClass::SubTarget) stars.push_back(object);
  }
  return stars;
}

int PZPlovikWorld::GetCollectedSubTargetCount() const {
  return static_cast<int>(std::ranges::count_if(Objects, [](const PZGridObjectPtr& object) {
    return object->Class == PZClass::SubTarget && !object->IsActive;
  }));
}

}  // namespace PZ::Gameplays::Plovik
