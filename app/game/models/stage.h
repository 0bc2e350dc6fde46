#pragma once

// Stages, their rewards, and the outcome of playing one.

#include <cstdint>
#include <string>
#include <vector>

#include "app/game/models/item_collection.h"
#include "app/game/models/roulette.h"
#include "protocol/messages/enums.h"

namespace Plovik::Models {

// One weighted outcome of opening the treasure box.
struct TreasureBoxOpenReward {
  int Rate = 0;
  std::string ProductId;
  Handle<ShopProductTemplate> Product;
  int RouletteId = 0;
  Handle<RouletteTemplate> Roulette;
};

// What a stage grants when a play ends with PlayResult.
struct StageEndPlayRewardTemplate {
  int Id = 0;
  std::string Name;
  PuzzlePlayResultTypes PlayResult{};
  std::string ProductIdToGrant;
  Handle<ShopProductTemplate> ProductToGrant;
  int DefaultRoulettId = 0;
  Handle<RouletteTemplate> DefaultRoulette;
  std::string TreasureBoxId;
  Handle<ShopProductTemplate> TreasureBox;
  std::vector<TreasureBoxOpenReward> TreasureBoxOpenRewards;
};

// A reward multiplier for one kind of stage and one result.
struct StageRewardTemplate {
  int Id = 0;
  MainStageTypes StageType{};
  PuzzlePlayResultTypes PlayResult{};
  float CurrencyMultiple = 0;
  bool IsDefault = false;
};

// The rules of one stage. The client acts on the coin reward alone.
struct StageTemplate {
  int Id = 0;
  std::string Name;
  MainStageTypes Type{};
  bool HasTimeLimit = false;
  float TimeLimit = 0;

  float PuzzleRatingA = 0;
  float PuzzleRatingB = 0;
  float PuzzleRatingC = 0;
  float PuzzleRatingD = 0;
  int BackoffRating = 50;
  bool EnablePlayerRatingIncrease = false;
  float RatingK = 0;
  float RatingA = 0;
  float RatingB = 0;
  float RatingC = 0;

  bool EnableInternalTimeOver = false;
  float InternalTimeOver_Factor_A = 0;
  float InternalTimeOver_Factor_B = 0;
  float InternalTimeOver_Factor_C = 0;
  float InternalTimeOver_RatingK = 0;
  float InternalTimeOver_RatingA = 0;
  float InternalTimeOver_RatingB = 0;
  float InternalTimeOver_RatingC = 0;

  std::vector<CurrencyItemMultiple> CurrencyItemMultipleInPlay;  // What a star is worth.
  CurrencyItem GoalCurrencyItem;
  int GoalCurrencyItemMaxBonusValue = 0;  // Exclusive.
  int HintLimitN = 0;
  std::vector<int> RewardIdsOnEndPlay;
  Handles<StageEndPlayRewardTemplate> RewardsOnEndPlay;

  bool ShouldResetStageCounter = false;
  int StageCounterToAdd = 0;
  int SpawnMinTikloLevel = 0;
  int SpawnMaxTikloLevel = 0;
  int SpawnMinStageCounter = 0;
  int SpawnMaxStageCounter = 0;
  int SpawnRate = 0;
};

// A series of puzzles that teaches something.
struct PuzzleGuide {
  int Id = 0;
  std::vector<std::string> PuzzleHashList;  // By the player's progress in the guide.
};

// A finished play.
struct PuzzlePlayInfo {
  std::int64_t PuzzleId = 0;
  std::int64_t PuzzlePlayRecordId = 0;
  float PlayTime = 0;
  int NumTotalSteps = 0;
  std::string ClearSteps;
  PuzzlePlayResultTypes Result{};
  ItemCollection GainedItems;

  bool IsClearResult() const {
    return Result == PUZZLE_PLAY_RESULT_TYPES_CLEAR ||
           Result == PUZZLE_PLAY_RESULT_TYPES_CLEAR_AND_WIN;
  }
};

}  // namespace Plovik::Models
