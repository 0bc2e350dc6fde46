/*
 * Carries a main play through its calls: the start opens the puzzle, hints are applied to the play
 * record, the end reports the record, and the roulette reward is claimed. Claims and advertisement
 * hints are also written to the preference store and removed when their reply arrives.
 * SendUnanswered reads that store, rebuilds the requests and counts the replies before letting its
 * caller go on.
 */
#include "app/online/services/stage_play_service.h"

#include "app/core/manager.h"
#include "app/core/storage/pref_store.h"
#include "app/game/puzzle_play_record.h"
#include "app/game/stage_play_control.h"
#include "app/online/network_control.h"
#include "protocol/messages/message.h"

namespace PZ {
namespace {

// The first sending and the repeat in SendUnanswered both build their request here, so the two
// carry the same play, roulette, pocket and advertisement flag.
Plovik::ClaimMainPlayRouletteRewardReq ClaimOf(const PZUnansweredClaimPref& claim) {
  Plovik::ClaimMainPlayRouletteRewardReq request;
  request.set_puzzle_play_record_id(claim.playRecordId);
  request.set_roulette_id(claim.rouletteId);
  request.set_roulette_pocket_idx(claim.pocketIndex);
  request.set_with_ads(claim.withAds);
  return request;
}

Plovik::GetMainPlayPuzzleHintReq HintOf(const PZUnansweredAdHintPref& hint) {
  Plovik::GetMainPlayPuzzleHintReq request;
  request.set_puzzle_play_record_id(hint.playRecordId);
  // Fixed, because a hint is stored just when an advertisement paid for it.
  request.set_with_ads(true);
  request.set_num_received_hints(hint.numReceivedHints);
  return request;
}

// Unless a later one has taken its place.
void ForgetClaim(std::int64_t playRecordId) {
  // The store holds one claim at a time. If the reply for play 7 arrives when a claim for play 8
  // is stored, the IDs differ and the claim for play 8 stays.
  if (PZPrefStore::GetObject<PZUnansweredClaimPref>().playRecordId == playRecordId) {
    PZPrefStore::DeleteObject<PZUnansweredClaimPref>();
  }
}

void ForgetHint(const Plovik::GetMainPlayPuzzleHintReq& request) {
  const auto stored = PZPrefStore::GetObject<PZUnansweredAdHintPref>();
  // The play alone does not identify a hint, as one play can have several. A reply to the request
  // made with 1 hint received must not remove the stored request made with 2.
  if (stored.playRecordId == request.puzzle_play_record_id() &&
      stored.numReceivedHints == request.num_received_hints()) {
    PZPrefStore::DeleteObject<PZUnansweredAdHintPref>();
  }
}

}  // namespace

void PZStagePlayService::StartMainPlay(ReplyCallback<Plovik::StartMainPlayRep> callback) {
  // The reply is taken by value so that its result can be changed. OpenMainPlay is tried just for
  // a successful reply; a refusal keeps its own result code.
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
  // The record is converted here, so what it holds at this moment is what gets reported.
  Plovik::EndMainPlayReq request;
  *request.mutable_play_info() = playRecord.ToPuzzlePlayInfoDto();
  PZManager::network().Request(service_, &Client::EndMainPlayAsync, request, std::move(callback),
                               /*shouldWait=*/true);
}

void PZStagePlayService::ClaimMainPlayRouletteReward(std::shared_ptr<PZPuzzlePlayRecord> playRecord,
                                                     int roulettePocketIndex, bool isJackpot,
                                                     bool withAds, ClaimCallback callback) {
  // The callback does not run in this case either, so a caller must not wait for it.
  if (!playRecord) return;
  // The values are copied out of the record before the pointer is moved into the handler below.
  const PZUnansweredClaimPref claim{.playRecordId = playRecord->id,
                                    .rouletteId = playRecord->rouletteId,
                                    .pocketIndex = roulettePocketIndex,
                                    .withAds = withAds};
  const Plovik::ClaimMainPlayRouletteRewardReq request = ClaimOf(claim);
  Log::Info("ClaimMainPlayRouletteRewardReq\n{}", Plovik::ToString(request));
  PZPrefStore::SetObject(claim);

  auto onReply = [playRecord = std::move(playRecord), isJackpot,
                  callback = std::move(callback)](const auto& reply) {
    Log::Debug("ClaimMainPlayRouletteRewardRep\n{}", Plovik::ToString(reply));
    // The claim is forgotten after the callback has run. Should the game end while the callback is
    // at work, the claim is still stored and goes out again at the next SendUnanswered.
    if (callback) callback(reply, playRecord, isJackpot);
    ForgetClaim(playRecord->id);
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
  // Tells how many hints the record already has: 0 without a hint context, 2 when the context
  // holds two and the third is wanted.
  request.set_num_received_hints(playRecord->hintContext ? playRecord->hintContext->numHints() : 0);
  // Paid for already; a hint for coins that is lost in between has cost nothing.
  if (withAd) {
    PZPrefStore::SetObject(PZUnansweredAdHintPref{
        .playRecordId = playRecord->id, .numReceivedHints = request.num_received_hints()});
  }
  // The handler keeps the request because the record's count may have moved on by the time
  // ForgetHint runs. Asked with 2 hints, the record can hold 3 after ApplyHint, while the stored
  // entry still says 2.
  auto onReply = [playRecord = std::move(playRecord), request,
                  callback = std::move(callback)](const Plovik::GetMainPlayPuzzleHintRep& reply) {
    if (reply.result() == Plovik::RESULT_TYPES_SUCCEEDED) {
      PZManager::stagePlay().ApplyHint(*playRecord, reply);
    }
    if (callback) callback(reply);
    // A refusal also removes the stored hint. Without a reply this handler does not run, and the
    // hint stays stored for SendUnanswered.
    if (request.with_ads()) ForgetHint(request);
  };
  PZManager::network().Request(service_, &Client::GetMainPlayPuzzleHintAsync, request,
                               std::move(onReply), /*shouldWait=*/false, std::move(onFailure));
}

// The replies need not be applied: entering the game brings the holdings, and the start of the
// next play the hints.
void PZStagePlayService::SendUnanswered(std::function<void()> then) {
  const auto claim = PZPrefStore::GetObject<PZUnansweredClaimPref>();
  const auto hint = PZPrefStore::GetObject<PZUnansweredAdHintPref>();
  // A play record ID of 0 stands for nothing stored. With both a claim and a hint the count starts
  // at 2, the first reply brings it to 1, and the second to 0, which runs `then`. It is complete
  // before the first request goes out, so an early reply cannot end the wait too soon.
  const auto left =
      std::make_shared<int>((claim.playRecordId != 0 ? 1 : 0) + (hint.playRecordId != 0 ? 1 : 0));
  // With nothing to send, `then` runs at once, before this method returns.
  if (*left == 0) {
    if (then) then();
    return;
  }
  // This function is copied into both handlers; the shared pointer makes the copies count down the
  // same number.
  const auto answered = [left, then = std::move(then)] {
    if (--*left == 0 && then) then();
  };
  if (claim.playRecordId != 0) {
    const Plovik::ClaimMainPlayRouletteRewardReq request = ClaimOf(claim);
    Log::Info("ClaimMainPlayRouletteRewardReq, unanswered when the game last ended\n{}",
              Plovik::ToString(request));
    const auto onReply = [answered, id = claim.playRecordId](const auto& reply) {
      Log::Debug("ClaimMainPlayRouletteRewardRep\n{}", Plovik::ToString(reply));
      // Forgotten before `answered`, since that may run `then`, and whatever follows should no
      // longer find this claim stored.
      ForgetClaim(id);
      answered();
    };
    PZManager::network().Request(service_, &Client::ClaimMainPlayRouletteRewardAsync, request,
                                 onReply, /*shouldWait=*/true);
  }
  if (hint.playRecordId != 0) {
    const Plovik::GetMainPlayPuzzleHintReq request = HintOf(hint);
    Log::Info("GetMainPlayPuzzleHintReq, unanswered when the game last ended\n{}",
              Plovik::ToString(request));
    const auto onReply = [answered, request](const Plovik::GetMainPlayPuzzleHintRep& /*reply*/) {
      ForgetHint(request);
      answered();
    };
    // Sent as a waiting call, unlike the first sending in GetMainPlayPuzzleHint. No failure
    // callback is given, so the count goes down by a reply alone.
    PZManager::network().Request(service_, &Client::GetMainPlayPuzzleHintAsync, request, onReply,
                                 /*shouldWait=*/true);
  }
}

void PZStagePlayService::GetMainPlayReplay() {
  PZManager::network().Request(service_, &Client::GetMainPlayReplayAsync,
                               Plovik::GetMainPlayReplayReq(), {}, /*shouldWait=*/false);
}

}  // namespace PZ
