#pragma once

#include "puzzle/classes/class_table.h"

namespace PZ::Gameplays::Plovik {

// Loose pieces are all that move, but for the player.
inline constexpr PZGridPassage kLoosePiecesOnly{
    PZGridPassage::AllDirections,
    ClassIDs(EPZClassType::Ice, EPZClassType::StandingCylinder, EPZClassType::HorizontalCylinder,
             EPZClassType::VerticalCylinder, EPZClassType::Trap)};
inline constexpr PZGridPassage kTrapsOnly{PZGridPassage::AllDirections,
                                          ClassIDs(EPZClassType::Trap)};
inline constexpr PZGridMovement kSlides{EPZGridMovementType::Slide};

// A class of this game, whose ID is its type.
class PZPlovikClass : public PZGridObjectClass {
 protected:
  constexpr PZPlovikClass(EPZClassType type, char symbol, PZGridPassage passage,
                          std::optional<PZGridMovement> movement = std::nullopt)
      : PZGridObjectClass(static_cast<int>(type), symbol, passage, movement) {}
};

}  // namespace PZ::Gameplays::Plovik
