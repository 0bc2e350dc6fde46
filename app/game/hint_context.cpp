/*
 * Replays the hint moves on a temporary world when a context is built, and keeps the cell where
 * each straight run ends. Entry i of that list belongs to hint move i, so the number of steps the
 * player has made is also the index of the next target. Prices are looked up separately, by the
 * length of the whole hint string.
 */
#include "app/game/hint_context.h"

#include "app/core/manager.h"
#include "app/game/currency_control.h"
#include "app/game/server_config_control.h"
#include "base/saturate.h"
#include "puzzle/grid/grid_events.h"
#include "puzzle/plovik_world.h"

namespace PZ {
namespace {

namespace Grid = Gameplays::GridSystem;

// Where the player stands when a turn, a portal or another mover first interrupts its slide.
std::optional<Grid::PZGridVector> EndOfStraightRun(const Grid::PZGridActionResult& action) {
  std::optional<Grid::PZGridVector> end;
  for (const Grid::PZGridEventPtr& event : action.Events) {
    if (!event->AsPositionChange()) continue;
    const auto* move = dynamic_cast<const Grid::Events::PZGridMoveEvent*>(event.get());
    if (!move || move->Direction != action.Action) break;
    if (*move->Mover->Class != *Gameplays::Plovik::PZClass::Player) break;
    end = move->Destination;
  }
  return end;
}

}  // namespace

// hintSteps_ has to be initialised before hintPositions_, since CalculateHintPositions reads it;
// the order of the fields in the class decides this.
PZHintContext::PZHintContext(const std::string& mapString, std::string hintSteps, int numMaxHints)
    : hintSteps_(std::move(hintSteps)),
      numMaxHints_(numMaxHints),
      hintPositions_(CalculateHintPositions(mapString)) {}

std::vector<Grid::PZGridVector> PZHintContext::CalculateHintPositions(
    const std::string& mapString) const {
  Gameplays::Plovik::PZPlovikWorld world(mapString);
  std::vector<PZGridVector> positions;
  // Only the leading run of move letters is replayed: "UDxR" gives "UD". When every letter is a
  // move, npos makes substr take the whole string.
  for (const char letter : hintSteps_.substr(0, hintSteps_.find_first_not_of("UDLRudlr"))) {
    const Grid::PZGridActionResultPtr action = world.Step(letter);
    const std::optional<PZGridVector> position = action ? EndOfStraightRun(*action) : std::nullopt;
    // Skipping a move instead of stopping would shift the later entries away from their moves.
    if (!position) break;
    positions.push_back(*position);
  }
  return positions;
}

std::optional<Grid::PZGridVector> PZHintContext::GetNextHintPosition(
    std::string_view playerSteps) const {
  // With hints "UUR", the steps "UU" give entry 2, while "UR" is no prefix and gives nothing. The
  // comparison is case-sensitive.
  if (!hintSteps_.starts_with(playerSteps) || playerSteps.size() >= hintPositions_.size()) {
    return std::nullopt;
  }
  return hintPositions_[playerSteps.size()];
}

std::vector<PZCurrency> PZHintContext::GetNextHintCosts() const {
  const auto cost = PZManager::serverConfig().config().GetHintCostTemplateByStepIdx(numHints());
  if (!cost) return {};
  return PZCurrencyExtensions::ToCurrencies(cost->Price());
}

std::optional<PZCurrency> PZHintContext::GetNextHintCostCoin() const {
  std::optional<PZCurrency> coins;
  // Several coin entries add up to one amount; without any, the result stays empty instead of
  // being 0.
  for (const PZCurrency& cost : GetNextHintCosts()) {
    if (cost.name() != kCoin) continue;
    if (!coins) coins = PZCurrency{*PZManager::currency().GetCurrencyTemplate(kCoin)};
    coins->amount = SaturatingAdd(coins->amount, cost.amount);
  }
  return coins;
}

}  // namespace PZ
