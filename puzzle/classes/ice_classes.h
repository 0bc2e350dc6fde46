#pragma once

#include "puzzle/classes/plovik_class.h"

namespace PZ::Gameplays::Plovik {

// A block that slides when pushed, and fills the hole or the crack in which it ends.
class PZIceClass final : public PZPlovikClass {
 public:
  constexpr PZIceClass() : PZPlovikClass(EPZClassType::Ice, '*', kTrapsOnly, kSlides) {}

  void OnEnter(PZGridWorld& world, const PZGridObjectPtr& object, const PZGridObjectPtr& mover,
               EPZGridDirection direction, PZGridEventList& events) const override;
  void OnExit(PZGridWorld& world, const PZGridObjectPtr& object, const PZGridObjectPtr& mover,
              EPZGridDirection direction, PZGridEventList& events) const override;
  void OnMoverStopped(PZGridWorld& world, const PZGridObjectPtr& object, EPZGridDirection direction,
                      PZGridEventList& events) const override;
};

// Floor that becomes a hole once it has been left.
class PZCrackClass final : public PZPlovikClass {
 public:
  constexpr PZCrackClass() : PZPlovikClass(EPZClassType::Crack, '-', PZGridPassage::AllOpen) {}

  void OnExit(PZGridWorld& world, const PZGridObjectPtr& object, const PZGridObjectPtr& mover,
              EPZGridDirection direction, PZGridEventList& events) const override;
};

// Stops the player and swallows ice; cylinders and traps pass over it.
class PZHoleClass final : public PZPlovikClass {
 public:
  constexpr PZHoleClass() : PZPlovikClass(EPZClassType::Hole, '=', kLoosePiecesOnly) {}

  void OnEnter(PZGridWorld& world, const PZGridObjectPtr& object, const PZGridObjectPtr& mover,
               EPZGridDirection direction, PZGridEventList& events) const override;
};

// A filled hole: floor again.
class PZHoleWithIceClass final : public PZPlovikClass {
 public:
  constexpr PZHoleWithIceClass()
      : PZPlovikClass(EPZClassType::HoleWithIce, '+', PZGridPassage::AllOpen) {}
};

}  // namespace PZ::Gameplays::Plovik
