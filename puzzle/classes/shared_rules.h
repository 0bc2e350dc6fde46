#pragma once

// The words in which the classes state their rules, and the rules that several of them share.

#include <string>

#include "puzzle/classes/plovik_class.h"
#include "puzzle/grid/grid_world.h"

namespace PZ::Gameplays::Plovik {

PZGridEventPtr ChangeClass(const PZGridObjectPtr& changer, const PZGridObjectClass* newClass);
PZGridEventPtr Deactivate(const PZGridObjectPtr& target);
PZGridEventPtr Collision(const PZGridObjectPtr& mover);
PZGridEventPtr Haptic(const PZGridObjectPtr& mover, const PZGridObjectPtr& target);

inline bool IsLoosePiece(const PZGridObject& object) {
  return kLoosePiecesOnly.PassableClassIDs->Contains(object.Class->ID);
}

// What a piece that is not loose met, for the error that says so.
inline std::string EnteredBy(const char* place, const PZGridObject& mover) {
  return std::string(place) + " entered by '" + mover.Class->Character + "'";
}

inline bool IsCylinder(const PZGridObject& object) {
  return object.Class == PZClass::StandingCylinder || object.Class == PZClass::HorizontalCylinder ||
         object.Class == PZClass::VerticalCylinder;
}

// Makes `mover` the one that moves in the next tick, in place of whatever was to happen.
void SendOn(PZGridWorld& world, const PZGridObjectPtr& mover, EPZGridDirection direction);

// `mover` is gone, and `object` becomes `remains`.
void Swallow(const PZGridObjectPtr& object, const PZGridObjectPtr& mover,
             const PZGridObjectClass* remains, PZGridEventList& events);
// A trap has run into `object`: the move ends, and a wall is all that is left of the two.
void SpringTrap(PZGridWorld& world, const PZGridObjectPtr& object, const PZGridObjectPtr& trap,
                PZGridEventList& events);

// Null when there is none.
PZGridObjectPtr FindCrackUnder(const PZGridWorld& world, const PZGridObject& object);
void BreakCrackUnder(const PZGridWorld& world, const PZGridObject& object, PZGridEventList& events);
// Tells the presentation whether `object` lies over a crack or a hole.
void ReportOverlap(const PZGridWorld& world, const PZGridObjectPtr& object,
                   PZGridEventList& events);

}  // namespace PZ::Gameplays::Plovik
