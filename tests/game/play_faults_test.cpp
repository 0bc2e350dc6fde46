#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "app/core/ui_popup.h"
#include "app/game/puzzle_play_record.h"
#include "play/ui/views/lobby_view.h"
#include "play/ui/views/play_result_view.h"
#include "tests/game/holdings.h"
#include "tests/support/robot.h"

namespace PZ {
namespace {

using Fault = OnlineGame::Fault;
using Plovik::Rpc::StatusCode;

// The calls of one play, in the order in which it makes them.
enum class Call { kStart, kHint, kEnd, kClaim, kEquip, kNextStart };

std::string RequestOf(Call call) {
  switch (call) {
    case Call::kStart:
    case Call::kNextStart:
      return "StartMainPlay";
    case Call::kHint:
      return "GetMainPlayPuzzleHint";
    case Call::kEnd:
      return "EndMainPlay";
    case Call::kClaim:
      return "ClaimMainPlayRouletteReward";
    case Call::kEquip:
      return "EquipSkinItem";
  }
  return {};
}

// Whether the play opens the treasure box, whose roulette then gives its first pocket, or has the
// coins' roulette, which the player skips.
enum class Box { kStaysShut, kOpens };

struct Case {
  Call call;
  Fault fault;
  std::string name;
  // In place of the fault, the kinds of tokens that the back end forgets just before the call.
  std::string revokedTokens;
};

// A stall lasts until the game gives up on the call; the deadline is on the processor's clock, and
// passes while the driver steps.
constexpr double kDeadlineSeconds = 2;
// A refused call renews the tokens within its deadline, by one call or two, which a busy machine
// may take long over.
constexpr double kRenewingDeadlineSeconds = 30;

void PrintTo(const Case& spoiled, std::ostream* out) { *out << spoiled.name; }

// By the channel, within the call.
bool IsRetried(const Fault& fault) {
  return fault.kind != Fault::Kind::kStall && fault.status == StatusCode::Unavailable;
}

struct Outcome {
  Holdings holdings;
  int baseCoins = 0;  // Which the game draws, and the back end grants at the claim.
  std::set<int> wornBefore;
};

// One play from the lobby of a player past the first guide, who buys a hint, solves the puzzle,
// sees to the result and goes on to the next puzzle. The fault spoils one call of it, once.
class PlayFaults : public testing::TestWithParam<std::tuple<Box, Case>> {
 protected:
  static Outcome Play(Box box, const Case* spoiled) {
    Robot game;
    game.drawInterval = 10;
    nlohmann::json tuning = nlohmann::json::parse(game.options.config.configTable);
    tuning["network"]["deadlineSeconds"] =
        spoiled && !spoiled->revokedTokens.empty() ? kRenewingDeadlineSeconds : kDeadlineSeconds;
    game.options.config.configTable = tuning.dump();
    if (spoiled) game.log.Allow(RequestOf(spoiled->call) + "Rep");
    game.log.Allow("result: Unauthorized");  // A refresh of tokens that were forgotten.

    game.EnterLobby();
    game.EditDatabase(
        fmt::format("UPDATE players SET guide_id = 0;"
                    "INSERT OR REPLACE INTO currencies SELECT id, 1, 200 FROM players;"
                    "INSERT OR REPLACE INTO currencies SELECT id, 3, {} FROM players;",
                    box == Box::kOpens ? 4 : 0));
    game.EnterLobby();
    const std::set<int> wornBefore = Holdings::OfGame().wornSkins;

    if (spoiled && spoiled->call == Call::kStart) Spoil(game, *spoiled);
    game.Press(FindObject<PZUILobbyScene>()->playButton);
    game.PlayUntilPuzzle();
    EXPECT_EQ(record().mainStageType, Plovik::MAIN_STAGE_TYPES_NORMAL);
    // Each of the later calls is the next of its name; tokens are revoked for the next of any name.
    if (spoiled && spoiled->call != Call::kStart && spoiled->revokedTokens.empty()) {
      Spoil(game, *spoiled);
    }

    TakeHint(game);
    ExpectTrueHoldings(game);

    if (spoiled && spoiled->call == Call::kEnd && !spoiled->revokedTokens.empty()) {
      Spoil(game, *spoiled);
    }
    game.Solve();
    game.StepUntil([] { return !record().isPlaying; }, "the clear");
    const int baseCoins = record().baseCoin->amount;
    game.StepUntilScene(EPZSceneType::PlayResult);
    game.PlayUntilPuzzle();

    if (spoiled) {
      // The play starts twice: this one and the next. A skin that could not be put on is left to
      // the player, unless the channel tries again by itself.
      const int clean = RequestOf(spoiled->call) == "StartMainPlay" ? 2 : 1;
      const bool isSentAgain = spoiled->call != Call::kEquip || IsRetried(spoiled->fault);
      EXPECT_EQ(game.RequestCount(RequestOf(spoiled->call)), clean + (isSentAgain ? 1 : 0));
    }
    return {ExpectTrueHoldings(game), baseCoins, wornBefore};
  }

  static const PZPuzzlePlayRecord& record() { return *Robot::scene().playRecord(); }

  static void Spoil(Robot& game, const Case& spoiled) {
    if (spoiled.revokedTokens.empty()) {
      game.FailNext(RequestOf(spoiled.call), 1, spoiled.fault);
    } else {
      game.EditDatabase(
          fmt::format("DELETE FROM tokens WHERE kind IN ({})", spoiled.revokedTokens));
    }
  }

  // A hint that fails opens the error popup, and the player asks again.
  static void TakeHint(Robot& game) {
    const auto hasHint = [] {
      return record().hintContext && record().hintContext->numHints() > 0;
    };
    while (!hasHint()) {
      ASSERT_FALSE(Robot::ui().nextHintCostWithAd->isVisible());
      game.Press(Robot::ui().nextHintButton);
      game.StepUntil([&] { return hasHint() || GameDriver::FindPopup(EPZPopupType::Simple); },
                     "a hint");
      if (PZUIPopup* const error = GameDriver::FindPopup(EPZPopupType::Simple)) {
        game.Press(error->closeButtons.front());
        game.StepUntil([] { return !GameDriver::FindPopup(EPZPopupType::Simple); }, "no popup");
      }
    }
    game.StepUntil(Robot::WaitsForMove, "the board");
  }

  // What the play grants without a fault, with the coins that the game drew. Played once in each
  // process, and so once for each case under ctest.
  static Holdings Clean(Box box, int baseCoins) {
    static std::map<Box, Outcome> clean;
    if (!clean.contains(box)) {
      clean[box] = Play(box, nullptr);
      // The box takes five clears, and its roulette gives a skin.
      const Holdings& after = clean[box].holdings;
      EXPECT_EQ(after.currencies.at("CLEAR_DATA"), box == Box::kOpens ? 0 : 1);
      EXPECT_EQ(after.skins.size(), box == Box::kOpens ? 4 : 3);
    }
    Holdings holdings = clean[box].holdings;
    holdings.currencies.at(std::string(kCoin)) += baseCoins - clean[box].baseCoins;
    return holdings;
  }
};

TEST_P(PlayFaults, EndsAndGrantsTheRewardsOnce) {
  const auto& [box, spoiled] = GetParam();
  const Outcome outcome = Play(box, &spoiled);
  Holdings expected = Clean(box, outcome.baseCoins);
  // A failed change of skins opens the error popup and leaves the part as it was, unless the
  // back end has made it.
  if (spoiled.call == Call::kEquip && spoiled.fault.kind != Fault::Kind::kDropReply) {
    expected.wornSkins = outcome.wornBefore;
  }
  EXPECT_EQ(outcome.holdings, expected);
}

std::string NameOf(const testing::TestParamInfo<std::tuple<Box, Case>>& info) {
  const auto& [box, spoiled] = info.param;
  return std::string(box == Box::kOpens ? "BoxOpens" : "BoxStaysShut") + "_" + spoiled.name;
}

// Each call fails, stalls, loses its reply, and loses its connection after the work. Only the last
// is retried by the channel; the others leave it to the game, or to the player.
std::vector<Case> Spoiling(const std::vector<Call>& calls) {
  const std::pair<Fault, const char*> faults[] = {
      {{Fault::Kind::kFail, StatusCode::Internal}, "Fails"},
      {{Fault::Kind::kStall}, "Stalls"},
      {{Fault::Kind::kDropReply, StatusCode::Internal}, "LosesItsReply"},
      {{Fault::Kind::kDropReply, StatusCode::Unavailable}, "LosesItsConnection"},
  };
  std::vector<Case> cases;
  for (const Call call : calls) {
    for (const auto& [fault, what] : faults) {
      std::string name = call == Call::kNextStart ? "NextStart" : RequestOf(call);
      cases.push_back({call, fault, name + what});
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(, PlayFaults,
                         testing::Combine(testing::Values(Box::kStaysShut, Box::kOpens),
                                          testing::ValuesIn(Spoiling({Call::kStart, Call::kHint,
                                                                      Call::kEnd, Call::kClaim,
                                                                      Call::kNextStart}))),
                         NameOf);
// The back end refuses the tokens before their time, and the game gets new ones: by a refresh, or
// else by signing in anew.
INSTANTIATE_TEST_SUITE_P(
    RefusedTokens, PlayFaults,
    testing::Combine(
        testing::Values(Box::kStaysShut),
        testing::Values(
            Case{Call::kStart, {}, "StartMainPlayRefusesTheAccessToken", "'access'"},
            Case{Call::kEnd, {}, "EndMainPlayRefusesTheAccessToken", "'access'"},
            Case{Call::kEnd, {}, "EndMainPlayRefusesBothTokens", "'access', 'refresh'"})),
    NameOf);

// The skin that the box gives is worn.
INSTANTIATE_TEST_SUITE_P(Skin, PlayFaults,
                         testing::Combine(testing::Values(Box::kOpens),
                                          testing::ValuesIn(Spoiling({Call::kEquip}))),
                         NameOf);

}  // namespace
}  // namespace PZ
