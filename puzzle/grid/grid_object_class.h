#pragma once

#include <optional>

#include "puzzle/grid/grid_fwd.h"
#include "puzzle/grid/grid_movement.h"
#include "puzzle/grid/grid_passage.h"

namespace PZ::Gameplays::GridSystem {

// What a kind of piece is and does. All objects of a kind share one instance.
//
// A hook sees the world as it was before the current tick, and appends what it wants changed to
// `events`. The one thing that OnEnter may write itself is the world's PendingMoveEvent.
class PZGridObjectClass {
 public:
  // A hook of a class's shape that stands on its own, to be handed around where a rule is
  // composed; every piece today is served by the virtual hooks below.
  using PZCanMoveInto = bool (*)(PZGridWorld& world, const PZGridObjectPtr& object,
                                 const PZGridObjectPtr& mover, EPZGridDirection direction);
  using PZCollectEvents = PZGridEventList (*)(PZGridWorld& world, const PZGridObjectPtr& object,
                                              const PZGridObjectPtr& mover,
                                              EPZGridDirection direction);

  constexpr PZGridObjectClass(int id, char character, PZGridPassage passage,
                              std::optional<PZGridMovement> movement = std::nullopt)
      : ID(id), Character(character), Movement(movement), Passage(passage) {}
  virtual ~PZGridObjectClass() = default;

  bool operator==(const PZGridObjectClass& other) const { return ID == other.ID; }

  bool CanMove() const { return Movement && Movement->CanMove(); }
  bool CanMoveInto(EPZGridDirection direction) const {
    return Movement && Movement->CanMoveInto(direction);
  }
  void ChangePassage(PZGridPassage passage) { Passage = passage; }

  // `mover` is about to move or push into the cell of `object`.
  virtual void OnEnter(PZGridWorld& world, const PZGridObjectPtr& object,
                       const PZGridObjectPtr& mover, EPZGridDirection direction,
                       PZGridEventList& events) const;
  // `mover` is about to leave the cell of `object`.
  virtual void OnExit(PZGridWorld& world, const PZGridObjectPtr& object,
                      const PZGridObjectPtr& mover, EPZGridDirection direction,
                      PZGridEventList& events) const;
  // The move of `object` ends, or passes to an object that it pushes.
  virtual void OnMoverStopped(PZGridWorld& world, const PZGridObjectPtr& object,
                              EPZGridDirection direction, PZGridEventList& events) const;
  // The player's move is over.
  virtual void OnStepEnd(PZGridWorld& world, const PZGridObjectPtr& object,
                         PZGridEventList& events) const;

  const int ID;
  const char Character;                          // The symbol in a level text.
  const std::optional<PZGridMovement> Movement;  // Absent for what never moves.
  PZGridPassage Passage;
};

}  // namespace PZ::Gameplays::GridSystem

template <>
struct std::hash<PZ::Gameplays::GridSystem::PZGridObjectClass> {
  std::size_t operator()(const PZ::Gameplays::GridSystem::PZGridObjectClass& c) const noexcept {
    return std::hash<int>()(c.ID);
  }
};
