/*
 * Waits until an event has been shown before changing the world; the pointer taken by value keeps
 * it alive meanwhile.
 */
#include "puzzle/grid/grid_event_player.h"

#include "puzzle/grid/grid_event.h"

namespace PZ::Gameplays::GridSystem {

Routine PZGridEventPlayer::Play(PZGridEventPtr event) {
  co_await Play(event, EPZPlayDirection::Forward);
  event->Apply();
}

Routine PZGridEventPlayer::Revert(PZGridEventPtr event) {
  co_await Play(event, EPZPlayDirection::Backward);
  event->Revert();
}

}  // namespace PZ::Gameplays::GridSystem
