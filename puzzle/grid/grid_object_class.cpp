/*
 * Gives the hooks empty bodies, so that a class overrides just those it reacts to and callers can
 * invoke any of them on any object without first checking for support.
 */
#include "puzzle/grid/grid_object_class.h"

namespace PZ::Gameplays::GridSystem {

void PZGridObjectClass::OnEnter(PZGridWorld&, const PZGridObjectPtr&, const PZGridObjectPtr&,
                                EPZGridDirection, PZGridEventList&) const {}

void PZGridObjectClass::OnExit(PZGridWorld&, const PZGridObjectPtr&, const PZGridObjectPtr&,
                               EPZGridDirection, PZGridEventList&) const {}

void PZGridObjectClass::OnMoverStopped(PZGridWorld&, const PZGridObjectPtr&, EPZGridDirection,
                                       PZGridEventList&) const {}

void PZGridObjectClass::OnStepEnd(PZGridWorld&, const PZGridObjectPtr&, PZGridEventList&) const {}

}  // namespace PZ::Gameplays::GridSystem
