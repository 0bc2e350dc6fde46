/*
 * Checks how replies about a main play become a record with its puzzle, hints, guide and rival,
 * and how hints are paid for. Most tests set the reply on the scripted server, send the request,
 * settle, and look at the record that RecordKeeper took from the scene's arguments. The last test
 * plays against the back end of OnlineGame instead, from the lobby to the end of the play.
 */
#include <gmock/gmock.h>

#include "app/core/scene_control.h"
#include "app/game/puzzle_play_record.h"
#include "app/game/skin_control.h"
#include "app/game/stage_play_control.h"
#include "app/online/network_control.h"
#include "app/online/services/stage_play_service.h"
#include "protocol/services/stage_play_service.h"
#include "tests/app/game/scripted_server_test.h"
#include "tests/support/online_game.h"

namespace PZ {
namespace {

using namespace std::chrono_literals;
using Plovik::GetMainPlayPuzzleHintRep;
using Plovik::StagePlayService;
using Plovik::StartMainPlayRep;
using testing::ElementsAre;

// Ends with a space so that a test can append further fields of the reply directly.
const std::string kPlayable =
    R"(result: RESULT_TYPES_SUCCEEDED puzzle { id: 5 map_data: "!..\n..?" } )";

// Hands out whatever reply the test has put in its fields, without looking at the request. The
// fields are plain, so change them while no call is running.
struct Stages : StagePlayService::StagePlayServiceBase {
  StartMainPlayRep StartMainPlay(const Plovik::StartMainPlayReq&,
                                 Plovik::Rpc::ServerCallContext&) override {
    return start;
  }
  GetMainPlayPuzzleHintRep GetMainPlayPuzzleHint(const Plovik::GetMainPlayPuzzleHintReq&,
                                                 Plovik::Rpc::ServerCallContext&) override {
    if (!hint) throw Plovik::Rpc::RpcException(Plovik::Rpc::StatusCode::Internal, "broken");
    return *hint;
  }

  StartMainPlayRep start;
  std::optional<GetMainPlayPuzzleHintRep> hint;  // Nothing: the call fails.
};

// Stands in for the main play, and only keeps its record.
struct RecordKeeper : PZScene {
  // Replaces the factory of the main play scene, so it has to run before that scene is opened.
  static void Install(GameDriver& game) {
    game.options.config.sceneAttributes[EPZSceneType::MainPlay] = {
        []() -> PZScene* { return new RecordKeeper; }};
  }
  // Null on any other scene.
  static std::shared_ptr<PZPuzzlePlayRecord> Current() {
    const auto* const scene = dynamic_cast<RecordKeeper*>(PZManager::scene().current());
    return scene ? scene->record : nullptr;
  }

  void Initialize(std::shared_ptr<PZSceneOpenArgs> args) override {
    // Shares the record with the opener instead of copying it, so a test sees later changes to it.
    // Arguments of another type would make the cast throw.
    record = dynamic_cast<PZMainPlaySceneOpenArgs&>(*args).playRecord;
  }

  std::shared_ptr<PZPuzzlePlayRecord> record;
};

class StagePlay : public ScriptedServerTest<StagePlayService, Stages> {
 protected:
  // Google Test runs the constructor before SetUp, so the scene is replaced before the game is set
  // up.
  StagePlay() { RecordKeeper::Install(game); }

  // The record that the current scene holds after this reply, if any.
  std::shared_ptr<PZPuzzlePlayRecord> Start(const std::string& reply) {
    server.start = Text<StartMainPlayRep>(reply);
    PZManager::network().stagePlayService()->StartMainPlay(Keep());
    Settle();
    return RecordKeeper::Current();
  }

  struct Keeper {
    // Takes any reply with a result, so one type serves both starts and hints. It writes through a
    // pointer, so copies of it still fill the fixture's list.
    void operator()(const auto& reply) const { results->push_back(reply.result()); }
    std::vector<Plovik::ResultTypes>* results;
  };
  Keeper Keep() { return {&results}; }

  std::vector<Plovik::ResultTypes> results;
};

TEST_F(StagePlay, AStartWithoutAPuzzleIsRefused) {
  game.log.Allow("[MainPlay] Cannot start the play");
  EXPECT_FALSE(Start("result: RESULT_TYPES_DENIED puzzle { map_data: '!?' }"));
  EXPECT_FALSE(Start("result: RESULT_TYPES_SUCCEEDED"));
  // The first refusal passes on the server's own result even though a puzzle came with it. The
  // second turns a success without a puzzle into PUZZLE_NOT_FOUND.
  EXPECT_THAT(results,
              ElementsAre(Plovik::RESULT_TYPES_DENIED, Plovik::RESULT_TYPES_PUZZLE_NOT_FOUND));
}

TEST_F(StagePlay, AGuideKnowsItsPuzzleByTheProgress) {
  const struct {
    int guide;
    int progress;
    const char* hash;
  } cases[] = {{4, 1, "second"}, {4, 2, ""}, {4, -1, ""}, {5, 0, ""}};
  for (const auto& [guide, progress, hash] : cases) {
    const auto record = Start(fmt::format(
        "{} stage_type: MAIN_STAGE_TYPES_GUIDE puzzle_guide_id: {} puzzle_guide_progress: {}",
        kPlayable, guide, progress));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->guidePuzzleHash, hash) << guide << " at " << progress;
  }
  // The stage type decides: a guide id on a reply that is not for a guide leaves the hash unset.
  EXPECT_EQ(Start(kPlayable + "puzzle_guide_id: 4")->guidePuzzleHash, std::nullopt);
}

TEST_F(StagePlay, TheRecordHoldsWhateverRivalTheReplyNames) {
  const auto record = Start(kPlayable + R"(
    puzzle_play_record_id: 77 main_play_stage_template_id: 2 stage_type: MAIN_STAGE_TYPES_NORMAL
    received_hints: "R" num_max_hints: 2
    competition {
      enemy_player { id: 8 nickname: "Pebble" } enemy_play_time: 1.2346 enemy_steps: "DR"
      enemy_skin_items { skins { id: 1 template_id: 21 } }
    })");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->id, 77);
  EXPECT_EQ(record->stageTemplateId, 2);
  EXPECT_EQ(record->hintContext->hintSteps(), "R");
  // The time comes in seconds and is rounded to milliseconds, so 1.2346 becomes 1235 and not 1234.
  // The rival's skin stays in this context and must not join the player's own, as checked below.
  EXPECT_THAT(*record->competitionContext,
              testing::FieldsAre(testing::FieldsAre(8, "Pebble"), 1235ms, "DR",
                                 ElementsAre(testing::Property(&PZSkin::name, "Fox"))));
  EXPECT_TRUE(PZManager::skin().GetPlayerSkins().empty());

  // The presence of the competition message makes the context, even when the message has no
  // content. The stage type alone does not.
  EXPECT_EQ(Start(kPlayable + "competition {}")->competitionContext->player.nickname, "unknown");
  EXPECT_FALSE(Start(kPlayable + "stage_type: MAIN_STAGE_TYPES_COMPETITION")->competitionContext);
  EXPECT_TRUE(game.log.Contains(
      "[MainPlay] OnStartMainPlay. Result: Succeeded, StageType: Competition, Competition: "));
}

TEST_F(StagePlay, OnlyAHintThatSucceedsIsPaidForEvenWhenItsSceneHasGone) {
  Hold(1, 100);
  const PZPlayerCurrency& coins = *PZManager::currency().GetPlayerCurrency(kCoin);
  const auto record = Start(kPlayable);
  ASSERT_TRUE(record);
  // The start has already left its own result here, which would mix with those of the hints.
  results.clear();
  int failures = 0;
  const auto ask = [&] {
    // WhileAlive ties the result callback to the current scene, while the record is passed on its
    // own. Payment and hints can thus be applied after the scene has gone.
    PZManager::network().stagePlayService()->GetMainPlayPuzzleHint(
        record, false, WhileAlive(PZManager::scene().current(), Keep()), [&] { ++failures; });
  };

  game.log.Allow("broken");
  ask();
  Settle();
  EXPECT_EQ(failures, 1);

  // The refused reply carries steps, coins and a skin on purpose: none of them may be applied, so
  // the coins stay at 100 and there are no hints.
  server.hint = Text<GetMainPlayPuzzleHintRep>(R"(
    result: RESULT_TYPES_NOT_ENOUGH_ITEMS hint_steps: "RD" num_max_hint_steps: 2
    items_changed {
      currencies { template_id: 1 current_value: 70 }
      skins { id: 1 template_id: 21 skin_part_template_id: 2 }
    })");
  ask();
  Settle();
  EXPECT_EQ(coins.amount(), 100);
  EXPECT_EQ(record->hintContext->numHints(), 0);

  server.hint->set_result(Plovik::RESULT_TYPES_SUCCEEDED);
  ask();
  // Leaves the scene while the reply is on its way. Its callback is then skipped, so results keeps
  // one entry, but the coins become 70, since current_value replaces the amount rather than adding
  // to it.
  game.engine().OpenScene("Startup");
  Settle();
  EXPECT_EQ(coins.amount(), 70);
  EXPECT_EQ(PZManager::skin().GetPlayerSkins().size(), 1U);
  // On this board R ends at 2, 0 and D at 2, 1, so both steps give a cell.
  EXPECT_EQ(record->hintContext->hintPositions().size(), 2U);
  EXPECT_THAT(results, ElementsAre(Plovik::RESULT_TYPES_NOT_ENOUGH_ITEMS));
}

TEST(StagePlayOnline, TheBackEndChargesTheShownPriceAndAcceptsTheHintedSolution) {
  OnlineGame game;
  RecordKeeper::Install(game);
  game.EnterLobby();
  PZManager::network().stagePlayService()->StartMainPlay();
  game.StepUntilScene(EPZSceneType::MainPlay);
  const auto record = RecordKeeper::Current();
  EXPECT_EQ(record->guidePuzzleHash, "Guide_Tutor_01");
  record->StartPlay();

  const PZPlayerCurrency& coins = *PZManager::currency().GetPlayerCurrency(kCoin);
  // Costs are negative, so the price is added. It is worked out once, before the loop, because the
  // later hints are asked for with an ad and must leave the coins as they are.
  const int expected = coins.amount() + record->hintContext->GetNextHintCostCoin().value().amount;
  for (int asked = 0; asked < record->hintContext->numMaxHints(); ++asked) {
    PZManager::network().stagePlayService()->GetMainPlayPuzzleHint(record, /*withAd=*/asked > 0);
    game.StepUntilAnswered();
    EXPECT_EQ(coins.amount(), expected);
  }
  const PZHintContext& hints = *record->hintContext;
  EXPECT_TRUE(hints.isMaxHint());
  // A step that could not be followed would end the positions early, so equal counts mean that the
  // whole hinted way can be played.
  EXPECT_EQ(std::ssize(hints.hintPositions()), hints.numHints());

  // Clears the play with exactly the hinted steps; the progress of 1 at the end shows that the
  // back end took them.
  record->ClearPlay(hints.hintSteps(), hints.numHints(), 0);
  PZManager::network().stagePlayService()->EndMainPlay(
      *record, [](const auto& reply) { PZManager::currency().SetToPlayer(reply.items_changed()); });
  game.StepUntilAnswered();
  EXPECT_EQ(PZManager::stagePlay().GetTreasureBoxProgressAmount(), 1);
}

}  // namespace
}  // namespace PZ
