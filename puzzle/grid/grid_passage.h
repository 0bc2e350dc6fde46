#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>

#include "puzzle/grid/grid_direction.h"

namespace PZ::Gameplays::GridSystem {

// A set of values from 0 to 63, in one word.
template <typename T>
class SmallSet {
 public:
  constexpr SmallSet() = default;
  constexpr SmallSet(std::initializer_list<T> values) {
    for (const T value : values) {
      if (!Fits(value)) throw ArgumentOutOfRangeError("values", static_cast<int>(value));
      bits_ |= std::uint64_t{1} << static_cast<unsigned>(value);
    }
  }

  constexpr bool Contains(T value) const {
    return Fits(value) && (bits_ >> static_cast<unsigned>(value) & 1) != 0;
  }

 private:
  static constexpr bool Fits(T value) { return static_cast<unsigned>(value) < 64; }

  std::uint64_t bits_ = 0;
};

// Who may enter a cell that holds an object of some class.
struct PZGridPassage {
  using DirectionSet = SmallSet<EPZGridDirection>;
  using ClassIDSet = SmallSet<int>;

  static constexpr DirectionSet NoDirections{};
  static constexpr DirectionSet AllDirections{EPZGridDirection::Up, EPZGridDirection::Down,
                                              EPZGridDirection::Left, EPZGridDirection::Right};
  static constexpr ClassIDSet EmptyClassIDs{};
  static constexpr std::optional<ClassIDSet> AllClassIDs{};
  static const PZGridPassage AllOpen, AllClose;

  constexpr bool CanPass(EPZGridDirection direction, int classID) const {
    return Directions.Contains(direction) &&
           (!PassableClassIDs || PassableClassIDs->Contains(classID));
  }

  DirectionSet Directions;                     // In which a mover may be moving.
  std::optional<ClassIDSet> PassableClassIDs;  // Absent for every class.
};

inline constexpr PZGridPassage PZGridPassage::AllOpen{AllDirections, AllClassIDs};
inline constexpr PZGridPassage PZGridPassage::AllClose{NoDirections, EmptyClassIDs};

}  // namespace PZ::Gameplays::GridSystem
