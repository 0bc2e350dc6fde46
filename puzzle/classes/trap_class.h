#pragma once

#include "puzzle/classes/plovik_class.h"

namespace PZ::Gameplays::Plovik {

// Slides when the player pushes it. When it meets another loose piece, the two become one wall.
class PZTrapClass final : public PZPlovikClass {
 public:
  constexpr PZTrapClass() : PZPlovikClass(EPZClassType::Trap, '/', kLoosePiecesOnly, kSlides) {}

  void OnEnter(PZGridWorld& world, const PZGridObjectPtr& object, const PZGridObjectPtr& mover,
               EPZGridDirection direction, PZGridEventList& events) const override;
  void OnMoverStopped(PZGridWorld& world, const PZGridObjectPtr& object, EPZGridDirection direction,
                      PZGridEventList& events) const override;
  void OnStepEnd(PZGridWorld& world, const PZGridObjectPtr& object,
                 PZGridEventList& events) const override;
};

}  // namespace PZ::Gameplays::Plovik
