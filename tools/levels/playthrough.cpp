/*
 * Plays a solution through the real rules and records what happened, then uses such records to
 * judge whether a kind of piece matters. That judgement replays the same steps on boards with the
 * kind replaced, and searches for a shorter solution only where they still win.
 */
#include "tools/levels/playthrough.h"

#include <algorithm>

#include "puzzle/grid/grid_events.h"
#include "puzzle/plovik_world.h"
#include "tools/levels/solver.h"

namespace PZ::Levels {

using namespace Gameplays::Plovik;

// An unknown letter or a move that is not recorded ends the reading early. Then solves stays false
// and path empty, though the counts may already hold earlier moves.
Playthrough::Playthrough(const Layout& layout, const std::string& steps) {
  if (steps.find_first_not_of("UDLR") != steps.npos) return;
  PZPlovikWorld world(layout.Text());
  for (const char letter : steps) {
    const PZGridActionResultPtr result = world.Step(letter);
    if (!PZGridWorld::CanUnstep(result)) return;

    const std::size_t tracesBefore = traces.size();
    // A winning move counts as having come to rest, even without a stop event.
    bool cameToRest = world.IsGameEnded();
    for (const PZGridEventPtr& event : result->Events) {
      if (event->AsPositionChange()) continue;
      if (const auto* change = dynamic_cast<Events::PZGridChangeClassEvent*>(event.get())) {
        traces += change->NewClass->Character;
      } else if (dynamic_cast<Events::PZGridLastMoverStopEvent*>(event.get())) {
        cameToRest = true;
      }
    }
    cutBackMoves += !cameToRest;
    nudges += result->PositionChanges.size() == 2;
    // Looked up after the move, so it is the cell that the player would enter next.
    const PZGridVector beyond = world.PlayerObject()->CellAhead(result->Action);
    const bool isBareSlide =
        traces.size() == tracesBefore && result->PositionChanges.back().Character == kPlayer;
    coasts += isBareSlide && !world.IsValidPosition(beyond);
  }
  solves = world.IsGameEnded();
  stars = world.GetCollectedSubTargetCount();
  path = world.PlayerTickPositions;
}

bool TakesPart(const Kind& kind, const Layout& layout, const std::string& steps,
               const Playthrough& played) {
  if (kind.Has(kStar)) return played.stars > 0;
  if (!kind.traces.empty() && played.traces.find_first_of(kind.traces) == std::string::npos) {
    return false;
  }

  std::vector<Layout> stillSolved;
  for (const char standIn : kind.standIns) {
    Layout plainer = layout.Replaced(kind.symbols, standIn);
    if (Playthrough(plainer, steps).solves) stillSolved.push_back(std::move(plainer));
  }
  // A stand-in that lets the steps pass must at least open a short cut.
  const SearchLimits shorter{.moves = static_cast<int>(steps.size()) - 1};
  return stillSolved.size() < kind.standIns.size() &&
         std::ranges::all_of(stillSolved, [&shorter](const Layout& plainer) {
           return Solver(plainer.Text(), shorter).IsSolved();
         });
}

}  // namespace PZ::Levels
