#pragma once

#include <array>
#include <concepts>
#include <cstddef>

#include "puzzle/grid/grid_object_class.h"

namespace PZ::Gameplays::Plovik {

// The game is written in the terms of the grid.
using namespace GridSystem;

// Every kind of piece, in the order of its class ID: X(Name) stands for the class PZNameClass. The
// enumeration, the instances and their list below are all made from it.
#define PZ_PIECE_CLASSES(X)    \
  X(Wall)                      \
  X(Player)                    \
  X(Ice)                       \
  X(Crack)                     \
  X(Hole)                      \
  X(HoleWithIce)               \
  X(Target)                    \
  X(LineReflectorA)            \
  X(LineReflectorB)            \
  X(TriReflectorA)             \
  X(TriReflectorB)             \
  X(TriReflectorC)             \
  X(TriReflectorD)             \
  X(SubTarget)                 \
  X(StandingCylinder)          \
  X(HorizontalCylinder)        \
  X(VerticalCylinder)          \
  X(ClockwiseWhirlpool)        \
  X(CounterclockwiseWhirlpool) \
  X(PortalA)                   \
  X(PortalB)                   \
  X(RiverFlowUpside)           \
  X(RiverFlowDownside)         \
  X(RiverFlowLeftside)         \
  X(RiverFlowRightside)        \
  X(FilledRiver)               \
  X(Trap)                      \
  X(RiverTrap)                 \
  X(DeadPortalA)               \
  X(DeadPortalB)               \
  X(DeadRiverFlowUpside)       \
  X(DeadRiverFlowDownside)     \
  X(DeadRiverFlowLeftside)     \
  X(DeadRiverFlowRightside)

// The kinds of piece. The values are the class IDs.
enum class EPZClassType {
#define PZ_CLASS_TYPE(name) name,
  PZ_PIECE_CLASSES(PZ_CLASS_TYPE)
#undef PZ_CLASS_TYPE
};

#define PZ_ONE_CLASS(name) +1
inline constexpr std::size_t kClassCount = 0 PZ_PIECE_CLASSES(PZ_ONE_CLASS);
#undef PZ_ONE_CLASS

template <std::same_as<EPZClassType>... Types>
constexpr PZGridPassage::ClassIDSet ClassIDs(Types... types) {
  return {static_cast<int>(types)...};
}

// The one instance of each class, so that comparing addresses is comparing IDs. They are complete
// before any code runs.
struct PZClass {
  PZClass() = delete;

#define PZ_CLASS_INSTANCE(name) static const PZGridObjectClass* const name;
  PZ_PIECE_CLASSES(PZ_CLASS_INSTANCE)
#undef PZ_CLASS_INSTANCE

  // In the order of their IDs.
  static const std::array<const PZGridObjectClass*, kClassCount> ClassList;
};

}  // namespace PZ::Gameplays::Plovik
