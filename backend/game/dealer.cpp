/*
 * Turns a player's state into a filled start reply and the solution that goes with it. The stage
 * is chosen first, because its type and rating settle which puzzle suits it, and a competition
 * stage then gets a rival whose steps come from that same puzzle. A player with a guide pending
 * skips both draws. Nothing is stored here: the database is read for earlier plays, and the caller
 * keeps the result.
 */
#include "backend/game/dealer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>
#include <tuple>

#include "backend/data/database.h"
#include "backend/data/tables.h"
#include "backend/game/random.h"

namespace Plovik::Backend {
namespace {

// What tells against a puzzle, in moves away from the length that the stage wants.
constexpr float kOlderTierPenalty = 1.5F;  // So that the newest piece is met most.
constexpr float kMostChance = 3;           // So that no two players get the same series.

constexpr float kRivalSecondsPerMove = 3;

const StageTemplateDto& ChooseStage(const Call& call, const Player& player) {
  if (player.guideId != 0) {
    return call.tables.Stage(call.tables.Guide(player.guideId).stage_template_id());
  }
  // The value given back for a stage is its weight in the draw. Both ranges include their ends,
  // and a stage outside either of them weighs 0, so it cannot be picked.
  const auto* chosen =
      call.random.Draw(call.tables.config().stage_template_list(), [&](const auto& stage) {
        const bool spawns = stage.spawn_min_tiklo_level() <= player.level &&
                            player.level <= stage.spawn_max_tiklo_level() &&
                            stage.spawn_min_stage_counter() <= player.stageCounter &&
                            player.stageCounter <= stage.spawn_max_stage_counter();
        return spawns ? stage.spawn_rate() : 0;
      });
  if (!chosen) throw std::out_of_range("No stage fits the player's level and stage counter");
  return *chosen;
}

// Puzzles that were never played have no row and so no entry. ChoosePuzzle reads the map with [],
// which supplies 0 for them.
std::map<int, int> CountPlaysByPuzzle(const Call& call, const Player& player) {
  std::map<int, int> counts;
  auto row = call.database.Query(
      "SELECT puzzle_id, count(*) FROM plays WHERE player_id = ? GROUP BY puzzle_id", player.id);
  while (row.executeStep()) counts[row.getColumn(0).getInt()] = row.getColumn(1).getInt();
  return counts;
}

// Of the player's least played puzzles, one of the stage's role if any is left, and near the
// stage's length: `puzzle_rating_a` moves, and `puzzle_rating_b` more for each level.
const Puzzle& ChoosePuzzle(const Call& call, const Player& player, const StageTemplateDto& stage) {
  if (player.guideId != 0) return call.tables.GuidePuzzle(player.guideId, player.guideProgress);

  const PuzzleRole role =
      stage.type() == MAIN_STAGE_TYPES_BOSS ? PuzzleRole::kBoss : PuzzleRole::kNormal;
  // With a rating of 4 and 0.5 a level, a player at level 10 is meant to get about 9 moves.
  const float wantedMoves =
      stage.puzzle_rating_a() + stage.puzzle_rating_b() * static_cast<float>(player.level);
  std::map<int, int> timesPlayed = CountPlaysByPuzzle(call, player);

  const Puzzle* best = nullptr;
  std::tuple<int, bool, float> bestRank;
  for (const Puzzle& puzzle : call.tables.puzzles()) {
    // Guide puzzles are reached through a guide alone, and a tier above the player's level is not
    // open yet.
    if (puzzle.role == PuzzleRole::kGuide || puzzle.tier > player.level) continue;
    // The distance from the wanted length, plus the penalty, plus a random part below 3. When 9
    // moves are wanted, a puzzle of 10 from an older tier with a draw of 500 gets 1 + 1.5 + 1.5 =
    // 4.
    const float misfit = std::abs(static_cast<float>(puzzle.steps.size()) - wantedMoves) +
                         (puzzle.tier < player.level ? kOlderTierPenalty : 0) +
                         kMostChance * static_cast<float>(call.random.Below(1000)) / 1000;
    // Tuples compare from left to right, and false sorts before true. A puzzle never played
    // therefore beats one of the right role played once; the misfit settles what is left between
    // equals.
    const std::tuple rank(timesPlayed[puzzle.id], puzzle.role != role, misfit);
    if (!best || rank < bestRank) {
      best = &puzzle;
      bestRank = rank;
    }
  }
  if (!best) throw std::out_of_range("The pack has no puzzle for the player's level");
  return *best;
}

CompetitionStageInfoDto ChooseRival(const Call& call, const Player& player, const Puzzle& puzzle) {
  const std::vector<Rival>& rivals = call.tables.characters().rivals;
  const std::size_t index = call.random.Below(rivals.size());
  const Rival& rival = rivals[index];
  // Without alternatives the rival has to play the solution. Otherwise a perfectPercent of 70
  // makes draws from 0 to 69 perfect and the rest a pick from the alternatives.
  const bool isPerfect = puzzle.alternatives.empty() ||
                         static_cast<int>(call.random.Below(100)) < rival.perfectPercent;

  CompetitionStageInfoDto competition;
  PlayerDto& enemy = *competition.mutable_enemy_player();
  // Counted down from the top of int, so the rival at index 2 gets 2147483645 and keeps it from
  // play to play while the list is unchanged.
  enemy.set_id(std::numeric_limits<int>::max() - index);  // Far from the ids of accounts.
  enemy.set_nickname(rival.nickname);
  enemy.set_level(player.level);
  // The length of these steps is what Judge later compares with the player's own, and it also sets
  // the play time below: 12 steps take 36 seconds.
  competition.set_enemy_steps(isPerfect ? puzzle.steps : call.random.Pick(puzzle.alternatives));
  competition.set_enemy_play_time(kRivalSecondsPerMove *
                                  static_cast<float>(competition.enemy_steps().size()));
  for (int templateId : rival.skins) {
    PlayerSkinItemDto& skin = *competition.mutable_enemy_skin_items()->add_skins();
    skin.set_player_id(enemy.id());
    skin.set_template_id(templateId);
    skin.set_skin_part_template_id(call.tables.Skin(templateId).skin_part_template_id());
    skin.set_is_equipped(true);
  }
  return competition;
}

}  // namespace

Deal DealPlay(const Call& call, const Player& player) {
  const StageTemplateDto& stage = ChooseStage(call, player);
  const Puzzle& puzzle = ChoosePuzzle(call, player, stage);

  auto reply = Answer<StartMainPlayRep>();
  reply.mutable_puzzle()->set_id(puzzle.id);
  reply.mutable_puzzle()->set_map_data(puzzle.level);
  reply.set_main_play_stage_template_id(stage.id());
  reply.set_stage_type(stage.type());
  // Hints are a prefix of the solution, so there can be no more of them than it has moves: a limit
  // of 5 on a solution of 3 moves gives 3.
  reply.set_num_max_hints(std::min(stage.hint_limit_n(), static_cast<int>(puzzle.steps.size())));
  if (stage.type() == MAIN_STAGE_TYPES_GUIDE) {
    reply.set_puzzle_guide_id(player.guideId);
    reply.set_puzzle_guide_progress(player.guideProgress);
  } else if (stage.type() == MAIN_STAGE_TYPES_COMPETITION) {
    *reply.mutable_competition() = ChooseRival(call, player, puzzle);
  }
  return {.reply = std::move(reply), .solution = puzzle.steps};
}

}  // namespace Plovik::Backend
