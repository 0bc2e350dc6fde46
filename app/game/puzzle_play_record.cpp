/*
 * Follows a play from its start to its end and packs the outcome into a message for the back end.
 * ClearPlay, ExitPlay and ChangePlay all go through EndPlay, which stops the timing, stores the
 * result and draws the coin claim. ToPuzzlePlayInfoDto reports that stored claim, so building the
 * message again does not change the amount.
 */
#include "app/game/puzzle_play_record.h"

#include <QRandomGenerator>
#include <algorithm>
#include <cmath>

#include "app/core/manager.h"
#include "app/game/currency_control.h"
#include "app/game/server_config_control.h"
#include "app/game/stage_play_control.h"
#include "app/game/tiklo_control.h"
#include "base/saturate.h"
#include "protocol/messages/dtos.h"

namespace PZ {

PZPuzzle::PZPuzzle(const Plovik::PuzzleDto& dto) : id(dto.id()), worldString(dto.map_data()) {}

const PZPlayer PZPlayer::unknown = {.id = -1, .nickname = "unknown"};

PZLevelSnapshot PZLevelSnapshot::Take() {
  const PZTikloControl& tiklo = PZManager::tiklo();
  return {.exp = tiklo.GetExp(), .nextExp = tiklo.GetNextExp(), .level = tiklo.level()};
}

PZPuzzlePlayRecord::PZPuzzlePlayRecord(std::int64_t recordId, int templateId,
                                       Plovik::MainStageTypes stageType, PZPuzzle played)
    : id(recordId),
      stageTemplateId(templateId),
      mainStageType(stageType),
      puzzle(std::move(played)) {}

void PZPuzzlePlayRecord::StartPlay() {
  // The controls hold only current values, so the starting ones are copied here for comparison
  // with those taken at the end.
  startLevelSnapshot = PZLevelSnapshot::Take();
  startTreasureBoxProgressAmount = PZManager::stagePlay().GetTreasureBoxProgressAmount();
  isPlaying = true;
}

void PZPuzzlePlayRecord::AddPlayTime(float seconds) {
  if (isPlaying) playTime += seconds;
}

void PZPuzzlePlayRecord::ClearPlay(std::string steps, int stepCount, int subtargets) {
  // The length of the step string decides, not stepCount: against a rival's 12 moves, 12 win and
  // 13 are a plain clear. Without a rival it is also a plain clear.
  const bool won = competitionContext && steps.size() <= competitionContext->clearSteps.size();
  EndPlay(
      won ? Plovik::PUZZLE_PLAY_RESULT_TYPES_CLEAR_AND_WIN : Plovik::PUZZLE_PLAY_RESULT_TYPES_CLEAR,
      std::move(steps), stepCount, subtargets);
}

void PZPuzzlePlayRecord::EndPlay(Plovik::PuzzlePlayResultTypes outcome, std::string steps,
                                 int stepCount, int subtargets) {
  isPlaying = false;
  result = outcome;
  clearSteps = std::move(steps);
  totalStepCount = stepCount;
  gainedSubtargetCount = subtargets;
  // This has to follow the assignment of gainedSubtargetCount, which the calculation reads. The
  // result is kept because each call draws a new bonus.
  baseCoin = GetRandomizedBaseCoin();
}

void PZPuzzlePlayRecord::ExitPlay() { EndPlay(Plovik::PUZZLE_PLAY_RESULT_TYPES_EXIT, "", 0, 0); }

void PZPuzzlePlayRecord::ChangePlay() {
  EndPlay(Plovik::PUZZLE_PLAY_RESULT_TYPES_CHANGE, "", 0, 0);
}

void PZPuzzlePlayRecord::TakeEndLevelSnapshot() { endLevelSnapshot = PZLevelSnapshot::Take(); }

void PZPuzzlePlayRecord::TakeEndTreasureBoxProgressAmount() {
  endTreasureBoxProgressAmount = PZManager::stagePlay().GetTreasureBoxProgressAmount();
}

std::optional<PZCurrency> PZPuzzlePlayRecord::GetRandomizedBaseCoin() const {
  const PZCurrencyTemplate* coin = PZManager::currency().GetCurrencyTemplate(kCoin);
  if (!coin) return std::nullopt;

  // Summing in a double keeps large table values from overflowing an int before SaturateToInt.
  double amount = 0;
  float coinsPerStar = 1;
  // Without the stage's row, the stars alone count, at one coin each.
  if (const auto stage = PZManager::serverConfig().config().GetStageTemplateById(stageTemplateId)) {
    // The upper bound is exclusive, so a value of 5 adds 0 to 4. Raising it to at least 1 makes a
    // value of 0 or less add nothing.
    amount +=
        QRandomGenerator::global()->bounded(std::max(stage->GoalCurrencyItemMaxBonusValue, 1));
    amount += stage->GoalCurrencyItem.Value;
    const auto& multiples = stage->CurrencyItemMultipleInPlay;
    const auto multiple =
        std::ranges::find(multiples, coin->id, &Models::CurrencyItemMultiple::TemplateId);
    if (multiple != multiples.end()) coinsPerStar = multiple->Multiple;
  }
  // Only the stars' part is rounded up: 3 stars at 1.5 give 5, which with a goal of 10 and a bonus
  // of 2 makes 17.
  amount += std::ceil(coinsPerStar * static_cast<float>(gainedSubtargetCount));
  return PZCurrency{*coin, SaturateToInt(amount)};
}

Plovik::PuzzlePlayInfoDto PZPuzzlePlayRecord::ToPuzzlePlayInfoDto() const {
  Plovik::PuzzlePlayInfoDto info;
  info.set_puzzle_id(puzzle.id);
  info.set_play_time(playTime);
  info.set_puzzle_play_record_id(id);
  info.set_result(result);
  info.set_clear_steps(clearSteps);
  info.set_num_total_steps(totalStepCount);
  Plovik::ItemCollectionDto& gained = *info.mutable_gained_items();  // Present even when empty.
  // Empty until the play has ended, or when there is no coin template; the message then lists no
  // currency.
  if (baseCoin) {
    Plovik::CurrencyItemDto& coins = *gained.add_currencies();
    coins.set_template_id(baseCoin->templateId());
    coins.set_value(baseCoin->amount);
  }
  return info;
}

}  // namespace PZ
