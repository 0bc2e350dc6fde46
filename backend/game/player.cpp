/*
 * Loads and stores a player's row and sets up new players. Changes are made in memory, and Save
 * writes the row as a whole.
 */
#include "backend/game/player.h"

#include "backend/data/database.h"
#include "backend/data/tables.h"
#include "backend/game/holdings.h"

namespace Plovik::Backend {

std::optional<Player> Player::Load(const Call& call, std::int64_t id) {
  // The columns fill the fields of Player by position, so this list and the struct must keep the
  // same order.
  auto row = call.database.Query(
      "SELECT id, nickname, level, stage_counter, guide_id, guide_progress, daily_reward_at "
      "FROM players WHERE id = ?",
      id);
  if (!row.executeStep()) return std::nullopt;
  return row.getColumns<Player, 7>();
}

void Player::Create(const Call& call, std::int64_t id, const std::string& nickname) {
  // The row has to exist first, because Save is an update and would change nothing without it.
  call.database.Execute("INSERT INTO players (id, nickname) VALUES (?, ?)", id, nickname);
  Player player{.id = id, .nickname = nickname};
  player.ReachLevel(call.tables, call.tables.NewPlayer().init_level());
  player.Save(call);
  Holdings(call, id).GrantStarterItems();
}

void Player::Save(const Call& call) const {
  call.database.Execute(
      "UPDATE players SET nickname = ?, level = ?, stage_counter = ?, guide_id = ?, "
      "guide_progress = ?, daily_reward_at = ? WHERE id = ?",
      nickname, level, stageCounter, guideId, guideProgress, dailyRewardAt, id);
}

void Player::ReachLevel(const Tables& tables, int newLevel) {
  level = newLevel;
  const TikloUpgradeTemplateDto* upgrade = tables.FindUpgrade(level);
  // A level without a guide leaves the present one alone, so a guide still waiting is not lost by
  // a further level.
  if (upgrade && upgrade->should_play_puzzle_guide()) {
    guideId = upgrade->puzzle_guide_id();
    guideProgress = 0;
  }
}

}  // namespace Plovik::Backend
