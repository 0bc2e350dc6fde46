/*
 * Makes the back end fail under a call, once by stopping it and once by filling its disk, and
 * checks what the player is told. Neither test presses anything in the retry popup: when the fault
 * ends, the game must finish the call and close the popup by itself.
 */
#include <gmock/gmock.h>

#include "app/core/content/localization_control.h"
#include "app/core/manager.h"
#include "app/core/ui_popup.h"
#include "platform/engine/motion/clock.h"
#include "play/ui/views/lobby_view.h"
#include "tests/backend/full_disk.h"
#include "tests/game/holdings.h"
#include "tests/support/robot.h"

namespace PZ {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Lt;

std::string GoesOn(const std::string& what) {
  return what + "\n" + PZManager::l10n().Localize("WaitingGoesOnContent");
}

TEST(LastingFaults, APlayStartsOnceTheBackEndComesBack) {
  Robot game;
  game.drawInterval = 10;
  game.log.Allow("StartMainPlayRep");
  game.EnterLobby();
  game.StopBackend();
  const auto start = Time::UtcNow();
  game.Press(FindObject<PZUILobbyScene>()->playButton);
  game.StepUntilPopup(EPZPopupType::NetworkRetry);
  // The clock starts before the press, so a popup that comes too early fails as well as one that
  // comes too late.
  EXPECT_THAT(GameDriver::SecondsSince(start), AllOf(Ge(10), Lt(11)));
  const PZLocalizationControl& l10n = PZManager::l10n();
  EXPECT_EQ(GameDriver::PopupTexts(EPZPopupType::NetworkRetry),
            std::pair(l10n.Localize("NetworkRetryPopupTitle"),
                      GoesOn(l10n.Localize("WaitingNoConnectionContent"))));

  game.StartBackend();
  game.StepUntil(Robot::WaitsForMove, "the puzzle");
  EXPECT_EQ(game.FindPopup(EPZPopupType::NetworkRetry), nullptr);
  EXPECT_EQ(game.RequestCount("StartMainPlay"), 1);
}

TEST(LastingFaults, AClearThatFindsTheDiskFullSaysSoAndIsRewardedOnceItIsFreed) {
  // Declared before the game, and so destroyed after it.
  Plovik::Backend::FullDisk disk;
  Robot game;
  game.drawInterval = 10;
  game.log.Allow("EndMainPlayRep");
  game.log.Allow("A call could not be stored");
  game.EnterLobby();
  game.Press(FindObject<PZUILobbyScene>()->playButton);
  game.PlayUntilPuzzle();
  // Filled only once the puzzle is there, so that the start of the play is stored and the clear is
  // what fails.
  disk.Fill();
  game.Solve();
  game.StepUntilPopup(EPZPopupType::NetworkRetry);
  EXPECT_EQ(GameDriver::PopupTexts(EPZPopupType::NetworkRetry),
            std::pair(PZManager::l10n().Localize("WaitingServerFailedTitle"),
                      GoesOn("The server's disk is full.")));
  EXPECT_EQ(game.engine().sceneName(), "MainPlay");

  disk.Free();
  game.StepUntilScene(EPZSceneType::PlayResult);
  EXPECT_EQ(game.FindPopup(EPZPopupType::NetworkRetry), nullptr);
  game.StepUntilAnswered();
  // Exactly one: a clear that was counted again on a retry would give 2.
  EXPECT_EQ(ExpectTrueHoldings(game).currencies.at("CLEAR_DATA"), 1);
}

}  // namespace
}  // namespace PZ
