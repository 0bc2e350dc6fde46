#pragma once

#include "puzzle/classes/plovik_class.h"

namespace PZ::Gameplays::Plovik {

// Slides when the player pushes it. When it meets another loose piece, the two become one wall.
class PZTrapClass final : public PZPlovikClass {
 public:
  constexpr PZTrapClass() : PZPlovikClass(EPZClassType::Trap, '/', kLoosePiecesOnly, kSlides) {}

  PZGridEventList OnEnter(PZGridWorld& world, const PZGridObjectPtr& object,
                          const PZGridObjectPtr& mover, EPZGridDirection direction) const override;
  PZGridEventList OnMoverStopped(PZGridWorld& world, const PZGridObjectPtr& object,
                                 EPZGridDirection direction) const override;
  PZGridEventList OnStepEnd(PZGridWorld& world, const PZGridObjectPtr& object) const override;
};

}  // namespace PZ::Gameplays::Plovik
