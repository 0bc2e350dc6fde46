/*
 * Pays for a play in two replies. RewardClear grants the stage's product, moves the stage counter
 * and guide on, then tries the daily reward, the treasure box and the next level, and saves the
 * player; RewardRoulette pays the multiplied coins. Each gathers its grants in one Holdings, whose
 * changes go into the reply last. AllowedCoins grants nothing and only bounds a reported count.
 */
#include "backend/game/rewards.h"

#include <algorithm>
#include <cmath>

#include "backend/data/tables.h"
#include "backend/game/holdings.h"
#include "backend/game/random.h"

namespace Plovik::Backend {
namespace {

constexpr Time kHour = 60 * 60;
constexpr Time kDay = 24 * kHour;

// In single precision and rounded up, as the client reckons what it shows.
int Multiply(int amount, float multiple) {
  // As floats, 1.1 times 10 comes to exactly 11; the same multiple widened to double gives
  // slightly more, which would round up to 12.
  return static_cast<int>(std::ceil(multiple * static_cast<float>(amount)));
}

void AdvanceStage(const Tables& tables, Player& player, const StageTemplateDto& stage) {
  // The reset comes first, so a resetting stage that adds 1 leaves 1, whatever was counted before.
  if (stage.should_reset_stage_counter()) player.stageCounter = 0;
  player.stageCounter += stage.stage_counter_to_add();
  // Only a guide stage gets as far as the increment. In a guide of 3 puzzles the third clear sets
  // guideId to 0, which stands for no guide.
  if (stage.type() == MAIN_STAGE_TYPES_GUIDE &&
      ++player.guideProgress >= tables.Guide(player.guideId).num_puzzles()) {
    player.guideId = 0;
  }
}

// The day turns at the reward's hour in UTC.
void GrantDailyReward(const Call& call, Player& player, Holdings& holdings, EndMainPlayRep& reply) {
  const DailyRewardDto& daily = call.tables.config().daily_reward_list(0);
  if (player.level < daily.min_player_level() || call.now < player.dailyRewardAt) return;

  *reply.mutable_daily_play_reward_receipt() = holdings.Grant(daily.product_id());
  // With a reset at 5:00, a play at 3:00 is 22 hours past it, so the next reward is due at 5:00
  // the same day; a play at 7:00 is 2 hours past, so at 5:00 the next day.
  const Time sinceReset = (call.now - daily.reset_time_hour() * kHour) % kDay;
  player.dailyRewardAt = call.now - sinceReset + kDay;
}

void OpenTreasureBox(const Call& call, const StageEndPlayRewardTemplateDto& reward,
                     Holdings& holdings, EndMainPlayRep& reply) {
  const auto receipt = holdings.Buy(reward.treasure_box_id());
  if (!receipt) return;

  *reply.mutable_treasure_box_open_receipt() = *receipt;
  if (const auto* content = call.random.Draw(reward.treasure_box_open_rewards(),
                                             [](const auto& row) { return row.rate(); })) {
    *reply.mutable_treasure_box_open_reward_receipt() = holdings.Grant(content->product_id());
    // Replaces the default that RewardClear has already set.
    reply.set_roulette_id(content->roulette_id());
  }
}

// One level for each play, and none in the middle of a guide, so that no guide is passed over.
void UpgradeCompanion(const Call& call, Player& player, Holdings& holdings, EndMainPlayRep& reply) {
  const TikloUpgradeTemplateDto* next = call.tables.FindUpgrade(player.level + 1);
  // AdvanceStage has run by now, so the play that ends a guide can already bring a level.
  if (!next || player.guideId != 0) return;

  if (const auto receipt = holdings.Buy(next->product_id())) {
    *reply.mutable_tiklo_upgrade_receipt() = *receipt;
    player.ReachLevel(call.tables, next->level());
  }
}

}  // namespace

int AllowedCoins(const Tables& tables, const StageTemplateDto& stage, int stars,
                 const ItemCollectionDto& reported) {
  const int coinId = tables.CoinId();
  const auto& currencies = reported.currencies();
  const auto coins = std::ranges::find(currencies, coinId, &CurrencyItemDto::template_id);
  if (coins == currencies.end()) return 0;

  const auto& multiples = stage.currency_item_multiple_in_play();
  const auto perStar = std::ranges::find(multiples, coinId, &CurrencyItemMultipleDto::template_id);
  // With a goal of 10, a bonus of 5, 3 stars and a multiple of 2, the most is 10 + 4 + 6 = 20: a
  // report of 25 gives 20, and one of -3 gives 0.
  const int most = stage.goal_currency_item().value() +
                   std::max(stage.goal_currency_item_max_bonus_value() - 1, 0) +
                   Multiply(stars, perStar == multiples.end() ? 1 : perStar->multiple());
  return std::clamp(coins->value(), 0, most);
}

EndMainPlayRep RewardClear(const Call& call, Player& player, const StageTemplateDto& stage,
                           PuzzlePlayResultTypes result) {
  const StageEndPlayRewardTemplateDto& reward = call.tables.Reward(stage, result);
  Holdings holdings(call, player.id);

  auto reply = Answer<EndMainPlayRep>();
  *reply.mutable_play_reward_receipt() = holdings.Grant(reward.product_id_to_grant());
  reply.set_roulette_id(reward.default_roulette_id());
  AdvanceStage(call.tables, player, stage);
  GrantDailyReward(call, player, holdings, reply);
  OpenTreasureBox(call, reward, holdings, reply);
  UpgradeCompanion(call, player, holdings, reply);
  // Comes after every step that changes the player: counters, guide, daily time and level.
  player.Save(call);

  reply.set_tiklo_level(player.level);
  *reply.mutable_items_changed() = holdings.Changed();
  return reply;
}

ClaimMainPlayRouletteRewardRep RewardRoulette(const Call& call, const Player& player, int baseCoins,
                                              const RoulettePocketTemplateDto* pocket) {
  Holdings holdings(call, player.id);
  PurchaseReceiptDto receipt = holdings.Grant(pocket ? pocket->product_id() : "");
  const float multiple = pocket ? pocket->currency_multiple().multiple() : 1;
  holdings.GrantCurrency(call.tables.CoinId(), Multiply(baseCoins, multiple), receipt);

  auto reply = Answer<ClaimMainPlayRouletteRewardRep>();
  *reply.mutable_receipt() = std::move(receipt);
  *reply.mutable_items_changed() = holdings.Changed();
  return reply;
}

}  // namespace Plovik::Backend
