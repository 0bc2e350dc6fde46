/*
 * Answers requests to play a level, one JSON line for each input line, with the events of each
 * move as short texts. Each request builds its own world, so nothing carries over between lines.
 * The texts name a piece by its index in the world's object list, so they make sense only against
 * that list.
 */
#include "tools/levels/replay.h"

#include <algorithm>
#include <array>
#include <istream>
#include <ostream>
#include <string>
#include <typeinfo>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "puzzle/grid/grid_events.h"

namespace PZ::Levels {
namespace {

using namespace Events;
// Only for answers: in parsing it copies members by recursion, which deep nesting would overflow.
using Json = nlohmann::ordered_json;
using PZGridExtensions::ToLetter;

std::string Describe(const PZGridWorld& world, const PZGridEvent* event) {
  // Indexed by the numeric value of PushRelationType, so the order must follow that enum. A value
  // past the end throws from at() instead of reading beyond the array.
  constexpr std::array kRelations{"None", "Pusher", "Target"};
  // An object that is not in the list gets the list's size as its index, one past the last valid
  // one.
  const auto index = [&world](const PZGridObjectPtr& object) {
    return std::ranges::find(world.Objects, object) - world.Objects.begin();
  };

  if (const auto* move = dynamic_cast<const PZGridMoveEvent*>(event)) {
    return fmt::format("move {} {} {}", index(move->Mover), ToLetter(move->Direction),
                       kRelations.at(static_cast<std::size_t>(move->PushRelationType)));
  }
  if (const auto* teleport = dynamic_cast<const PZGridTeleportEvent*>(event)) {
    return fmt::format("teleport {} {} {}", index(teleport->Mover), teleport->Destination.X,
                       teleport->Destination.Y);
  }
  if (const auto* change = dynamic_cast<const PZGridChangeClassEvent*>(event)) {
    return fmt::format("class {} {}", index(change->Changer), change->NewClass->Character);
  }
  if (const auto* deactivate = dynamic_cast<const PZGridDeactivateEvent*>(event)) {
    return fmt::format("deactivate {}", index(deactivate->Target));
  }
  if (const auto* collision = dynamic_cast<const PZGridCollisionEvent*>(event)) {
    return fmt::format("collision {}", index(collision->Mover));
  }
  if (const auto* haptic = dynamic_cast<const PZGridHapticEvent*>(event)) {
    return fmt::format("haptic {} {}", index(haptic->Mover), index(haptic->Target));
  }
  if (const auto* sound = dynamic_cast<const PZGridSoundEvent*>(event)) {
    return fmt::format("sound {} {}", index(sound->Mover), index(sound->Target));
  }
  if (const auto* overlap = dynamic_cast<const PZGridOverlapEvent*>(event)) {
    return fmt::format("overlap {} {:d}", index(overlap->Mover), overlap->IsOverlap);
  }
  if (const auto* stop = dynamic_cast<const PZGridLastMoverStopEvent*>(event)) {
    return fmt::format("stop {} {}", index(stop->Mover), ToLetter(stop->Direction));
  }
  if (dynamic_cast<const PZGridGameEndEvent*>(event)) return "end";
  // Each new class of event needs a branch above, or a replay that meets one throws here.
  throw NotImplementedError(std::string("An event without a description: ") +
                            typeid(*event).name());
}

std::string TextOf(const nlohmann::json& request, const char* key) {
  // contains() is false for anything but an object, so a request that is a list or a number also
  // gets this message. The check must come before the lookup, since reading an absent key of a
  // const value is undefined.
  if (!request.contains(key) || !request[key].is_string()) {
    throw std::invalid_argument(fmt::format("Expected an object with the text \"{}\"", key));
  }
  return request[key];
}

Json Answer(const nlohmann::json& request) {
  PZPlovikWorld world(TextOf(request, "level"));
  Json moves = Json::array();
  for (const char letter : TextOf(request, "steps")) {
    // An undo adds no entry and removes none, so the list holds one entry for every other letter,
    // including moves since taken back. "UZR" gives two entries, while the board and the steps
    // below show the state after the undo.
    if (letter == 'Z' || letter == 'z') {
      world.Unstep();
    } else if (const PZGridActionResultPtr result = world.Step(letter)) {
      moves.push_back(DescribeTicks(world, *result));
    } else {
      // A null marks a letter for which Step gave no result, and keeps later entries in line with
      // their letters.
      moves.push_back(nullptr);
    }
  }
  return {{"moves", std::move(moves)},
          {"board", world.ToString()},
          {"steps", world.GetSteps()},
          {"stars", world.GetCollectedSubTargetCount()},
          {"ended", world.IsGameEnded()}};
}

}  // namespace

std::vector<std::vector<std::string>> DescribeTicks(const PZGridWorld& world,
                                                    const PZGridActionResult& result) {
  std::vector<std::vector<std::string>> ticks;
  for (const PZGridEventList& events : result.EventsByTick) {
    // A tick without events still gets its empty list, so that positions in the answer match the
    // ticks.
    std::vector<std::string>& texts = ticks.emplace_back();
    for (const PZGridEventPtr& event : events) texts.push_back(Describe(world, event.get()));
  }
  return ticks;
}

// A bad line costs only its own answer: the error takes its place and reading goes on, so answers
// stay paired with lines. An empty line is no valid JSON and counts as bad too. The result is
// false if any line failed.
bool Replay(std::istream& in, std::ostream& out) {
  bool allGood = true;
  for (std::string line; std::getline(in, line);) {
    Json answer;
    try {
      answer = Answer(nlohmann::json::parse(line));
    } catch (const std::exception& error) {
      answer = {{"error", error.what()}};
      allGood = false;
    }
    // An error may quote a part of a character.
    out << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
  }
  return allGood;
}

}  // namespace PZ::Levels
