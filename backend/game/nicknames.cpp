/*
 * Decides whether a player may bear a name, and makes up names that pass the same test. The checks
 * run from the pack's own rules to the database, and the first that fails gives the reason.
 */
#include "backend/game/nicknames.h"

#include <algorithm>
#include <regex>

#include <strings.h>

#include "backend/data/database.h"
#include "backend/data/tables.h"
#include "backend/game/random.h"

namespace Plovik::Backend {

ResultTypes CheckNickname(const Call& call, std::int64_t playerId, const std::string& nickname) {
  const Tables& tables = call.tables;
  // The whole name has to match the pattern, not just a part of it.
  if (!std::regex_match(nickname, std::regex(tables.NewPlayer().nickname_regex()))) {
    return RESULT_TYPES_RULE_VIOLATION;
  }

  const auto isSame = [&](const std::string& other) {
    return strcasecmp(other.c_str(), nickname.c_str()) == 0;
  };
  if (std::ranges::any_of(tables.config().restricted_nickname_list(), isSame)) {
    return RESULT_TYPES_RESTRICTED_NICKNAME;
  }
  // Rivals' names count as taken, so no player can be mistaken for one. The player's own row is
  // left out, which lets them change the letter case of their name.
  if (std::ranges::any_of(tables.characters().rivals, isSame, &Rival::nickname) ||
      call.database.Number("SELECT id FROM players WHERE nickname = ? AND id != ?", nickname,
                           playerId)) {
    return RESULT_TYPES_PLAYER_NICKNAME_IN_USE;
  }
  return RESULT_TYPES_SUCCEEDED;
}

std::string InventNickname(const Call& call, std::int64_t playerId) {
  constexpr int kAttempts = 20;
  const Characters& characters = call.tables.characters();
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    std::string nickname = call.random.Pick(characters.nicknameAdjectives);
    nickname += call.random.Pick(characters.nicknameAnimals);
    // Two digits, from 10 to 99.
    nickname += std::to_string(10 + call.random.Below(90));
    if (CheckNickname(call, playerId, nickname) == RESULT_TYPES_SUCCEEDED) return nickname;
  }
  // Reached when all 20 attempts failed the check, so that a crowded set of names cannot loop
  // forever.
  throw std::runtime_error("No nickname is free");
}

}  // namespace Plovik::Backend
