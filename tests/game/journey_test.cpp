/*
 * Plays one unbroken session, from the terms to the account that follows a deleted one, and checks
 * on the way that game, screen and back end agree. Each helper starts on the screen where the step
 * before it ended: ReachRoulette solves the current puzzle and stops at the results, and PlayOn
 * goes on from there to the next puzzle. The order of the calls in the test therefore matters.
 * ReachRoulette also gathers stage and popup names in a set, which the test checks after the boss.
 */
#include <gmock/gmock.h>

#include "app/core/content/sound_control.h"
#include "app/core/manager.h"
#include "app/game/stage_play_control.h"
#include "platform/device/ads/house_card.h"
#include "play/scenes/sandbox_scene.h"
#include "play/ui/popups/account_delete_popup.h"
#include "play/ui/popups/nickname_change_popup.h"
#include "play/ui/popups/option_popup.h"
#include "play/ui/popups/replay_popup.h"
#include "play/ui/popups/reward_popups.h"
#include "play/ui/views/lobby_view.h"
#include "play/ui/views/play_result_view.h"
#include "play/ui/views/sandbox_view.h"
#include "play/ui/widgets/status_bar.h"
#include "tests/game/holdings.h"
#include "tests/support/robot.h"
#include "tools/levels/solver.h"

namespace PZ {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

// A new player's first sitting. The helpers come in the order in which the journey meets them.
class Journey : public testing::Test {
 protected:
  Journey() { game.drawInterval = 10; }

  static PZUILobbyScene& lobby() { return *FindObject<PZUILobbyScene>(); }
  static PZUIPlayResultScene& result() { return *FindObject<PZUIPlayResultScene>(); }
  static const PZPuzzlePlayRecord& record() { return *Robot::scene().playRecord(); }
  // More than a getter: each reading waits for open calls and checks all holdings and the widgets
  // in sight.
  int Coins() { return ExpectTrueHoldings(game).currencies.at(std::string(kCoin)); }

  template <typename Popup>
  Popup& Open(Button* button, EPZPopupType popupType) {
    game.Press(button);
    // The cast is to a reference, so a popup of another class throws here instead of passing on a
    // null pointer.
    return dynamic_cast<Popup&>(*game.StepUntilPopup(popupType));
  }
  void PressAndConfirm(Button* button) {
    game.Press(Open<PZUIConfirmPopup>(button, EPZPopupType::Confirm).confirmButton);
  }
  void WatchAdvertisement() {
    game.StepUntil(FindObject<HouseCard>, "an advertisement");
    game.Press(FindObject<HouseCard>()->closeButton);
  }

  void AgreeToTheTerms() {
    game.Start();
    game.PlayUntilPopup(EPZPopupType::TermsAgreement);
    game.GoToLobby();
    EXPECT_EQ(ExpectTrueHoldings(game).level, 1);
  }

  void FollowTheGuides() {
    game.PlayUntilPuzzle();
    game.Wait(0.5);
    EXPECT_TRUE(game.Shows("Swipe to slide to the flag"));
    EXPECT_FALSE(game.CanPress(Robot::ui().undoButton));
    PlayOn();

    game.Wait(0.5);
    EXPECT_TRUE(game.Shows("or tap twice"));
    // The first letter of a solution is a move that the board is sure to accept: "RDL" gives "R".
    const std::string firstMove = Levels::Solver(record().puzzle.worldString).Steps().substr(0, 1);
    for (Button* button : {Robot::ui().undoButton, Robot::ui().resetButton}) {
      game.Slide(firstMove);
      game.Press(button);
      // After a single move, undo and reset must come to the same: a board with no steps that
      // waits for a move. That also readies it for the second button, and for PlayOn, which solves
      // from the start.
      game.StepUntil([] { return Robot::WaitsForMove() && Robot::board().GetSteps().empty(); });
    }
    PlayOn();
  }

  // Solves the puzzle, and sees to the popups that come before the roulette.
  void ReachRoulette() {
    // Read before the solve, because record() goes through the play scene, which the game then
    // leaves for the results.
    const Plovik::MainStageTypes stageType = record().mainStageType;
    game.Solve();
    game.StepUntilScene(EPZSceneType::PlayResult);
    met.emplace(Plovik::MemberName(stageType));
    // The comma operator notes the popup on top and then yields the condition, so popups are
    // recorded while PlayUntil is still dealing with them. Seeing one popup many times does no
    // harm, since the names go into a set.
    game.PlayUntil([this] { return NotePopup(), game.CanPress(result().skipRouletteButton); },
                   "the roulette");

    const Holdings truth = ExpectTrueHoldings(game);
    EXPECT_EQ(result().playerLevelProgressBar->levelTmpText->text(), std::to_string(truth.level));
    // A box that has opened stays full.
    const PZUITreasureBoxProgressBar& box = *result().treasureBoxProgressBar;
    const int clears = truth.currencies.at(std::string(kClearData));
    if (clears == 0) met.emplace("TreasureBox");
    // The back end's count is back at 0 once the box has opened, while the bar still shows the
    // goal. With a goal of 10, a count of 0 waits for "10 /" and a count of 4 for "4 /".
    const std::string count = fmt::format("{} /", clears == 0 ? box.goalAmount : clears);
    game.StepUntil([&] { return box.amountTmpText->text().starts_with(count); }, "the box's count");
  }

  void NotePopup() {
    if (const PZUIPopup* popup = Robot::TopPopup()) met.insert(popup->objectName().toStdString());
  }

  // The coins that the screen promises must be those that the back end pays.
  void ClaimCoins(bool stopsRoulette) {
    // Taken before the press that claims the prize. With 100 coins before and 30 promised, the
    // back end must end at 130.
    const int before = Coins();
    if (stopsRoulette) {
      game.Press(result().stopRoulettePointerDownHandler);
    } else {
      game.Press(result().skipRouletteButton);
    }
    // Stopping the roulette pays the multiplied prize after an advertisement; skipping it pays the
    // base prize without one.
    const PZUICurrency& prize = stopsRoulette ? *result().multipledCoin : *result().baseCoin;
    const int promised = std::stoi(prize.amountTmpText->text());
    if (stopsRoulette) WatchAdvertisement();
    game.StepUntil([] { return result().claimedCoin->isVisible(); }, "the coins");
    EXPECT_EQ(Coins(), before + promised);
  }

  // Through the next play to the puzzle after it.
  void PlayOn() {
    ReachRoulette();
    // A special roulette has no coins to claim here, so PlayUntilPuzzle alone finds the way past
    // it.
    if (!result().specialRouletteRects.front()->isVisible()) ClaimCoins(/*stopsRoulette=*/false);
    game.PlayUntilPuzzle();
    ExpectTrueHoldings(game);
  }
  // Stops at the wanted puzzle without solving it, and plays nothing if it is already there. A
  // failure ends the loop, which would otherwise run on if the stage never came.
  void PlayOnTo(Plovik::MainStageTypes stageType) {
    while (record().mainStageType != stageType && !HasFailure()) PlayOn();
  }

  void WinASkinAndWearIt() {
    ReachRoulette();
    ASSERT_TRUE(result().specialRouletteRects.front()->isVisible());
    game.Press(result().stopRoulettePointerDownHandler);
    WatchAdvertisement();
    const auto& popup = game.PlayUntilPopup<PZUINewSkinPopup>(EPZPopupType::NewSkin);
    // Copied while the popup is open, since the reference should not be used once the confirm
    // button has closed it.
    const int skin = popup.newSkinInventoryItem->cachedSkinTemplate()->id;
    game.Press(popup.confirmButton);
    game.PlayUntilPuzzle();
    EXPECT_THAT(ExpectTrueHoldings(game).wornSkins, Contains(skin));
    EXPECT_THAT(Robot::board().EquippedSkins,
                Contains(testing::Property(&PZSkin::templateId, skin)));
  }

  void WatchBothReplays() {
    // Both solutions are copied before ReachRoulette leaves the play scene. The player's own is
    // the solver's answer, so the check below relies on Solve() playing exactly those steps.
    const std::string rivalSteps = record().competitionContext->clearSteps;
    const std::string ownSteps = Levels::Solver(record().puzzle.worldString).Steps();
    ReachRoulette();
    const auto& replay = Open<PZUIReplayPopup>(result().replayButton, EPZPopupType::Replay);
    const auto stepsOfReplay = [&] {
      const PZPlovikWorldController& board = *replay.worldController;
      game.StepUntil([&] { return board.IsGameEnded() && !board.IsPlayingEvent; }, "a replay");
      return board.GetSteps();
    };
    // The rival's replay runs without a press. The player's own needs the toggle first and then
    // the play button.
    EXPECT_EQ(stepsOfReplay(), rivalSteps);
    game.Press(replay.myRecordToggle);
    game.Press(replay.playButton);
    EXPECT_EQ(stepsOfReplay(), ownSteps);
    game.PressKey(Qt::Key_Escape);
    game.PlayUntilPuzzle();
  }

  // For coins while they last, and then for an advertisement.
  void TakeHints() {
    PZUIMainPlayScene& ui = Robot::ui();
    int hints = 0;
    // The hint that costs an advertisement is the last one, as the flag set inside the loop ends
    // it.
    for (bool isForAd = false; !isForAd && !HasFailure();) {
      isForAd = ui.nextHintCostWithAd->isVisible();
      // The label may carry a minus sign, so "-50" is a price of 50. An advertisement's hint must
      // leave the coins as they are.
      const int price = isForAd ? 0 : std::abs(std::stoi(ui.nextHintCost->amountTmpText->text()));
      const int before = Coins();
      game.Press(ui.nextHintButton);
      if (isForAd) WatchAdvertisement();
      ++hints;
      game.StepUntil([&] { return record().hintContext->numHints() == hints; }, "a hint");
      EXPECT_EQ(Coins(), before - price);
    }
    // A lone hint for an advertisement would make 1, so 2 shows that coins bought at least one.
    EXPECT_GE(hints, 2);
  }

  void ChangeNickname(const std::string& nickname) {
    const auto& popup = Open<PZUINicknameChangePopup>(
        FindObject<PZUIStatusBar>()->changeNicknameButton, EPZPopupType::NicknameChange);
    game.Click(popup.inputField);
    game.Type(nickname);
    game.Press(popup.checkButton);
    PressAndConfirm(popup.changeButton);
    EXPECT_EQ(ExpectTrueHoldings(game).nickname, nickname);
  }

  PZUIOptionPopup& OpenOptions() {
    return Open<PZUIOptionPopup>(lobby().optionButton, EPZPopupType::Option);
  }

  void SolveASandboxMap() {
    game.Press(lobby().sandboxButton);
    game.StepUntilScene(EPZSceneType::Sandbox);
    // The solver works on the first map of the configuration, which must therefore be the one that
    // the sandbox opens with.
    game.Slide(Levels::Solver(game.options.config.sandbox.mapAssets.front().text).Steps());
    // The solved map stays for its clear, and then the next comes.
    EXPECT_EQ(FindObject<PZSandboxScene>()->currentMapIndex(), 0);
    game.StepUntil([] { return FindObject<PZSandboxScene>()->currentMapIndex() == 1; },
                   "the next map");
    game.GoToLobby();
  }

  void DeleteAccount(const std::string& nickname) {
    const auto& popup = Open<PZUIAccountDeletePopup>(OpenOptions().deleteAccountButton,
                                                     EPZPopupType::AccountDelete);
    game.Click(popup.inputField);
    game.Type(nickname);
    PressAndConfirm(popup.deleteButton);
    game.StepUntilPopup(EPZPopupType::TermsAgreement);
  }

  Robot game;
  std::set<std::string> met;
};

TEST_F(Journey, FromTheTermsToTheDeletionOfTheAccount) {
  AgreeToTheTerms();
  // The measure for the account that comes after the deletion. AgreeToTheTerms has just checked
  // these holdings against the back end.
  const Holdings newcomer = Holdings::OfGame();
  FollowTheGuides();
  PlayOn();
  PlayOn();
  // The fifth play of the journey, after two in FollowTheGuides and two more above; its results
  // must offer the special roulette.
  WinASkinAndWearIt();

  PlayOnTo(Plovik::MAIN_STAGE_TYPES_COMPETITION);
  WatchBothReplays();
  PlayOnTo(Plovik::MAIN_STAGE_TYPES_BOSS);
  TakeHints();
  ReachRoulette();
  ClaimCoins(/*stopsRoulette=*/true);
  EXPECT_THAT(met, IsSupersetOf({"Guide", "Normal", "Competition", "Boss", "TikloLevelUp",
                                 "DailyPlayReward", "TreasureBox"}));

  game.PlayUntilPuzzle();
  // Leaving for the lobby keeps this play open. The same id after the restart shows that the game
  // resumes it and does not start another.
  const std::int64_t unfinishedPlay = record().id;
  game.GoToLobby();
  ChangeNickname("Snowdrop");
  game.Press(OpenOptions().bgmToggle->toggleButton);
  game.PressKey(Qt::Key_Escape);
  SolveASandboxMap();

  const Holdings regular = ExpectTrueHoldings(game);
  game.Start();
  game.SavePicture("Startup");
  game.StepUntilScene(EPZSceneType::Lobby);
  EXPECT_EQ(ExpectTrueHoldings(game), regular);
  EXPECT_FALSE(PZSoundControl::isBgmOn());
  game.PlayUntilPuzzle();
  EXPECT_EQ(record().id, unfinishedPlay);

  game.GoToLobby();
  DeleteAccount("Snowdrop");
  game.GoToLobby();
  Holdings successor = ExpectTrueHoldings(game);
  // The exchange checks the new nickname and at once replaces it with the newcomer's. Equality
  // covers the nickname too, so the last line can then compare everything else.
  EXPECT_NE(std::exchange(successor.nickname, newcomer.nickname), "Snowdrop");
  EXPECT_EQ(successor, newcomer);
}

}  // namespace
}  // namespace PZ
