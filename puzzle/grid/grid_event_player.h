#pragma once

#include "base/routine.h"
#include "puzzle/grid/grid_fwd.h"

namespace PZ::Gameplays::GridSystem {

// Whether an event is played as it happens, or undone.
enum class EPZPlayDirection { Forward, Backward };

// Shows an event first and lets it change the world afterwards, so that the world always matches
// the screen. A player must outlive its routines.
class PZGridEventPlayer {
 public:
  virtual ~PZGridEventPlayer() = default;

  // Shows the event forward, then applies it.
  Routine Play(PZGridEventPtr event);
  // Shows the event backward, then reverts it.
  Routine Revert(PZGridEventPtr event);

  // Only shows the event, and nothing of one that is invalid.
  virtual Routine Play(PZGridEventPtr event, EPZPlayDirection direction) = 0;
};

}  // namespace PZ::Gameplays::GridSystem
