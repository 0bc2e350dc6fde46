/*
 * Supplies the rules for sliding, pushing and stopping. Tick takes the pending move, collects its
 * events without applying them and leaves any follow-up pending, so a long slide or a push is
 * spread over several ticks. Advance fixes the order of events within a tick. When the ticks are
 * over, the base class uses IsValid to decide how many of them stand.
 */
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

// Room for the events of a busy tick, so that its list is made once.
constexpr std::size_t kUsualTickEvents = 8;

}  // namespace

PZPlovikWorld::PZPlovikWorld(std::string levelText)
    : PZGridWorld(PZClass::ClassList, PZClass::Player, PZClass::Target) {
  // Needs the symbol table that the base constructor has filled.
  FromString(std::move(levelText));
}

bool PZPlovikWorld::IsGameEnded() const {
  const PZGridObjectPtr player = PlayerObject();
  return player && AnyObjectAt(player->Position, [this](const PZGridObject& object) {
           return *object.Class == *TargetClass;
         });
}

PZGridEventList PZPlovikWorld::Tick() {
  // Taken out first, so that whatever is pending later in this tick was put there by it.
  std::shared_ptr<PZGridMoveEvent> move = std::exchange(PendingMoveEvent, nullptr);
  if (!move) return {};
  const PZGridObjectPtr mover = move->Mover;
  const EPZGridDirection direction = move->Direction;

  PZGridEventList events;
  events.reserve(kUsualTickEvents);
  // A mover that has been switched off goes nowhere, but is still reported as stopped below.
  if (mover->IsActive) {
    if (mover->CanMoveInto(*this, direction)) {
      Advance(std::move(move), mover->GetNextMoveEvent(direction), events);
    } else if (const PZGridObjectPtr pushed = GetPushableObject(mover, direction)) {
      // The pushed piece gets its own move in the next tick. As the pending mover is then another
      // piece, the pusher goes through OnMoverStopped below.
      Advance(std::make_shared<PZGridMoveEvent>(mover, direction, EPZGridPushRelationType::Pusher),
              std::make_shared<PZGridMoveEvent>(pushed, direction, EPZGridPushRelationType::Target),
              events);
    }
  }
  // A slide that goes on has the same mover pending and is not a stop. After a single step nothing
  // is pending, unless a hook set something, and the closing stop event is added too.
  if (PendingMoveEvent && PendingMoveEvent->Mover == mover) return events;

  mover->Class->OnMoverStopped(*this, mover, direction, events);
  if (!PendingMoveEvent) {
    events.push_back(std::make_shared<Events::PZGridLastMoverStopEvent>(mover, direction));
  }
  return events;
}

void PZPlovikWorld::Advance(std::shared_ptr<PZGridMoveEvent> move,
                            std::shared_ptr<PZGridMoveEvent> next, PZGridEventList& events) {
  PZGridObject& mover = *move->Mover;
  // Copied because `move` is given away before the last use.
  const EPZGridDirection direction = move->Direction;
  mover.OnBeforeMove(*this, direction, events);
  events.push_back(std::move(move));
  // Set before the entered cell reacts, so that OnEnter can replace it. The other way round, its
  // choice would be overwritten.
  PendingMoveEvent = std::move(next);
  mover.OnAfterMove(*this, direction, events);
}

bool PZPlovikWorld::IsValid() const {
  return std::ranges::none_of(Objects, [this](const PZGridObjectPtr& object) {
    return object->IsActive && object->Class->CanMove() &&
           AnyObjectAt(object->Position, [&](const PZGridObject& other) {
             // Without the identity test, a movable piece of a listed class would find itself and
             // make the board invalid.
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
    // The piece ahead must be able to move without pushing, so a push never shifts a row of
    // pieces.
    if (object->CanMoveInto(*this, direction)) {
      // Two pieces that could both move block the push. One of them together with a piece that
      // lets the pusher pass is fine, and the movable one is returned.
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
    // Inactive ones are included, since the count below is made of them: two inactive out of three
    // gives 2.
    if (object->Class == PZClass::SubTarget) stars.push_back(object);
  }
  return stars;
}

int PZPlovikWorld::GetCollectedSubTargetCount() const {
  return static_cast<int>(std::ranges::count_if(
      SubTargetObjects(), [](const PZGridObjectPtr& star) { return !star->IsActive; }));
}

}  // namespace PZ::Gameplays::Plovik
