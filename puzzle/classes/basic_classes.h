#pragma once

#include "puzzle/classes/plovik_class.h"

namespace PZ::Gameplays::Plovik {

// Stops everything.
class PZWallClass final : public PZPlovikClass {
 public:
  constexpr PZWallClass() : PZPlovikClass(EPZClassType::Wall, '#', PZGridPassage::AllClose) {}
};

// The piece that the player moves.
class PZPlayerClass final : public PZPlovikClass {
 public:
  constexpr PZPlayerClass()
      : PZPlovikClass(EPZClassType::Player, '!', PZGridPassage::AllClose, kSlides) {}

  PZGridEventList OnEnter(PZGridWorld& world, const PZGridObjectPtr& object,
                          const PZGridObjectPtr& mover, EPZGridDirection direction) const override;
  PZGridEventList OnExit(PZGridWorld& world, const PZGridObjectPtr& object,
                         const PZGridObjectPtr& mover, EPZGridDirection direction) const override;
};

// The goal. To anything but the player it is a wall.
class PZTargetClass final : public PZPlovikClass {
 public:
  constexpr PZTargetClass()
      : PZPlovikClass(EPZClassType::Target, '?',
                      {PZGridPassage::AllDirections, ClassIDs(EPZClassType::Player)}) {}

  PZGridEventList OnEnter(PZGridWorld& world, const PZGridObjectPtr& object,
                          const PZGridObjectPtr& mover, EPZGridDirection direction) const override;
};

// A star, which only the player collects.
class PZSubTargetClass final : public PZPlovikClass {
 public:
  constexpr PZSubTargetClass()
      : PZPlovikClass(EPZClassType::SubTarget, '$', PZGridPassage::AllOpen) {}

  PZGridEventList OnEnter(PZGridWorld& world, const PZGridObjectPtr& object,
                          const PZGridObjectPtr& mover, EPZGridDirection direction) const override;
};

}  // namespace PZ::Gameplays::Plovik
