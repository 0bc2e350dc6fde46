#pragma once

#include <optional>
#include <utility>

#include "puzzle/grid/grid_event.h"
#include "puzzle/grid/grid_movement.h"

namespace PZ::Gameplays::GridSystem {

// The part that a move plays in a push.
enum class EPZGridPushRelationType { None, Pusher, Target };

namespace Events {

// An object changes its cell. Source is provisional until the event has been applied.
class PZGridPositionChangeEvent : public PZGridEvent {
 public:
  const PZGridPositionChangeEvent* AsPositionChange() const final { return this; }

  const PZGridObjectPtr Mover;
  PZGridVector Source;
  PZGridVector Destination;

 protected:
  PZGridPositionChangeEvent(PZGridObjectPtr mover, PZGridVector source, PZGridVector destination)
      : Mover(std::move(mover)), Source(source), Destination(destination) {}
};

// An object moves one cell from wherever it stands when the event is applied.
class PZGridMoveEvent final : public PZGridPositionChangeEvent {
 public:
  PZGridMoveEvent(const PZGridObjectPtr& mover, EPZGridDirection direction,
                  EPZGridPushRelationType pushRelationType = EPZGridPushRelationType::None,
                  std::optional<EPZGridMovementType> movementType = std::nullopt);

  void Apply() override;
  void Revert() override;

  const EPZGridDirection Direction;
  const EPZGridPushRelationType PushRelationType;
  const std::optional<EPZGridMovementType> MovementType;
};

// An object jumps to a cell.
class PZGridTeleportEvent final : public PZGridPositionChangeEvent {
 public:
  PZGridTeleportEvent(PZGridObjectPtr mover, PZGridVector source, PZGridVector destination)
      : PZGridPositionChangeEvent(std::move(mover), source, destination) {}

  void Apply() override;
  void Revert() override;
};

// An object becomes something else. Applied to an inactive object, the event becomes invalid.
class PZGridChangeClassEvent final : public PZGridEvent {
 public:
  PZGridChangeClassEvent(PZGridObjectPtr changer, const PZGridObjectClass* newClass);

  void Apply() override;
  void Revert() override;

  const PZGridObjectPtr Changer;
  const PZGridObjectClass* const NewClass;
  const PZGridObjectClass* const OldClass;
};

// An object leaves the board.
class PZGridDeactivateEvent final : public PZGridEvent {
 public:
  explicit PZGridDeactivateEvent(PZGridObjectPtr target) : Target(std::move(target)) {}

  void Apply() override;
  void Revert() override;

  const PZGridObjectPtr Target;
};

// An object joins the world, which must still exist when the event is applied or reverted.
class PZGridNewObjectEvent final : public PZGridEvent {
 public:
  PZGridNewObjectEvent(const PZGridObjectClass* objectClass, PZGridWorld& world,
                       PZGridVector position);

  void Apply() override;
  void Revert() override;

  const PZGridObjectPtr NewObject;
  PZGridWorld& World;
};

// An event that changes nothing and only tells the presentation something.
class PZGridSignalEvent : public PZGridEvent {
 public:
  void Apply() final {}
  void Revert() final {}

 protected:
  PZGridSignalEvent() = default;
};

// An object was hit.
class PZGridCollisionEvent final : public PZGridSignalEvent {
 public:
  explicit PZGridCollisionEvent(PZGridObjectPtr mover) : Mover(std::move(mover)) {}

  const PZGridObjectPtr Mover;
};

// The move solved the puzzle.
class PZGridGameEndEvent final : public PZGridSignalEvent {};

// Two objects met in a way that the player should feel.
class PZGridHapticEvent final : public PZGridSignalEvent {
 public:
  PZGridHapticEvent(PZGridObjectPtr mover, PZGridObjectPtr target)
      : Mover(std::move(mover)), Target(std::move(target)) {}

  const PZGridObjectPtr Mover;
  const PZGridObjectPtr Target;
};

// The last object that moved came to rest.
class PZGridLastMoverStopEvent final : public PZGridSignalEvent {
 public:
  PZGridLastMoverStopEvent(PZGridObjectPtr mover, EPZGridDirection direction)
      : Mover(std::move(mover)), Direction(direction) {}

  const PZGridObjectPtr Mover;
  const EPZGridDirection Direction;
};

// Whether an object now lies over a crack or a hole.
class PZGridOverlapEvent final : public PZGridSignalEvent {
 public:
  PZGridOverlapEvent(PZGridObjectPtr mover, bool isOverlap)
      : Mover(std::move(mover)), IsOverlap(isOverlap) {}

  const PZGridObjectPtr Mover;
  const bool IsOverlap;
  bool WasOverlap = false;  // The presentation's own note of what it showed before, for undo.
};

// Two objects met in a way that the player should hear.
class PZGridSoundEvent final : public PZGridSignalEvent {
 public:
  PZGridSoundEvent(PZGridObjectPtr mover, PZGridObjectPtr target)
      : Mover(std::move(mover)), Target(std::move(target)) {}

  const PZGridObjectPtr Mover;
  const PZGridObjectPtr Target;
};

}  // namespace Events
}  // namespace PZ::Gameplays::GridSystem
