/*
 * Plays, records and takes back whole moves. Step asks the derived world for one tick of events at
 * a time and applies them before asking for the next, so each tick is worked out on the board that
 * the last one left. Ticks that end on an invalid board are reverted from the back, and what
 * remains becomes a result. Unstep relies on the position lists growing in step with the recorded
 * results.
 */
#include "puzzle/grid/grid_world.h"

#include <cctype>

#include "puzzle/grid/grid_events.h"

namespace PZ::Gameplays::GridSystem {
namespace {

// Room for a slide across a board of the usual size.
constexpr std::size_t kUsualTicks = 12;

}  // namespace

PZGridWorld::PZGridWorld(std::span<const PZGridObjectClass* const> classes,
                         const PZGridObjectClass* playerClass, const PZGridObjectClass* targetClass)
    : PlayerClass(playerClass), TargetClass(targetClass) {
  for (const PZGridObjectClass* objectClass : classes) {
    // emplace keeps the entry that is already there, so a second class with the same symbol is
    // reported instead of being silently ignored.
    if (!ClassByCharacter.emplace(objectClass->Character, objectClass).second) {
      throw InvalidOperationError(std::string("'") + objectClass->Character +
                                  "' cannot be duplicated.");
    }
  }
}

PZGridActionResultPtr PZGridWorld::Step(EPZGridDirection direction) {
  const PZGridObjectPtr player = PlayerObject();
  if (!player) return nullptr;
  const std::size_t recordedTicks = PlayerTickPositions.size();

  std::vector<PZGridEventList> ticks;
  ticks.reserve(kUsualTicks);
  PendingMoveEvent = std::make_shared<Events::PZGridMoveEvent>(player, direction);
  while (!IsGameEnded() && ticks.size() < MaxTicks) {
    PZGridEventList events = Tick();
    if (events.empty()) break;
    ApplyInOrder(events);
    ticks.push_back(std::move(events));
    // One entry for each tick, even when another piece is the one moving. Unstep counts on this.
    PlayerTickPositions.push_back(player->Position);
  }
  // A move may still be pending if the game ended or the tick limit was reached.
  PendingMoveEvent = nullptr;
  // Taken before the rollback below, which shrinks the list.
  const bool wasCutOff = ticks.size() == MaxTicks;

  // If the board was valid only after the first of three ticks, the last two are taken back and
  // one stays.
  while (!ticks.empty() && !IsValid()) {
    RevertInReverse(ticks.back());
    ticks.pop_back();
    PlayerTickPositions.pop_back();
  }
  if (ticks.empty()) return nullptr;

  // The step-end events close the last tick, and are applied once they are all known.
  PZGridEventList& lastTick = ticks.back();
  // Events before this index are already applied; applying them again would repeat their changes.
  const std::size_t closingStart = lastTick.size();
  CollectStepEndEvents(lastTick);
  if (IsGameEnded()) {
    lastTick.push_back(std::make_shared<Events::PZGridGameEndEvent>());
  } else if (wasCutOff) {
    lastTick.push_back(std::make_shared<Events::PZGridDeactivateEvent>(player));
  }
  for (std::size_t i = closingStart; i < lastTick.size(); ++i) lastTick[i]->Apply();

  auto result = std::make_shared<PZGridActionResult>(direction, std::move(ticks));
  if (CanUnstep(result)) {
    ActionResults.push_back(result);
    PlayerStepPositions.push_back(player->Position);
  } else {
    // A move that is blocked at once can still yield a tick of stop events. Its positions are
    // dropped, so that the list covers recorded moves only.
    PlayerTickPositions.resize(recordedTicks);
  }
  return result;
}

PZGridActionResultPtr PZGridWorld::Step(char letter) {
  if (const auto direction = PZGridExtensions::FromLetter(letter)) return Step(*direction);
  // toupper needs a value in the range of unsigned char, which a negative char is not.
  const auto upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  throw std::invalid_argument(std::string("Unexpected character in step: '") + upper + "'");
}

PZGridActionResultPtr PZGridWorld::Unstep() {
  if (ActionResults.empty()) return nullptr;
  PZGridActionResultPtr result = std::move(ActionResults.back());
  ActionResults.pop_back();
  result->RevertAll();
  // Step added one position for each tick, so a move of three ticks removes three.
  PlayerTickPositions.resize(PlayerTickPositions.size() - result->EventsByTick.size());
  PlayerStepPositions.pop_back();
  return result;
}

bool PZGridWorld::CanUnstep(const PZGridActionResultPtr& result) {
  return result && !result->PositionChanges.empty();
}

PZGridObjectList PZGridWorld::FindObjects(PZGridVector position) const {
  PZGridObjectList found;
  for (const PZGridObjectPtr& object : Objects) {
    if (object->Occupies(position)) found.push_back(object);
  }
  return found;
}

std::unordered_set<PZGridVector> PZGridWorld::GetPlayerTickPositionSet() const {
  return {PlayerTickPositions.begin(), PlayerTickPositions.end()};
}

std::unordered_set<PZGridVector> PZGridWorld::GetPlayerStepPositionSet() const {
  return {PlayerStepPositions.begin(), PlayerStepPositions.end()};
}

PZGridObjectPtr PZGridWorld::FindFirst(const PZGridObjectClass& objectClass) const {
  for (const PZGridObjectPtr& object : Objects) {
    if (*object->Class == objectClass) return object;
  }
  return nullptr;
}

void PZGridWorld::CollectStepEndEvents(PZGridEventList& events) {
  for (const PZGridObjectPtr& object : Objects) {
    if (object->IsActive) object->Class->OnStepEnd(*this, object, events);
  }
}

}  // namespace PZ::Gameplays::GridSystem
