#include "puzzle/grid/grid_object_class.h"

namespace PZ::Gameplays::GridSystem {

PZGridEventList PZGridObjectClass::OnEnter(PZGridWorld&, const PZGridObjectPtr&,
                                           const PZGridObjectPtr&, EPZGridDirection) const {
  return {};
}

PZGridEventList PZGridObjectClass::OnExit(PZGridWorld&, const PZGridObjectPtr&,
                                          const PZGridObjectPtr&, EPZGridDirection) const {
  return {};
}

PZGridEventList PZGridObjectClass::OnMoverStopped(PZGridWorld&, const PZGridObjectPtr&,
                                                  EPZGridDirection) const {
  return {};
}

PZGridEventList PZGridObjectClass::OnStepEnd(PZGridWorld&, const PZGridObjectPtr&) const {
  return {};
}

}  // namespace PZ::Gameplays::GridSystem
