/*
 * Takes a play from its start through hints and its end to the roulette claim. Each request finds
 * its record by play and player, checks that the play has reached the right stage, makes the
 * change once and saves it. The stored end and claim are the proof that a step was done, so a
 * repeated request gets the stored reply. Coins are fixed at the end but paid by the claim, and a
 * new start first settles a claim left open.
 */
#include "backend/game/plays.h"

#include <optional>
#include <stdexcept>

#include "backend/data/tables.h"
#include "backend/game/dealer.h"
#include "backend/game/holdings.h"
#include "backend/game/play_record.h"
#include "backend/game/rewards.h"
#include "puzzle/plovik_world.h"

namespace Plovik::Backend {
namespace {

// Far more than a person makes without a reset, and few enough to replay in a moment.
constexpr std::size_t kMaxSteps = 10'000;
constexpr int kSkippedPocket = -1;

// The stars collected by steps that solve the level with their last move.
std::optional<int> StarsOfSolution(const std::string& level, const std::string& steps) {
  // Checked before the world is built, so that an overlong list costs no replay.
  if (steps.size() > kMaxSteps) return std::nullopt;
  PZ::Gameplays::Plovik::PZPlovikWorld world(level);
  try {
    for (char letter : steps) {
      // Asked before each move, so steps that go on after the end are refused: if a level ends
      // with its 8th move, a list of 9 gives nothing.
      if (world.IsGameEnded()) return std::nullopt;
      world.Step(letter);
    }
  } catch (const std::logic_error&) {
    return std::nullopt;  // A letter that is no move, or a move that the rules have no answer to.
  }
  // The steps ran out before the level ended.
  if (!world.IsGameEnded()) return std::nullopt;
  return world.GetCollectedSubTargetCount();
}

bool IsClear(PuzzlePlayResultTypes result) {
  return result == PUZZLE_PLAY_RESULT_TYPES_CLEAR ||
         result == PUZZLE_PLAY_RESULT_TYPES_CLEAR_AND_WIN;
}

// The steps decide, whatever the client says. A tie wins.
PuzzlePlayResultTypes Judge(const StartMainPlayRep& start, const std::string& steps) {
  // Against a rival with 12 steps, 12 or fewer win, while 13 still clear the level without a win.
  // Without a competition the result is a plain clear.
  const bool won =
      start.has_competition() && steps.size() <= start.competition().enemy_steps().size();
  return won ? PUZZLE_PLAY_RESULT_TYPES_CLEAR_AND_WIN : PUZZLE_PLAY_RESULT_TYPES_CLEAR;
}

// The reward's reply becomes the record's claim, and saving it is what stops a second payment. A
// null pocket stands for a skipped roulette.
void Claim(const Call& call, const Player& player, PlayRecord& play,
           const RoulettePocketTemplateDto* pocket) {
  play.claim = RewardRoulette(call, player, play.baseCoins, pocket);
  play.Save(call);
}

}  // namespace

void SettleUnclaimedPlay(const Call& call, const Player& player, std::int64_t firstPlayOfRun) {
  std::optional<PlayRecord> play = PlayRecord::LoadLatest(call, player.id);
  // Looking at the latest play is enough, since StartPlay settles it before it creates another.
  // The default bound lets any id through, whereas a real one spares a play whose result screen
  // may still be open.
  if (play && play->id < firstPlayOfRun && play->end && !play->claim) {
    Claim(call, player, *play, nullptr);
  }
}

StartMainPlayRep StartPlay(const Call& call, const Player& player) {
  SettleUnclaimedPlay(call, player);
  std::optional<PlayRecord> play = PlayRecord::LoadLatest(call, player.id);
  // A play that has not ended is handed out again, with the same puzzle and the hints already
  // bought, so restarting cannot be used to draw another puzzle.
  if (!play || play->end) play = PlayRecord::Create(call, player.id, DealPlay(call, player));

  StartMainPlayRep reply = play->start;
  reply.set_puzzle_play_record_id(play->id);
  reply.set_received_hints(play->Hints());
  return reply;
}

GetMainPlayPuzzleHintRep SellHint(const Call& call, const Player& player,
                                  const GetMainPlayPuzzleHintReq& request) {
  using Reply = GetMainPlayPuzzleHintRep;
  auto play = PlayRecord::Load(call, player.id, request.puzzle_play_record_id());
  if (!play) return Answer<Reply>(RESULT_TYPES_SESSION_NOT_FOUND);
  if (play->end) return Answer<Reply>(RESULT_TYPES_STAGE_ALREADY_COMPLETED);

  Holdings holdings(call, player.id);
  // A client that knows fewer hints than were sold has missed a reply, and owes nothing.
  if (request.num_received_hints() >= play->hintCount) {
    const auto& costs = call.tables.config().hint_cost_template_list();
    // The count of hints sold is also the index of the next price, so it must stay below both
    // limits. With 5 hints allowed but 3 prices listed, the fourth request is denied.
    if (play->hintCount >= std::min(play->start.num_max_hints(), costs.size())) {
      return Answer<Reply>(RESULT_TYPES_DENIED);
    }
    const HintCostTemplateDto& cost = costs[play->hintCount];
    // The first hint is sold at costs[0], the second at costs[1]. Nothing is counted until the
    // purchase has succeeded.
    if (!holdings.Buy(request.with_ads() ? cost.product_id_with_ads() : cost.product_id())) {
      return Answer<Reply>(RESULT_TYPES_NOT_ENOUGH_ITEMS);
    }
    ++play->hintCount;
    play->Save(call);
  }

  auto reply = Answer<Reply>();
  // The whole prefix is sent, not just the new move: after 2 sales it is the first two moves of
  // the solution. A client that missed a reply catches up this way.
  reply.set_hint_steps(play->Hints());
  reply.set_num_max_hint_steps(play->start.num_max_hints());
  *reply.mutable_items_changed() = holdings.Changed();
  return reply;
}

EndMainPlayRep EndPlay(const Call& call, Player& player, const PuzzlePlayInfoDto& report) {
  auto play = PlayRecord::Load(call, player.id, report.puzzle_play_record_id());
  if (!play) return Answer<EndMainPlayRep>(RESULT_TYPES_SESSION_NOT_FOUND);
  const PuzzleDto& puzzle = play->start.puzzle();
  // The report must name the puzzle that was dealt and claim a clear. Whether it was one is found
  // out by the replay below.
  if (report.puzzle_id() != puzzle.id() || !IsClear(report.result())) {
    return Answer<EndMainPlayRep>(RESULT_TYPES_INVALID_ROUND_PLAY_INFO);
  }
  // The replay uses the level kept in the play's own start reply, and it runs for a repeated
  // report too, before the stored reply is given.
  const std::optional<int> stars = StarsOfSolution(puzzle.map_data(), report.clear_steps());
  if (!stars) return Answer<EndMainPlayRep>(RESULT_TYPES_FAILED_TO_COMPLETE);

  if (!play->end) {
    const StageTemplateDto& stage = call.tables.Stage(play->start.main_play_stage_template_id());
    // The client's gained items go in together with the stars counted by the replay. The result
    // waits in the record until the claim.
    play->baseCoins = AllowedCoins(call.tables, stage, *stars, report.gained_items());
    play->end = RewardClear(call, player, stage, Judge(play->start, report.clear_steps()));
    play->Save(call);
  }
  return *play->end;
}

ClaimMainPlayRouletteRewardRep ClaimRoulette(const Call& call, const Player& player,
                                             const ClaimMainPlayRouletteRewardReq& request) {
  using Reply = ClaimMainPlayRouletteRewardRep;
  auto play = PlayRecord::Load(call, player.id, request.puzzle_play_record_id());
  if (!play) return Answer<Reply>(RESULT_TYPES_SESSION_NOT_FOUND);
  // The roulette must be the one that the end reply offered.
  if (!play->end || request.roulette_id() != play->end->roulette_id()) {
    return Answer<Reply>(RESULT_TYPES_INVALID_ROUND_PLAY_INFO);
  }

  if (!play->claim) {
    const auto& pockets = call.tables.Roulette(request.roulette_id()).pockets();
    const int index = request.roulette_pocket_idx();
    // With 8 pockets, -1 to 7 are accepted, where -1 is the skip. The check comes before the
    // pocket's address is taken.
    if (index < kSkippedPocket || index >= pockets.size()) {
      return Answer<Reply>(RESULT_TYPES_INVALID_ROUND_PLAY_INFO);
    }
    Claim(call, player, *play, index == kSkippedPocket ? nullptr : &pockets[index]);
  }
  // Once a claim is stored, a request with another pocket still gets the first result.
  return *play->claim;
}

}  // namespace Plovik::Backend
