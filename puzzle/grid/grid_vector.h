/*
 * Does the arithmetic on cells and lets them serve as keys in hash containers. A neighbour is
 * found by adding a unit offset, as in {2, 3} + Up = {2, 2}.
 */
#pragma once

#include <cstdint>
#include <functional>

namespace PZ::Gameplays::GridSystem {

// A cell, or the offset between two. X grows to the right and Y downward.
struct PZGridVector {
  int X = 0;
  int Y = 0;

  // Defined below the struct, because a constexpr member of its own type needs the type to be
  // complete.
  static const PZGridVector Zero, Up, Down, Left, Right;

  constexpr bool operator==(const PZGridVector&) const = default;
  constexpr PZGridVector operator+(PZGridVector other) const { return {X + other.X, Y + other.Y}; }
  constexpr PZGridVector operator-(PZGridVector other) const { return {X - other.X, Y - other.Y}; }
  constexpr PZGridVector operator-() const { return {-X, -Y}; }
  constexpr PZGridVector operator*(int factor) const { return {X * factor, Y * factor}; }
  friend constexpr PZGridVector operator*(int factor, PZGridVector v) { return v * factor; }
};

inline constexpr PZGridVector PZGridVector::Zero{0, 0};
inline constexpr PZGridVector PZGridVector::Up{0, -1};
inline constexpr PZGridVector PZGridVector::Down{0, 1};
inline constexpr PZGridVector PZGridVector::Left{-1, 0};
inline constexpr PZGridVector PZGridVector::Right{1, 0};

}  // namespace PZ::Gameplays::GridSystem

template <>
struct std::hash<PZ::Gameplays::GridSystem::PZGridVector> {
  std::size_t operator()(PZ::Gameplays::GridSystem::PZGridVector cell) const noexcept {
    // Y is cut to 32 bits before it is widened, so that a negative one does not spill into the
    // half that holds X: {1, -1} gives 0x00000001FFFFFFFF.
    return std::hash<std::uint64_t>()(std::uint64_t{static_cast<std::uint32_t>(cell.X)} << 32 |
                                      static_cast<std::uint32_t>(cell.Y));
  }
};
