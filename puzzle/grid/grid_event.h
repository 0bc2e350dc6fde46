#pragma once

#include "puzzle/grid/grid_fwd.h"

namespace PZ::Gameplays::GridSystem {

// One change to the board, or one signal to its presentation. Events that were applied in order
// and are reverted in the reverse order leave the board as it was.
class PZGridEvent {
 public:
  PZGridEvent() = default;
  PZGridEvent(const PZGridEvent&) = delete;
  PZGridEvent& operator=(const PZGridEvent&) = delete;
  virtual ~PZGridEvent() = default;

  virtual void Apply() = 0;
  virtual void Revert() = 0;

  // Null for any other kind. Every move asks this of every event, where a cast would be slow.
  virtual const Events::PZGridPositionChangeEvent* AsPositionChange() const { return nullptr; }

  // An invalid event had no effect, and is not shown.
  bool IsValid() const { return bIsValid; }
  void Invalidate() { bIsValid = false; }

 private:
  bool bIsValid = true;
};

inline void ApplyInOrder(const PZGridEventList& events) {
  for (const PZGridEventPtr& event : events) event->Apply();
}

inline void RevertInReverse(const PZGridEventList& events) {
  for (auto event = events.rbegin(); event != events.rend(); ++event) (*event)->Revert();
}

}  // namespace PZ::Gameplays::GridSystem
