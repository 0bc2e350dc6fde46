#include "app/online/services/stage_play_service.h"

#include "app/core/manager.h"
#include "app/game/puzzle_play_record.h"
#include "app/game/stage_play_control.h"
#include "app/online/network_control.h"
#include "protocol/messages/message.h"

namespace PZ {

void PZStagePlayService::StartMainPlay(ReplyCallback<Plovik::StartMainPlayRep> callback) {
  auto onReply = [callback = std::move(callback)](Plovik::StartMainPlayRep reply) {
    if (reply.result() == Plovik::RESULT_TYPES_SUCCEEDED &&
        !PZManager::stagePlay().OpenMainPlay(reply)) {
      reply.set_result(Plovik::RESULT_TYPES_PUZZLE_NOT_FOUND);
    }
    if (callback) callback(reply);
  };
  PZManager::network().Request(service_, &Client::StartMainPlayAsync, Plovik::StartMainPlayReq(),
                               std::move(onReply), /*shouldWait=*/true);
}

void PZStagePlayService::EndMainPlay(const PZPuzzlePlayRecord& playRecord,
                                     ReplyCallback<Plovik::EndMainPlayRep> callback) {
  Plovik::EndMainPlayReq request;
  *request.mutable_play_info() = playRecord.ToPuzzlePlayInfoDto();
  PZManager::network().Request(service_, &Client::EndMainPlayAsync, request, std::move(callback),
                               /*shouldWait=*/true);
}

void PZStagePlayService::ClaimMainPlayRouletteReward(std::shared_ptr<PZPuzzlePlayRecord> playRecord,
                                                     int roulettePocketIndex, bool isJackpot,
                                                     bool withAds, ClaimCallback callback) {
  if (!playRecord) return;
  Plovik::ClaimMainPlayRouletteRewardReq request;
  request.set_puzzle_play_record_id(playRecord->id);
  request.set_roulette_id(playRecord->rouletteId);
  request.set_roulette_pocket_idx(roulettePocketIndex);
  request.set_with_ads(withAds);
  Log::Info("ClaimMainPlayRouletteRewardReq\n{}", Plovik::ToString(request));

  auto onReply = [playRecord = std::move(playRecord), isJackpot,
                  callback = std::move(callback)](const auto& reply) {
    Log::Debug("ClaimMainPlayRouletteRewardRep\n{}", Plovik::ToString(reply));
    if (callback) callback(reply, playRecord, isJackpot);
  };
  PZManager::network().Request(service_, &Client::ClaimMainPlayRouletteRewardAsync, request,
                               std::move(onReply), /*shouldWait=*/true);
}

void PZStagePlayService::GetMainPlayPuzzleHint(
    std::shared_ptr<PZPuzzlePlayRecord> playRecord, bool withAd,
    ReplyCallback<Plovik::GetMainPlayPuzzleHintRep> callback, FailureCallback onFailure) {
  if (!playRecord) return;
  Plovik::GetMainPlayPuzzleHintReq request;
  request.set_puzzle_play_record_id(playRecord->id);
  request.set_with_ads(withAd);
  request.set_num_received_hints(playRecord->hintContext ? playRecord->hintContext->numHints() : 0);
  auto onReply = [playRecord = std::move(playRecord),
                  callback = std::move(callback)](const Plovik::GetMainPlayPuzzleHintRep& reply) {
    if (reply.result() == Plovik::RESULT_TYPES_SUCCEEDED) {
      PZManager::stagePlay().ApplyHint(*playRecord, reply);
    }
    if (callback) callback(reply);
  };
  PZManager::network().Request(service_, &Client::GetMainPlayPuzzleHintAsync, request,
                               std::move(onReply), /*shouldWait=*/false, std::move(onFailure));
}

void PZStagePlayService::GetMainPlayReplay() {
  PZManager::network().Request(service_, &Client::GetMainPlayReplayAsync,
                               Plovik::GetMainPlayReplayReq(), {}, /*shouldWait=*/false);
}

}  // namespace PZ
