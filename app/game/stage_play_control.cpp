/*
 * Builds a play record from the back end's reply and hands it to the MainPlay scene, puts bought
 * hints into that record, and works out the progress towards the treasure box. MakeRecord joins
 * what the small converters give and throws when there is no puzzle; OpenMainPlay turns that into
 * a logged error and false. The treasure box methods build on one another: the price of one shop
 * product gives the costs, the clear data entry among them gives the goal, and the player's
 * holding of that currency gives the progress.
 */
#include "app/game/stage_play_control.h"

#include <algorithm>
#include <stdexcept>

#include "app/core/manager.h"
#include "app/core/scene_control.h"
#include "app/game/currency_control.h"
#include "app/game/holdings.h"
#include "app/game/puzzle_play_record.h"
#include "app/game/server_config_control.h"
#include "app/game/skin_control.h"
#include "app/game/time_span.h"
#include "platform/engine/log.h"
#include "protocol/messages/dtos.h"
#include "protocol/messages/message.h"
#include "protocol/schema/StagePlayService.pb.h"

namespace PZ {
namespace {

void LogStart(const Plovik::StartMainPlayRep& reply) {
  std::string line =
      fmt::format("[MainPlay] OnStartMainPlay. Result: {}, StageType: {}",
                  Plovik::MemberName(reply.result()), Plovik::MemberName(reply.stage_type()));
  if (reply.stage_type() == Plovik::MAIN_STAGE_TYPES_COMPETITION) {
    // The label is written even when the reply carries no competition, so the log shows that it
    // was lacking.
    line += ", Competition: ";
    if (reply.has_competition()) line += Plovik::ToString(reply.competition());
  }
  Log::Info("{}", line);
}

std::string FindGuidePuzzleHash(int guideId, int progress) {
  const auto& guides = PZManager::serverConfig().config().PuzzleGuides();
  const auto guide = std::ranges::find(guides, guideId, &Models::PuzzleGuide::Id);
  if (guide == guides.end()) return {};
  const std::vector<std::string>& hashes = (*guide)->PuzzleHashList;
  // Progress is a position in the guide's list. With three hashes, 0 to 2 give one, while -1 and 3
  // give an empty text. std::ssize is signed, so the comparison also holds for negative numbers.
  return progress >= 0 && progress < std::ssize(hashes) ? hashes[progress] : "";
}

PZCompetitionContext ToCompetitionContext(const Plovik::CompetitionStageInfoDto& info) {
  PZCompetitionContext context = {
      .playTime = ToTimeSpan(info.enemy_play_time()),
      .clearSteps = info.enemy_steps(),
      .skins = PZSkinExtensions::ToSkins(info.enemy_skin_items().skins())};
  // Without an enemy player the context keeps its default player, but still has the time, steps
  // and skins.
  if (info.has_enemy_player()) {
    context.player = {.id = info.enemy_player().id(), .nickname = info.enemy_player().nickname()};
  }
  return context;
}

// Throws unless the reply holds a puzzle.
std::shared_ptr<PZPuzzlePlayRecord> MakeRecord(const Plovik::StartMainPlayRep& reply) {
  // Also catches a reply with no puzzle message at all, since protobuf then hands out an empty
  // default one.
  if (reply.puzzle().map_data().empty()) throw std::runtime_error("The reply has no puzzle");
  auto record = std::make_shared<PZPuzzlePlayRecord>(reply.puzzle_play_record_id(),
                                                     reply.main_play_stage_template_id(),
                                                     reply.stage_type(), PZPuzzle(reply.puzzle()));
  if (reply.stage_type() == Plovik::MAIN_STAGE_TYPES_GUIDE) {
    Log::Info("[StartMainPlayRep] PuzzleGuideId={}, PuzzleGuideProgress={}",
              reply.puzzle_guide_id(), reply.puzzle_guide_progress());
    record->guidePuzzleHash =
        FindGuidePuzzleHash(reply.puzzle_guide_id(), reply.puzzle_guide_progress());
  }
  if (reply.has_competition()) {
    record->SetCompetitionContext(ToCompetitionContext(reply.competition()));
  }
  // ApplyHint later sets this again with the same world string and the steps of its own reply.
  record->SetHintContext(
      {record->puzzle.worldString, reply.received_hints(), reply.num_max_hints()});
  return record;
}

}  // namespace

bool PZStagePlayControl::OpenMainPlay(const Plovik::StartMainPlayRep& reply) {
  LogStart(reply);
  std::shared_ptr<PZPuzzlePlayRecord> record;
  try {
    // Besides the missing puzzle, this covers any std::exception thrown while the record is being
    // filled, so the scene is loaded only with a finished one.
    record = MakeRecord(reply);
  } catch (const std::exception& error) {
    Log::Error("[MainPlay] Cannot start the play: {}", error.what());
    return false;
  }
  PZManager::scene().Load(EPZSceneType::MainPlay,
                          std::make_shared<PZMainPlaySceneOpenArgs>(std::move(record)));
  return true;
}

void PZStagePlayControl::ApplyHint(PZPuzzlePlayRecord& playRecord,
                                   const Plovik::GetMainPlayPuzzleHintRep& reply) {
  PZHoldings::ApplyChanged(reply);
  // The steps and the limit are taken from the reply as they stand, not added to those already in
  // the record.
  playRecord.SetHintContext(
      {playRecord.puzzle.worldString, reply.hint_steps(), reply.num_max_hint_steps()});
}

std::vector<PZCurrency> PZStagePlayControl::GetTreasureBoxCosts() const {
  const auto box =
      PZManager::serverConfig().config().GetShopProductTemplateByProductId("TREASURE_BOX");
  return PZCurrencyExtensions::ToCurrencies(Models::PriceOf(box));
}

std::optional<PZCurrency> PZStagePlayControl::GetTreasureBoxClearDataCost() const {
  // The loop keeps the returned vector alive, and the result is a copy, so it outlasts both.
  for (const PZCurrency& cost : GetTreasureBoxCosts()) {
    if (cost.name() == kClearData) return cost;
  }
  return std::nullopt;
}

int PZStagePlayControl::GetTreasureBoxProgressAmount() const {
  const std::optional<PZCurrency> cost = GetTreasureBoxClearDataCost();
  const PZPlayerCurrency* holding =
      cost ? PZManager::currency().GetPlayerCurrency(cost->name()) : nullptr;
  // A null holding also counts as 0, so this value alone does not tell a missing cost from a
  // missing holding.
  return holding ? holding->amount() : 0;
}

int PZStagePlayControl::GetTreasureBoxProgressGoalAmount() const {
  const std::optional<PZCurrency> cost = GetTreasureBoxClearDataCost();
  // The goal is what AmountDue gives for the cost; the player's holding is not looked at here.
  return cost ? AmountDue(*cost) : 0;
}

}  // namespace PZ
