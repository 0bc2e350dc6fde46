#include "puzzle/classes/class_table.h"

#include "puzzle/classes/basic_classes.h"
#include "puzzle/classes/cylinder_classes.h"
#include "puzzle/classes/ice_classes.h"
#include "puzzle/classes/portal_classes.h"
#include "puzzle/classes/reflector_classes.h"
#include "puzzle/classes/river_classes.h"
#include "puzzle/classes/trap_class.h"

namespace PZ::Gameplays::Plovik {
namespace {

template <typename Class>
constinit const Class kInstance;

}  // namespace

constexpr const PZGridObjectClass* PZClass::Wall = &kInstance<PZWallClass>;
constexpr const PZGridObjectClass* PZClass::Player = &kInstance<PZPlayerClass>;
constexpr const PZGridObjectClass* PZClass::Ice = &kInstance<PZIceClass>;
constexpr const PZGridObjectClass* PZClass::Crack = &kInstance<PZCrackClass>;
constexpr const PZGridObjectClass* PZClass::Hole = &kInstance<PZHoleClass>;
constexpr const PZGridObjectClass* PZClass::HoleWithIce = &kInstance<PZHoleWithIceClass>;
constexpr const PZGridObjectClass* PZClass::Target = &kInstance<PZTargetClass>;
constexpr const PZGridObjectClass* PZClass::LineReflectorA = &kInstance<PZLineReflectorAClass>;
constexpr const PZGridObjectClass* PZClass::LineReflectorB = &kInstance<PZLineReflectorBClass>;
constexpr const PZGridObjectClass* PZClass::TriReflectorA = &kInstance<PZTriReflectorAClass>;
constexpr const PZGridObjectClass* PZClass::TriReflectorB = &kInstance<PZTriReflectorBClass>;
constexpr const PZGridObjectClass* PZClass::TriReflectorC = &kInstance<PZTriReflectorCClass>;
constexpr const PZGridObjectClass* PZClass::TriReflectorD = &kInstance<PZTriReflectorDClass>;
constexpr const PZGridObjectClass* PZClass::SubTarget = &kInstance<PZSubTargetClass>;
constexpr const PZGridObjectClass* PZClass::StandingCylinder = &kInstance<PZStandingCylinderClass>;
constexpr const PZGridObjectClass* PZClass::HorizontalCylinder =
    &kInstance<PZHorizontalCylinderClass>;
constexpr const PZGridObjectClass* PZClass::VerticalCylinder = &kInstance<PZVerticalCylinderClass>;
constexpr const PZGridObjectClass* PZClass::ClockwiseWhirlpool =
    &kInstance<PZClockwiseWhirlpoolClass>;
constexpr const PZGridObjectClass* PZClass::CounterclockwiseWhirlpool =
    &kInstance<PZCounterclockwiseWhirlpoolClass>;
constexpr const PZGridObjectClass* PZClass::PortalA = &kInstance<PZPortalAClass>;
constexpr const PZGridObjectClass* PZClass::PortalB = &kInstance<PZPortalBClass>;
constexpr const PZGridObjectClass* PZClass::RiverFlowUpside = &kInstance<PZRiverFlowUpsideClass>;
constexpr const PZGridObjectClass* PZClass::RiverFlowDownside =
    &kInstance<PZRiverFlowDownsideClass>;
constexpr const PZGridObjectClass* PZClass::RiverFlowLeftside =
    &kInstance<PZRiverFlowLeftsideClass>;
constexpr const PZGridObjectClass* PZClass::RiverFlowRightside =
    &kInstance<PZRiverFlowRightsideClass>;
constexpr const PZGridObjectClass* PZClass::FilledRiver = &kInstance<PZFilledRiverClass>;
constexpr const PZGridObjectClass* PZClass::Trap = &kInstance<PZTrapClass>;
constexpr const PZGridObjectClass* PZClass::RiverTrap = &kInstance<PZRiverTrapClass>;
constexpr const PZGridObjectClass* PZClass::DeadPortalA = &kInstance<PZDeadPortalAClass>;
constexpr const PZGridObjectClass* PZClass::DeadPortalB = &kInstance<PZDeadPortalBClass>;
constexpr const PZGridObjectClass* PZClass::DeadRiverFlowUpside =
    &kInstance<PZDeadRiverFlowUpsideClass>;
constexpr const PZGridObjectClass* PZClass::DeadRiverFlowDownside =
    &kInstance<PZDeadRiverFlowDownsideClass>;
constexpr const PZGridObjectClass* PZClass::DeadRiverFlowLeftside =
    &kInstance<PZDeadRiverFlowLeftsideClass>;
constexpr const PZGridObjectClass* PZClass::DeadRiverFlowRightside =
    &kInstance<PZDeadRiverFlowRightsideClass>;

constexpr std::array<const PZGridObjectClass*, 34> PZClass::ClassList{Wall,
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
                                                                      DeadRiverFlowRightside};

}  // namespace PZ::Gameplays::Plovik
