/*
 * Takes plays through their whole course against a running backend: a start, perhaps some hints,
 * an end with a report, and a claim on the roulette that the end's reply names. False, repeated,
 * late and racing calls are mixed in, and the player's items are compared before and after. Start
 * hands out the same play until it is ended, which lets a test ask for it again to see what the
 * backend holds. Time is the fixture's `now`, moved by Wait, so no test sleeps.
 */
#include <future>
#include <limits>

#include "puzzle/plovik_world.h"
#include "tests/backend/test_client.h"

namespace Plovik::Backend {
namespace {

using namespace std::chrono_literals;

class Play : public BackendTest {
 protected:
  // Every test here begins with a player who has joined.
  Play() { client.Join("player"); }

  // Asking for the type does not use up a play, since Start repeats the one that is open. After 15
  // clears the next play is returned whatever its type.
  StartMainPlayRep PlayUntil(MainStageTypes type) {
    for (int count = 0; count < 15 && client.Start().stage_type() != type; ++count) client.Play();
    return client.Start();
  }
};

// The solution with a move and its opposite put in until it has more than `length` moves.
std::string Detour(const Puzzle& puzzle, std::size_t length) {
  // Tries each place before a move with each pair of opposites. With the solution "RRU" and a
  // length of 4, the first try is "LRRRU": 3 moves become 5, and the loop stops.
  for (std::size_t at = 0; at < puzzle.steps.size(); ++at) {
    for (const char* loop : {"LR", "RL", "UD", "DU"}) {
      std::string steps = puzzle.steps;
      while (steps.size() <= length) steps.insert(at, loop);
      // The game's own world judges the try. It must end solved and have recorded the same
      // letters, so a step it does not take as written rules the detour out.
      PZ::Gameplays::Plovik::PZPlovikWorld world(puzzle.level);
      for (char letter : steps) world.Step(letter);
      if (world.IsGameEnded() && world.GetSteps() == steps) return steps;
    }
  }
  // No detour fits. The backend refuses empty steps, so the caller's expectation then fails.
  return "";
}

TEST_F(Play, AFalseReportIsRefusedAndChangesNothing) {
  TestClient stranger(*backend);
  stranger.Join("stranger");
  const std::int64_t strangersPlay = stranger.Start().puzzle_play_record_id();
  const StartMainPlayRep play = client.Start();
  const std::string solution = PuzzleOf(play).steps;
  const EnterGameRep before = client.Enter();

  // No moves, the last move missing, a move after the end, a letter that is no move, and a million
  // moves.
  for (const std::string& steps : {std::string(), solution.substr(0, solution.size() - 1),
                                   solution + "U", "X" + solution, std::string(1'000'000, 'L')}) {
    EndMainPlayReq request = ReportOf(play);
    request.mutable_play_info()->set_clear_steps(steps);
    EXPECT_EQ(client.plays.EndMainPlay(request).result(), RESULT_TYPES_FAILED_TO_COMPLETE)
        << steps.substr(0, 20);
  }

  // Each case falsifies one field of a report that is otherwise true, so the result can be laid to
  // that field.
  const struct {
    const char* name;
    std::function<void(PuzzlePlayInfoDto&)> falsify;
    ResultTypes result;
  } cases[] = {
      {"another account's play",
       [&](auto& report) { report.set_puzzle_play_record_id(strangersPlay); },
       RESULT_TYPES_SESSION_NOT_FOUND},
      {"another puzzle", [](auto& report) { report.set_puzzle_id(2); },
       RESULT_TYPES_INVALID_ROUND_PLAY_INFO},
      {"no clear", [](auto& report) { report.set_result(PUZZLE_PLAY_RESULT_TYPES_EXIT); },
       RESULT_TYPES_INVALID_ROUND_PLAY_INFO},
  };
  for (const auto& [name, falsify, result] : cases) {
    EndMainPlayReq request = ReportOf(play);
    falsify(*request.mutable_play_info());
    EXPECT_EQ(client.plays.EndMainPlay(request).result(), result) << name;
  }
  EXPECT_EQ(stranger.Hint(play, 0).result(), RESULT_TYPES_SESSION_NOT_FOUND);
  // A claim before the play has ended has nothing to pay out.
  EXPECT_EQ(client.Claim(play, 1, kSkip).result(), RESULT_TYPES_INVALID_ROUND_PLAY_INFO);

  // The player's state and the open play are as before, and the true report is still accepted: the
  // refusals used nothing up.
  EXPECT_EQ(client.Enter(), before);
  EXPECT_EQ(client.Start(), play);
  EXPECT_EQ(client.End(play).result(), RESULT_TYPES_SUCCEEDED);
}

TEST_F(Play, TheClaimPaysTheReportedCoinsWithinTheStagesLimit) {
  // Two tutorials of 10 coins, a stage of up to 14, then a guide with 3 stars of 3 coins each.
  const struct {
    // The coins in the report, the roulette pocket chosen, and the coins that must arrive.
    int reported, pocket, paid;
  } cases[] = {{7, 0, 11},
               {std::numeric_limits<int>::max(), 2, 40},
               {-500, kSkip, 0},
               {1000, kSkip, 10 + 3 * 3}};
  // The first tutorial turns 7 reported coins into 11 with pocket 0. The second cuts the huge
  // report to 10, and pocket 2 makes 40 of them. A negative report counts as 0. The last is cut to
  // 10 and gains 9 for its stars.
  for (const auto& [reported, pocket, paid] : cases) {
    const int before = client.Amount(kCoin);
    const StartMainPlayRep play = client.Start();
    const int roulette = client.plays.EndMainPlay(ReportOf(play, reported)).roulette_id();

    // A roulette that was not offered, then a pocket past the end and one below the start. They
    // must leave the claim open for the right one below.
    for (const auto& [wrongRoulette, wrongPocket] : {std::pair(2, 0), {1, 5}, {1, -2}}) {
      EXPECT_EQ(client.Claim(play, wrongRoulette, wrongPocket).result(),
                RESULT_TYPES_INVALID_ROUND_PLAY_INFO);
    }
    EXPECT_EQ(AmountOf(client.Claim(play, roulette, pocket).items_changed(), kCoin), before + paid)
        << reported;
  }
}

// The game, and the back end inside it, were closed on the result screen and started again. While
// the back end runs, the result screen may still be up.
TEST_F(Play, CoinsLeftUnclaimedByAGameThatHasGoneArePaidOnceOnEnteringAgain) {
  const int before = client.Amount(kCoin);
  const StartMainPlayRep play = client.Start();
  const int roulette = client.End(play).roulette_id();
  EXPECT_EQ(client.Amount(kCoin), before);

  // emplace destroys the old backend before it constructs the new one, so the directory is free.
  // No port is given, so a new client is made from the new backend.
  backend.emplace(LocalBackend::Options{
      .dataDir = dataDir, .clock = [this] { return std::chrono::system_clock::from_time_t(now); }});
  TestClient again(*backend);
  ASSERT_EQ(again.SignIn("player"), RESULT_TYPES_SUCCEEDED);
  EXPECT_EQ(AmountOf(again.Enter().items(), kCoin), before + 10);
  // Pocket 2 would have multiplied the coins, but they were paid on entering; the late claim
  // answers with the same balance.
  EXPECT_EQ(AmountOf(again.Claim(play, roulette, 2).items_changed(), kCoin), before + 10);
  again.Start();
  EXPECT_EQ(again.Amount(kCoin), before + 10);
}

TEST_F(Play, CoinsLeftUnclaimedArePaidOnceAtTheNextStart) {
  const int before = client.Amount(kCoin);
  const StartMainPlayRep play = client.Start();
  const int roulette = client.End(play).roulette_id();

  // The first start pays the 10 coins, the second finds them paid.
  client.Start();
  client.Start();
  EXPECT_EQ(client.Amount(kCoin), before + 10);
  client.Claim(play, roulette, 2);
  EXPECT_EQ(client.Amount(kCoin), before + 10);
}

TEST_F(Play, RepeatedCallsAnswerAsTheFirstAndGrantOnce) {
  for (int count = 0; count < 4; ++count) client.Play();
  const StartMainPlayRep play = client.Start();  // The fifth clear opens a treasure box.

  // Five calls end the same play at about the same time, and whichever comes first decides the
  // reply for all.
  std::vector<std::future<EndMainPlayRep>> racing;
  for (int count = 0; count < 4; ++count) {
    racing.push_back(std::async(std::launch::async, [&] { return client.End(play); }));
  }
  const EndMainPlayRep end = client.End(play);
  for (auto& reply : racing) EXPECT_EQ(reply.get(), end);
  ASSERT_TRUE(end.has_treasure_box_open_receipt());
  // The box took the clears it was opened with; a second grant would leave a rest here.
  EXPECT_EQ(client.Amount(kClearData), 0);

  const auto claim = client.Claim(play, end.roulette_id(), 0);
  ASSERT_EQ(claim.items_changed().skins_size(), 1);
  const EnterGameRep after = client.Enter();
  // Another pocket changes nothing: the first claim fixed the choice and its reward.
  EXPECT_EQ(client.Claim(play, end.roulette_id(), 2), claim);
  EXPECT_EQ(client.End(play), end);
  EXPECT_EQ(client.Enter(), after);
}

TEST_F(Play, HintsComeOneLetterAtATimeAndStayWithThePlay) {
  const StartMainPlayRep play = PlayUntil(MAIN_STAGE_TYPES_BOSS);
  const std::string solution = PuzzleOf(play).steps;
  ASSERT_EQ(play.num_max_hints(), std::ssize(solution));
  const int coins = client.Amount(kCoin);

  // The second argument is the number of hints already held. Asking again with 0 repeats the first
  // letter and is not charged, as when a reply was lost.
  const auto first = client.Hint(play, 0);
  EXPECT_EQ(first.hint_steps(), solution.substr(0, 1));
  EXPECT_EQ(AmountOf(first.items_changed(), kCoin), coins - 30);
  EXPECT_EQ(client.Hint(play, 0), first);
  EXPECT_EQ(client.Start().received_hints(), first.hint_steps());

  // With `held` letters known, the reply has one more: 1 gives the first two. An ad pays for
  // these, so the coins stay as they are.
  for (int held = 1; held < play.num_max_hints(); ++held) {
    EXPECT_EQ(client.Hint(play, held, /*withAds=*/true).hint_steps(), solution.substr(0, held + 1));
  }
  EXPECT_EQ(client.Hint(play, play.num_max_hints()).result(), RESULT_TYPES_DENIED);
  EXPECT_EQ(client.Amount(kCoin), coins - 30);

  // Hints belong to the play: an ended one sells no more, and the next begins without any.
  client.End(play);
  EXPECT_EQ(client.Hint(play, 0).result(), RESULT_TYPES_STAGE_ALREADY_COMPLETED);
  EXPECT_EQ(client.Start().received_hints(), "");
}

TEST_F(Play, AHintIsNotSoldOnCredit) {
  const StartMainPlayRep first = client.Start();
  client.Hint(first, 0);
  client.Hint(first, 1);
  client.plays.EndMainPlay(ReportOf(first, 4));
  const StartMainPlayRep second = client.Start();
  // 100 coins, less 30 and 45 for two hints, plus the 4 reported, which this start paid out. The
  // first hint of the new play costs 30, one more than is left.
  ASSERT_EQ(client.Amount(kCoin), 29);

  EXPECT_EQ(client.Hint(second, 0).result(), RESULT_TYPES_NOT_ENOUGH_ITEMS);
  EXPECT_EQ(client.Start().received_hints(), "");
  EXPECT_EQ(client.Amount(kCoin), 29);
}

TEST_F(Play, TheStepsDecideACompetitionAndATieWins) {
  for (const bool ties : {false, true}) {
    const StartMainPlayRep play = PlayUntil(MAIN_STAGE_TYPES_COMPETITION);
    const std::string& rivals = play.competition().enemy_steps();
    EndMainPlayReq request = ReportOf(play);
    PuzzlePlayInfoDto& report = *request.mutable_play_info();
    // A tie repeats the rival's steps; otherwise the detour has more moves than the rival.
    report.set_clear_steps(ties ? rivals : Detour(PuzzleOf(play), rivals.size()));
    // The report claims the opposite of what its steps show, so a backend that believed it would
    // give the wrong reward.
    report.set_result(ties ? PUZZLE_PLAY_RESULT_TYPES_CLEAR
                           : PUZZLE_PLAY_RESULT_TYPES_CLEAR_AND_WIN);
    EXPECT_EQ(client.plays.EndMainPlay(request).play_reward_receipt().product_id(),
              ties ? "WIN_REWARD" : "CLEAR_REWARD");
  }
}

TEST_F(Play, TheDailyRewardComesOnceADay) {
  // Below level 3 a play brings no daily reward, so none has been used up when the pauses begin.
  while (client.Enter().player().level() < 3) {
    ASSERT_FALSE(client.Play().has_daily_play_reward_receipt());
  }
  // It is noon.
  const std::pair<std::chrono::seconds, bool> plays[] = {
      {0s, true}, {12h - 1s, false}, {1s, true}, {0s, false}, {100h, true}, {0s, false}};
  // The pauses add up: noon, 23:59:59, midnight, midnight again, then 100 hours on. The reward
  // follows the date and not 24 hours, and the days skipped bring one reward, not several.
  for (const auto& [pause, isRewarded] : plays) {
    Wait(pause);
    client.SignIn("player");
    EXPECT_EQ(client.Play().has_daily_play_reward_receipt(), isRewarded) << pause.count();
  }
}

TEST_F(Play, IncomePaysWholePeriodsUpToTheMaximum) {
  const std::time_t joined = now;
  Wait(25min);
  // Income is 2 coins for 10 minutes. In 25 minutes two periods are full, so 100 becomes 104, and
  // the payment date moves to minute 20, which keeps the other 5 minutes for the next.
  const PlayerItemCollectionDto items = client.Enter().items();
  EXPECT_EQ(AmountOf(items, kCoin), 104);
  EXPECT_EQ(items.incomes(0).payment_date().seconds(), joined + 20 * 60);

  Wait(-20min);  // A clock that is set back takes nothing away.
  EXPECT_EQ(client.Amount(kCoin), 104);
  // Minute 30 since joining: one more period is full, for 2 coins. The time lived through twice is
  // not paid twice.
  Wait(25min);
  EXPECT_EQ(client.Amount(kCoin), 106);

  Wait(std::chrono::years(50));
  client.SignIn("player");
  EXPECT_EQ(client.Amount(kCoin), 99'999);
  EXPECT_EQ(client.Amount(kNicknameToken), 1);
}

}  // namespace
}  // namespace Plovik::Backend
