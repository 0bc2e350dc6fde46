/*
 * Turns the events of a move, grouped by tick, into one flat list and a path of cells. Both lists
 * point to the same events, so applying or reverting through one is seen through the other.
 */
#include "puzzle/grid/grid_action_result.h"

#include "puzzle/grid/grid_events.h"
#include "puzzle/grid/grid_object.h"

namespace PZ::Gameplays::GridSystem {
namespace {

PZGridEventList Flatten(const std::vector<PZGridEventList>& ticks) {
  std::size_t count = 0;
  for (const PZGridEventList& tick : ticks) count += tick.size();
  PZGridEventList events;
  events.reserve(count);
  for (const PZGridEventList& tick : ticks) events.insert(events.end(), tick.begin(), tick.end());
  return events;
}

}  // namespace

// Members are initialized in the order of their declaration, and each of the last two reads the
// one before it, so that order must be kept.
PZGridActionResult::PZGridActionResult(EPZGridDirection action,
                                       std::vector<PZGridEventList> eventsByTick)
    : Action(action),
      EventsByTick(std::move(eventsByTick)),
      Events(Flatten(EventsByTick)),
      PositionChanges(CollectPositionChanges(Events)) {}

std::vector<PZGridActionResult::PositionChange> PZGridActionResult::CollectPositionChanges(
    const PZGridEventList& events) {
  std::vector<PositionChange> path;
  for (const PZGridEventPtr& event : events) {
    const auto* change = event->AsPositionChange();
    if (!change) continue;
    const char symbol = change->Mover->Class->Character;
    // Moves from A to B and B to C give A, B, C: one entry more than the moves. Without any
    // position change the path stays empty.
    if (path.empty()) {
      path.reserve(events.size() + 1);
      path.push_back({symbol, change->Source});
    }
    path.push_back({symbol, change->Destination});
  }
  return path;
}

}  // namespace PZ::Gameplays::GridSystem
