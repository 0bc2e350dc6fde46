/*
 * Tests the lobby as a player meets it: what it shows, how it follows changes in skins and
 * currencies, and where its buttons and the back key lead. Tests that need a known player prepare
 * one in the database, and the others enter with a new account. Several replace or alter what the
 * game gets from outside, such as the announcement, the maintenance flag or the player's row, and
 * check how the lobby responds. Short waits between the steps give popups, runs of taps and timed
 * updates room to finish.
 */
#include "app/core/scene_control.h"
#include "app/online/cdn_config_control.h"
#include "platform/engine/engine.h"
#include "platform/engine/window/input.h"
#include "play/ui/views/sandbox_view.h"
#include "tests/play/play_test.h"

namespace PZ {
namespace {

using Lobby = PlayTest;

TEST_F(Lobby, ShowsThePlayerAsTheBackEndKnowsThem) {
  EnterAsRegular();
  for (const char* text : {"Snowdrop", "8", "Lv.8", "1240", "4/5"}) {
    EXPECT_TRUE(game.Shows(text)) << text;
  }
  EXPECT_TRUE(Draws(lobby().tiklo, "companion/level_08"));
  for (const TikloMarkRow* mark : lobby().tikloLevelCollection->levelItems) {
    // The mark for level 8 itself is lit too, as the comparison includes the player's own level.
    EXPECT_EQ(mark->activeRect->isVisible(), mark->requiredLevel <= 8);
  }
  lobby().SetPlovikSkinButtonRectAnimator(false);
  SaveSettledPicture("Lobby");
}

TEST_F(Lobby, HasRoomForTheWidestNicknameAndSixDigits) {
  // The IN expression gives 1 or 0 for each skin, so one statement puts on these two and takes off
  // the rest. The skins exist by then, because this SQL runs after the fixture's own.
  EnterAsRegular(R"(UPDATE players SET nickname = 'WWWWWWWWWWWWWWWW', level = 20;
                    UPDATE skins SET is_equipped = template_id IN (10010, 20004);)");
  // Changes the amount held by the running game; the database keeps 1240.
  coins().ChangeAmount(888'888);
  EXPECT_TRUE(game.Shows("888888"));
  EXPECT_TRUE(Draws(lobby().plovikSkinController, "heads/wizard_hat"));
  EXPECT_TRUE(Draws(lobby().plovikSkinController, "bodies/fox"));
  SaveSettledPicture("LobbyCrowded");
}

// The skin button shows the player as they are dressed, and no skin that they lack.
TEST_F(Lobby, TheSkinButtonShowsThePlayer) {
  EnterAsRegular(R"(UPDATE skins SET is_equipped = template_id IN (10010, 20004);)");
  Button* const button = lobby().plovikSkinButton;
  for (const char* source : {"heads/wizard_hat", "bodies/fox"}) {
    EXPECT_TRUE(Draws(button, source)) << source;
  }
  for (const char* source : {"heads/crown", "bodies/penguin"}) {
    EXPECT_FALSE(Draws(button, source)) << source;
  }
  // Only the event is raised, with an empty list, so the button passes if it redraws from what the
  // event brings.
  PZManager::skin().onEquippedSkinsChanged.Raise({});
  EXPECT_FALSE(Draws(button, "heads/wizard_hat")) << "It follows what is worn.";
}

TEST_F(Lobby, KeepsItsHiddenCurrencyLineUpToDate) {
  game.EnterLobby();
  const Label& line = *lobby().playerCurrenciesTmpText;
  EXPECT_FALSE(line.isVisible());
  // The countdown may already have begun when the text is read, so 600 and the values from 590 to
  // 599 are both accepted.
  EXPECT_THAT(line.text(), testing::ContainsRegex(R"(COIN#1: 100/99999\((600|59.)s\))"));
  SaveSettledPicture("LobbyNew");

  coins().ChangeAmount(7);
  // The line may take up to a second to follow a change.
  game.Wait(1.1);
  EXPECT_THAT(line.text(), testing::HasSubstr("COIN#1: 7/99999("));

  // A null entry must be skipped without leaving an empty line, and a currency that has no
  // countdown shows just its amount and limit.
  const std::vector<const PZPlayerCurrency*> some{nullptr, &Holding(kClearData)};
  lobby().SetPlayerCurrenciesText(some);
  EXPECT_EQ(line.text(), "CLEAR_DATA#3: 0/99\n");
}

TEST_F(Lobby, TwoQuickPressesStartOnePlay) {
  game.EnterLobby();
  const Button& play = *lobby().playButton;
  // The event is raised by hand because a click on a disabled button might not get as far as the
  // handler. The second raise must still send no second request.
  play.onClick.Raise();
  EXPECT_FALSE(play.interactable());
  play.onClick.Raise();
  game.StepUntilScene(EPZSceneType::MainPlay);
  game.StepUntilAnswered();
  EXPECT_EQ(game.RequestCount("StartMainPlay"), 1);
}

TEST_F(Lobby, ARefusedPlayGivesTheButtonBack) {
  game.EnterLobby();
  // With no player left, the back end refuses the play. The button, which a press disables, has to
  // come back or the player would be stuck.
  game.EditDatabase("DELETE FROM players");
  ClickAndAwaitAnswer(lobby().playButton);
  EXPECT_EQ(game.RequestCount("StartMainPlay"), 1);
  EXPECT_EQ(game.engine().sceneName(), "Lobby");
  EXPECT_TRUE(lobby().playButton->interactable());
}

TEST_F(Lobby, OpensTheRoadmapTheOptionsAndTheSandbox) {
  game.EnterLobby();
  // The pieces track lies where "Agree and play" was, and takes no run of taps begun on it.
  game.Wait(Input::kRunPauseSeconds);
  game.Click(lobby().tikloLevelCollection);
  Await(EPZPopupType::TikloLevelUpRoadmap).Close();
  // Gives the closed popup a frame to go, so that the next click reaches the lobby.
  game.Step();
  game.Click(lobby().optionButton);
  Await(EPZPopupType::Option).Close();
  game.Step();
  game.Click(lobby().sandboxButton);
  game.StepUntilScene(EPZSceneType::Sandbox);
}

// The sandbox's button for the next map stands where the lobby's sandbox button does.
TEST_F(Lobby, ABurstOnTheSandboxButtonShowsTheFirstMap) {
  game.EnterLobby();
  game.Wait(Input::kRunPauseSeconds);
  game.Burst(game.CenterOf(lobby().sandboxButton), 3, 0.1);
  game.StepUntilScene(EPZSceneType::Sandbox);
  // Leaves time for the second and third taps to do harm: had one reached the next button, the
  // second map would show.
  game.Wait(0.5);
  const auto& maps = game.options.config.sandbox.mapAssets;
  ASSERT_GE(maps.size(), 2);
  EXPECT_TRUE(game.Shows(maps[0].name));

  // After a pause the same place on the screen must work again, which shows that just the burst
  // was held off and not the button.
  game.Wait(Input::kRunPauseSeconds);
  game.Click(FindObject<PZUISandboxScene>()->nextButton);
  EXPECT_TRUE(game.Shows(maps[1].name));
}

TEST_F(Lobby, TheBackKeyAsksBeforeQuitting) {
  game.EnterLobby();
  game.PressKey(Qt::Key_Escape);
  PZUIPopup& question = Await(EPZPopupType::Confirm);
  EXPECT_EQ(question.bodyTmpText->text(), "Do you want to leave?");
  SaveSettledPicture("Confirm");
  // Declining closes the question and leaves the game running. The key then has to ask afresh, and
  // confirming quits.
  game.Click(question.closeButtons[0]);
  EXPECT_FALSE(game.engine().IsQuitting());

  game.PressKey(Qt::Key_Escape);
  game.Click(Await<PZUIConfirmPopup>(EPZPopupType::Confirm).confirmButton);
  EXPECT_TRUE(game.engine().IsQuitting());
}

TEST_F(Lobby, ShowsTheAnnouncementAtEveryEntry) {
  const std::string news = "The winter festival is here! Six new hats wait in the treasure box.";
  // The text is pasted into the JSON as it is, so it must not contain a quotation mark or a
  // backslash.
  game.OverrideCdnFile(
      "config.json", R"({"showCommonAnnouncement": true, "commonAnnouncement": ")" + news + "\"}");
  game.EnterLobby();
  EXPECT_EQ(Await(EPZPopupType::CommonAnnouncement).bodyTmpText->text(), news);
  SaveSettledPicture("CommonAnnouncement");
  // With a popup open, the back key closes it and does not ask about quitting.
  game.PressKey(Qt::Key_Escape);
  ASSERT_FALSE(game.FindPopup(EPZPopupType::CommonAnnouncement));

  // Loads the lobby again without a new login, so the announcement belongs to the scene's opening
  // and not to signing in.
  PZManager::scene().Load(EPZSceneType::Lobby);
  EXPECT_EQ(Await(EPZPopupType::CommonAnnouncement).bodyTmpText->text(), news);
}

TEST_F(Lobby, LeavesForTheLoginWithinASecondOfMaintenance) {
  game.EnterLobby();
  // Shows first that the lobby stays put without maintenance; otherwise the move to the login
  // could have another cause. The flag is then set in memory, and 1.1 seconds leave a small margin
  // over the one second allowed.
  game.Wait(1.5);
  ASSERT_EQ(game.engine().sceneName(), "Lobby");
  PZManager::cdnConfig().ConfigData.isUnderMaintenance = true;
  game.Wait(1.1);
  EXPECT_EQ(game.engine().sceneName(), "Login");
}

}  // namespace
}  // namespace PZ
