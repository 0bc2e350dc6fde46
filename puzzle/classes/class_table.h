#pragma once

#include <array>
#include <concepts>

#include "puzzle/grid/grid_object_class.h"

namespace PZ::Gameplays::Plovik {

// The game is written in the terms of the grid.
using namespace GridSystem;

// The kinds of piece. The values are the class IDs.
enum class EPZClassType {
  Wall,
  Player,
  Ice,
  Crack,
  Hole,
  HoleWithIce,
  Target,
  LineReflectorA,
  LineReflectorB,
  TriReflectorA,
  TriReflectorB,
  TriReflectorC,
  TriReflectorD,
  SubTarget,
  StandingCylinder,
  HorizontalCylinder,
  VerticalCylinder,
  ClockwiseWhirlpool,
  CounterclockwiseWhirlpool,
  PortalA,
  PortalB,
  RiverFlowUpside,
  RiverFlowDownside,
  RiverFlowLeftside,
  RiverFlowRightside,
  FilledRiver,
  Trap,
  RiverTrap,
  DeadPortalA,
  DeadPortalB,
  DeadRiverFlowUpside,
  DeadRiverFlowDownside,
  DeadRiverFlowLeftside,
  DeadRiverFlowRightside,
};

template <std::same_as<EPZClassType>... Types>
constexpr PZGridPassage::ClassIDSet ClassIDs(Types... types) {
  return {static_cast<int>(types)...};
}

// The one instance of each class, so that comparing addresses is comparing IDs. They are complete
// before any code runs.
struct PZClass {
  PZClass() = delete;

  static const PZGridObjectClass* const Wall;
  static const PZGridObjectClass* const Player;
  static const PZGridObjectClass* const Ice;
  static const PZGridObjectClass* const Crack;
  static const PZGridObjectClass* const Hole;
  static const PZGridObjectClass* const HoleWithIce;
  static const PZGridObjectClass* const Target;
  static const PZGridObjectClass* const LineReflectorA;
  static const PZGridObjectClass* const LineReflectorB;
  static const PZGridObjectClass* const TriReflectorA;
  static const PZGridObjectClass* const TriReflectorB;
  static const PZGridObjectClass* const TriReflectorC;
  static const PZGridObjectClass* const TriReflectorD;
  static const PZGridObjectClass* const SubTarget;
  static const PZGridObjectClass* const StandingCylinder;
  static const PZGridObjectClass* const HorizontalCylinder;
  static const PZGridObjectClass* const VerticalCylinder;
  static const PZGridObjectClass* const ClockwiseWhirlpool;
  static const PZGridObjectClass* const CounterclockwiseWhirlpool;
  static const PZGridObjectClass* const PortalA;
  static const PZGridObjectClass* const PortalB;
  static const PZGridObjectClass* const RiverFlowUpside;
  static const PZGridObjectClass* const RiverFlowDownside;
  static const PZGridObjectClass* const RiverFlowLeftside;
  static const PZGridObjectClass* const RiverFlowRightside;
  static const PZGridObjectClass* const FilledRiver;
  static const PZGridObjectClass* const Trap;
  static const PZGridObjectClass* const RiverTrap;
  static const PZGridObjectClass* const DeadPortalA;
  static const PZGridObjectClass* const DeadPortalB;
  static const PZGridObjectClass* const DeadRiverFlowUpside;
  static const PZGridObjectClass* const DeadRiverFlowDownside;
  static const PZGridObjectClass* const DeadRiverFlowLeftside;
  static const PZGridObjectClass* const DeadRiverFlowRightside;

  // In the order of their IDs.
  static const std::array<const PZGridObjectClass*, 34> ClassList;
};

}  // namespace PZ::Gameplays::Plovik
