#pragma once

#include <initializer_list>
#include <optional>

#include "puzzle/grid/errors.h"
#include "puzzle/grid/grid_vector.h"

namespace PZ::Gameplays::GridSystem {

// Where a mover goes: one that moves Down enters the next cell from above.
enum class EPZGridDirection { Up, Down, Left, Right };

// What follows from a direction. Each throws ArgumentOutOfRangeError for a value that is none.
namespace PZGridExtensions {

constexpr PZGridVector ToVector(EPZGridDirection direction) {
  switch (direction) {
    case EPZGridDirection::Up:
      return PZGridVector::Up;
    case EPZGridDirection::Down:
      return PZGridVector::Down;
    case EPZGridDirection::Left:
      return PZGridVector::Left;
    case EPZGridDirection::Right:
      return PZGridVector::Right;
  }
  throw ArgumentOutOfRangeError("_Direction", static_cast<int>(direction));
}

constexpr bool IsHorizontal(EPZGridDirection direction) { return ToVector(direction).X != 0; }
constexpr bool IsVertical(EPZGridDirection direction) { return ToVector(direction).Y != 0; }

// The direction's letter in a step string.
constexpr char ToLetter(EPZGridDirection direction) {
  const PZGridVector unit = ToVector(direction);
  if (unit.X != 0) return unit.X < 0 ? 'L' : 'R';
  return unit.Y < 0 ? 'U' : 'D';
}

// The direction of a step's letter in either case; nothing for any other character.
constexpr std::optional<EPZGridDirection> FromLetter(char letter) {
  using enum EPZGridDirection;
  for (const EPZGridDirection direction : {Up, Down, Left, Right}) {
    const char upper = ToLetter(direction);
    if (letter == upper || letter == upper - 'A' + 'a') return direction;
  }
  return std::nullopt;
}

}  // namespace PZGridExtensions
}  // namespace PZ::Gameplays::GridSystem
