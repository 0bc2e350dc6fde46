/*
 * Defines the wall, the player, the target and the star through what their constructors hand to
 * the base: type, symbol, passage and, for a piece that moves, its movement. The class table makes
 * one constant instance of each, so they hold no state of their own, and handlers receive the
 * affected piece as an argument.
 */
#pragma once

#include "puzzle/classes/plovik_class.h"

namespace PZ::Gameplays::Plovik {

// Stops everything.
class PZWallClass final : public PZPlovikClass {
 public:
  // The constructors must stay constexpr, since the class table demands instances that are
  // initialized while compiling. Movement is left out here and defaults to none.
  constexpr PZWallClass() : PZPlovikClass(EPZClassType::Wall, '#', PZGridPassage::AllClose) {}
};

// The piece that the player moves.
class PZPlayerClass final : public PZPlovikClass {
 public:
  constexpr PZPlayerClass()
      : PZPlovikClass(EPZClassType::Player, '!', PZGridPassage::AllClose, kSlides) {}

  void OnEnter(PZGridWorld& world, const PZGridObjectPtr& object, const PZGridObjectPtr& mover,
               EPZGridDirection direction, PZGridEventList& events) const override;
  void OnExit(PZGridWorld& world, const PZGridObjectPtr& object, const PZGridObjectPtr& mover,
              EPZGridDirection direction, PZGridEventList& events) const override;
};

// The goal. To anything but the player it is a wall.
class PZTargetClass final : public PZPlovikClass {
 public:
  // The passage checks the class ID as well as the direction, so the rule about who may enter
  // needs no code in OnEnter.
  constexpr PZTargetClass()
      : PZPlovikClass(EPZClassType::Target, '?',
                      {PZGridPassage::AllDirections, ClassIDs(EPZClassType::Player)}) {}

  void OnEnter(PZGridWorld& world, const PZGridObjectPtr& object, const PZGridObjectPtr& mover,
               EPZGridDirection direction, PZGridEventList& events) const override;
};

// A star, which only the player collects.
class PZSubTargetClass final : public PZPlovikClass {
 public:
  constexpr PZSubTargetClass()
      : PZPlovikClass(EPZClassType::SubTarget, '$', PZGridPassage::AllOpen) {}

  void OnEnter(PZGridWorld& world, const PZGridObjectPtr& object, const PZGridObjectPtr& mover,
               EPZGridDirection direction, PZGridEventList& events) const override;
};

}  // namespace PZ::Gameplays::Plovik
