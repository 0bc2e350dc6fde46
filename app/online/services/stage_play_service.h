#pragma once

#include <memory>

#include "app/online/services/reply_callback.h"
#include "protocol/services/stage_play_service.h"

namespace PZ {

class PZPuzzlePlayRecord;

// The calls of a main play, from its start to its roulette.
class PZStagePlayService {
 public:
  explicit PZStagePlayService(std::shared_ptr<Plovik::Rpc::CallInvoker> channel)
      : service_(std::move(channel)) {}

  using ClaimCallback =
      std::function<void(const Plovik::ClaimMainPlayRouletteRewardRep&,
                         const std::shared_ptr<PZPuzzlePlayRecord>& playRecord, bool isJackpot)>;

  // Loads the MainPlay scene with the puzzle that the back end chooses. `callback` sees Succeeded
  // only then: a reply without a puzzle that can be played reaches it as PuzzleNotFound.
  void StartMainPlay(ReplyCallback<Plovik::StartMainPlayRep> callback = {});
  void EndMainPlay(const PZPuzzlePlayRecord& playRecord,
                   ReplyCallback<Plovik::EndMainPlayRep> callback);
  // Without a play record this and GetMainPlayPuzzleHint send nothing. A claim, and a hint that an
  // advertisement paid for, are stored before they are sent and forgotten once answered, so that
  // a game that ends in between sends them again (SendUnanswered).
  void ClaimMainPlayRouletteReward(std::shared_ptr<PZPuzzlePlayRecord> playRecord,
                                   int roulettePocketIndex, bool isJackpot, bool withAds,
                                   ClaimCallback callback);
  // Pays for the next hint and puts it into the record.
  void GetMainPlayPuzzleHint(std::shared_ptr<PZPuzzlePlayRecord> playRecord, bool withAd,
                             ReplyCallback<Plovik::GetMainPlayPuzzleHintRep> callback = {},
                             FailureCallback onFailure = {});
  // Sends again whatever was stored and not answered when the game last ended, and runs `then`
  // once each has been answered, whatever the answer. It goes before entering the game, which
  // would settle the play of an unanswered claim with no pocket.
  void SendUnanswered(std::function<void()> then);
  // Tells the back end that a replay is being watched; the reply is of no use here.
  void GetMainPlayReplay();

 private:
  using Client = Plovik::StagePlayService::StagePlayServiceClient;

  Client service_;
};

}  // namespace PZ
