#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>

#include "puzzle/grid/grid_direction.h"

namespace PZ::Gameplays::GridSystem {

enum class EPZGridMovementType {
  No,     // Cannot move that way.
  Step,   // Moves one cell.
  Slide,  // Moves on until something stops it.
};

// How the objects of a class move in each direction.
class PZGridMovement {
 public:
  static constexpr std::array Directions{EPZGridDirection::Up, EPZGridDirection::Down,
                                         EPZGridDirection::Left, EPZGridDirection::Right};

  constexpr PZGridMovement() = default;
  constexpr explicit PZGridMovement(EPZGridMovementType type) {
    MovementTypeByDirection.fill(type);
  }
  // A direction that is not listed counts as No.
  constexpr PZGridMovement(
      std::initializer_list<std::pair<EPZGridDirection, EPZGridMovementType>> types) {
    for (const auto& [direction, type] : types) {
      MovementTypeByDirection.at(static_cast<std::size_t>(direction)) = type;
    }
  }

  constexpr EPZGridMovementType GetMovementTypeByDirection(EPZGridDirection direction) const {
    const auto index = static_cast<std::size_t>(direction);
    return index < Directions.size() ? MovementTypeByDirection[index] : EPZGridMovementType::No;
  }
  constexpr bool CanMoveInto(EPZGridDirection direction) const {
    return GetMovementTypeByDirection(direction) != EPZGridMovementType::No;
  }
  constexpr bool CanMove() const {
    return std::any_of(Directions.begin(), Directions.end(),
                       [this](EPZGridDirection direction) { return CanMoveInto(direction); });
  }

  std::array<EPZGridMovementType, Directions.size()> MovementTypeByDirection{};
};

}  // namespace PZ::Gameplays::GridSystem
