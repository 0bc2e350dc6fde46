/*
 * Plays the puzzle scene through a simulated player and checks what it shows, what it sends to the
 * back end and what it leaves in the play's record. A test reaches the scene in one of two ways:
 * Open and Begin load it with a record made on the spot, while StartNextPlay and the guide helpers
 * go through the back end, which then knows the play. Time passes when a test steps or waits, so
 * the order of clicks, waits and expectations is part of what is tested. Much of it concerns who
 * holds the input: the intro, a hint on its way, an advertisement, the open drawer and the clear
 * can each hold it, and taps that run on from an earlier press must buy or open nothing.
 */
#include <chrono>
#include <future>

#include <gmock/gmock.h>

#include "app/core/content/sound_control.h"
#include "app/core/manager.h"
#include "app/core/storage/pref_store.h"
#include "app/core/ui_popup.h"
#include "app/game/skin_control.h"
#include "app/game/stage_play_control.h"
#include "app/game/tiklo_control.h"
#include "app/online/network_control.h"
#include "app/online/services/character_management_service.h"
#include "app/online/services/stage_play_service.h"
#include "app/services/haptic_control.h"
#include "platform/device/ads/house_card.h"
#include "platform/engine/engine.h"
#include "platform/engine/window/input.h"
#include "play/ui/widgets/settings/setting_toggle.h"
#include "protocol/schema/StagePlayService.pb.h"
#include "tests/play/play_test.h"

namespace PZ {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Property;

// Holds, swipes and the click that closes the drawer start from this point, so it has to stay
// clear of the buttons.
constexpr QPointF kOnTheBoard{540, 1200};

// SetUp has the game in the lobby before a test body runs. The tests ask ui() and board() again
// after a new scene has loaded, since a reference kept from the scene before would point at the
// old objects.
class MainPlay : public PlayTest {
 protected:
  void SetUp() override { game.EnterLobby(); }

  static PZUIMainPlayScene& ui() { return Robot::ui(); }
  static PZPlovikWorldController& board() { return Robot::board(); }

  // Stops at the first frame of the intro.
  void Open(std::shared_ptr<PZPuzzlePlayRecord> record) {
    // The record is moved into the scene's arguments, so a test that wants to read it later must
    // hold its own shared pointer, as Begin does.
    Load(EPZSceneType::MainPlay, std::make_shared<PZMainPlaySceneOpenArgs>(std::move(record)));
  }

  // Passes Open a copy of the shared pointer and returns the other, so the test sees the play
  // time, result and rewards that the scene writes into the same record, even after the scene has
  // gone.
  std::shared_ptr<PZPuzzlePlayRecord> Begin(const std::string& level = kLevel) {
    const auto record = MakeRecord(Plovik::MAIN_STAGE_TYPES_NORMAL, level);
    Open(record);
    StepUntilPlaying();
    return record;
  }

  // Clears the first guide, and begins the second: the first play that has buttons.
  void ReachButtonsGuide() {
    // Clear finishes the first guide, and the second then has to be played up to its puzzle. The
    // last second lets the buttons come in, as a click needs them in place.
    game.Clear();
    game.PlayUntilPuzzle();
    game.Wait(1);
  }

  // Returns after the back end has answered, so the hint count and the coins can be checked on the
  // next line. A failed call counts as an answer too.
  void BuyHint() { ClickAndAwaitAnswer(ui().nextHintButton); }

  // A play after the guides, whose hint an advertisement pays for: the player has no coins, at a
  // level that offers one. Its buttons have come in.
  void StartPlayWhoseHintTakesAnAd() {
    ReachButtonsGuide();
    // The edit changes the back end's rows and not the running game. That is why the lobby is
    // entered again below: the player is loaded there with no coins and at level 2, where
    // advertisements begin.
    game.EditDatabase(
        "UPDATE currencies SET amount = 0 WHERE template_id = 1; UPDATE players SET level = 2;");
    game.EnterLobby();
    StartNextPlay();
    game.Wait(1);  // The buttons come in.
  }

  static std::string Overlay() { return ui().worldOverlayAnimator->CurrentState(); }
};

// One table drives the stages. An empty title means that no heading is expected, and the
// competition stage builds both its intro and its title from the rival's long nickname.
TEST_F(MainPlay, EachStageHasItsIntroTitleAndMusic) {
  const struct {
    Plovik::MainStageTypes type;
    std::string intro;
    std::string title;
    EPZBGMSound music;
  } stages[] = {
      {Plovik::MAIN_STAGE_TYPES_NORMAL, "Let's slide!", "", EPZBGMSound::MainPlayNormal},
      {Plovik::MAIN_STAGE_TYPES_GUIDE, "Lesson", "", EPZBGMSound::MainPlayGuide},
      {Plovik::MAIN_STAGE_TYPES_BOSS, "A tough one, with a bigger reward", "Challenge",
       EPZBGMSound::MainPlayBoss},
      {Plovik::MAIN_STAGE_TYPES_COMPETITION, kLongNickname,
       kLongNickname + std::string("'s Puzzle"), EPZBGMSound::MainPlayCompetition},
  };
  coins().ChangeAmount(888'888);
  for (const auto& stage : stages) {
    const std::string name = Plovik::MemberName(stage.type);
    SCOPED_TRACE(name);
    const auto record = MakeRecord(stage.type);
    Open(record);
    // Far enough into the intro for its text to be seen, yet before it ends. The play time must
    // still be 0 here, because the clock does not run until the board takes input.
    game.Wait(0.4);
    game.SavePicture("MainPlayIntro" + name);
    EXPECT_TRUE(game.Shows(stage.intro));
    EXPECT_FALSE(Robot::TakesInput());
    EXPECT_EQ(record->playTime, 0);

    StepUntilPlaying();
    game.Slide("R");  // From the very first frame.
    EXPECT_TRUE(game.Shows("1 Move"));
    EXPECT_FALSE(game.Shows(stage.intro));
    // Compares two booleans, so it also fails when the heading of the boss stage turns up in
    // another stage.
    EXPECT_EQ(game.Shows("Challenge"), stage.title == "Challenge");
    // Passes at once for a stage without a title; the line above has already checked that such a
    // stage does not borrow the boss heading.
    EXPECT_TRUE(stage.title.empty() || game.Shows(stage.title));
    EXPECT_EQ(PZManager::sound().lastPlayedBgmType, stage.music);
    EXPECT_GT(record->playTime, 0);
    game.SavePicture("MainPlay" + name);
  }

  Open(MakeRecord(Plovik::MAIN_STAGE_TYPES_NONE));
  EXPECT_TRUE(Robot::TakesInput()) << "A stage without an intro begins at once.";
}

// Clicks on the hint button all through the intro, then shows that the same run of taps still
// counts for nothing once the board is open, and that a new press after a pause does buy.
TEST_F(MainPlay, ItsButtonsTakeNoPressWhileItsIntroRuns) {
  coins().ChangeAmount(1240);
  const auto record = MakeRecord(Plovik::MAIN_STAGE_TYPES_NORMAL);
  record->SetHintContext({kLevel, "", 3});
  Open(record);
  const QPointF onHint = game.CenterOf(ui().nextHintButton);
  int presses = 0;
  // The signal comes on press and on release. Adding the pressed state counts 1 for the first and
  // 0 for the second, so the sum is the number of presses.
  QObject::connect(ui().nextHintButton, &Button::pressedChanged,
                   [&] { presses += ui().nextHintButton->pressed(); });
  while (!Robot::TakesInput()) game.Click(onHint);
  // The board takes input by now, but this tap follows the last one of the loop without a pause.
  // It belongs to the run that began in the intro and must be ignored.
  game.Click(onHint);
  EXPECT_EQ(presses, 0) << "The taps that the intro kept from it go on.";
  EXPECT_EQ(game.RequestCount("GetMainPlayPuzzleHint"), 0);

  // A run of taps ends after this long without one. Without the wait, the click in BuyHint would
  // count as one more tap of the old run.
  game.Wait(Input::kRunPauseSeconds);
  BuyHint();
  EXPECT_EQ(game.RequestCount("GetMainPlayPuzzleHint"), 1);
}

// Goes through both guides as a new player does: R, D, L clears the first one, which hides the
// buttons and teaches swiping, and the second one brings the buttons in.
TEST_F(MainPlay, TheGuidesTeachSwipingAndThenTheButtons) {
  StartNextPlay();
  game.Wait(0.5);
  game.SavePicture("MainPlaySwipeGuide");
  EXPECT_TRUE(game.Shows("or press the arrow keys"));
  EXPECT_FALSE(ui().undoButton->isVisible());

  game.Slide("R");
  // Z and R are the keys for undo and reset. They must do nothing while the buttons are not there,
  // so the steps are still "R" a second later.
  game.PressKey(Qt::Key_Z);
  game.PressKey(Qt::Key_R);
  game.Wait(1);
  EXPECT_EQ(board().GetSteps(), "R");
  EXPECT_FALSE(game.Shows("Swipe to slide to the flag"));

  game.Slide("DL");
  // Late enough for the clear to be announced and early enough for the scene not to have moved on
  // to the result.
  game.Wait(0.35);
  game.SavePicture("MainPlayClear");
  EXPECT_TRUE(game.Shows("Clear!"));
  game.StepUntilScene(EPZSceneType::PlayResult);
  EXPECT_EQ(PZManager::stagePlay().GetTreasureBoxProgressAmount(), 1);

  StartNextPlay();
  game.Wait(1);
  game.SavePicture("MainPlayButtonsGuide");
  EXPECT_TRUE(game.Shows("or tap twice"));
  EXPECT_TRUE(ui().undoButton->isVisible());
}

// Follows the move count through three ways back: undo takes 2 moves to 1, the reset button takes
// 1 to 0, and holding a finger on the board does the same as the reset button.
TEST_F(MainPlay, UndoResetAndTheHoldShowOverTheBoard) {
  Begin();
  game.Slide("LR");
  game.Click(ui().undoButton);
  EXPECT_EQ(Overlay(), "Undo");
  game.Wait(0.15);
  game.SavePicture("MainPlayUndo");
  // The overlay changes state in the frame of the click, whereas the count is waited for, since it
  // may follow some frames later.
  game.StepUntil([this] { return game.Shows("1 Move"); });

  game.Click(ui().resetButton);
  EXPECT_EQ(Overlay(), "Reset");
  EXPECT_TRUE(game.Shows("0 Moves"));

  // One move is made first, as "0 Moves" at the end would otherwise be true without any reset.
  game.Slide("L");
  game.Wait(1);
  game.MouseDown(kOnTheBoard);
  // The ring stays hidden at the start of a press, so a swipe does not make it flash.
  EXPECT_FALSE(ui().resetProgressRect->isVisible());
  game.Wait(0.9);
  EXPECT_TRUE(ui().resetProgressRect->isVisible());
  // After 0.9 seconds of holding, the ring is about 0.6 full; the tolerance of 0.1 leaves room for
  // frame timing. Half a second later, at 1.4 seconds in all, it has filled, reset the board and
  // gone, with the finger still down.
  EXPECT_NEAR(ui().resetProgressImage->fillAmount(), 0.6, 0.1);
  game.SavePicture("MainPlayHold");
  game.Wait(0.5);
  EXPECT_FALSE(ui().resetProgressRect->isVisible());
  EXPECT_TRUE(game.Shows("0 Moves"));
}

// The price is 30 coins, so 29 is one short. At level 1 the price then stays in view on a button
// that cannot be clicked; at level 2 an advertisement takes the place of the price and the button
// works again.
TEST_F(MainPlay, TheHintButtonOffersWhatThePlayerCanPay) {
  const struct {
    const char* name;
    int coins;
    int level;  // Advertisements begin at 2.
    const char* hints;
    bool showsPrice;
    bool showsAd;
    bool canBeClicked;
  } cases[] = {
      {"", 1240, 1, "LR", true, false, true},
      {"HintTooDear", 29, 1, "", true, false, false},
      {"HintForAd", 29, 2, "", false, true, true},
      {"HintsUsedUp", 1240, 2, "LRU", false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    coins().ChangeAmount(c.coins);
    PZManager::tiklo().SetLevel(c.level);
    const auto record = MakeRecord(Plovik::MAIN_STAGE_TYPES_NORMAL);
    // The string holds one letter for each hint already bought, and the 3 is the limit that "LRU"
    // reaches: in that case neither price nor advertisement is offered, whatever the coins.
    record->SetHintContext({kLevel, c.hints, 3});
    Open(record);
    game.Wait(1);
    game.SavePicture(std::string("MainPlay") + c.name);
    EXPECT_EQ(ui().numHintsTmpText->text(), std::to_string(std::strlen(c.hints)));
    EXPECT_EQ(ui().nextHintCost->isVisible(), c.showsPrice);
    EXPECT_EQ(ui().nextHintCostWithAd->isVisible(), c.showsAd);
    EXPECT_EQ(ui().nextHintButton->interactable(), c.canBeClicked);
  }
}

// A player who keeps tapping while the hint is on its way must pay for one hint, 30 coins, and not
// for a second when the first arrives.
TEST_F(MainPlay, TapsThatGoOnFromABoughtHintBuyNoOther) {
  ReachButtonsGuide();
  game.StepUntil(Robot::TakesInput, "the board");
  const QPointF onHint = game.CenterOf(ui().nextHintButton);
  const int before = coins().amount();
  // Several taps a second, until well after the hint has come, however long its reply takes: the
  // frames run far ahead of a back end that a busy machine keeps waiting, so only the machine's
  // own clock can tell that it never comes.
  const auto start = std::chrono::steady_clock::now();
  // Here 0 stands for "not answered yet". The loop taps on until the hint has come and then for
  // another 1.5 seconds, which is when a second purchase would slip through.
  for (double answered = 0; answered == 0 || Time::RealNow() - answered < 1.5;) {
    game.Click(onHint);
    game.Wait(0.12);
    // Set once, on the first frame that shows the hint; setting it again on later rounds would
    // push the end of the loop away for good.
    if (answered == 0 && ui().numHintsTmpText->text() == "1") answered = Time::RealNow();
    ASSERT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30))
        << "The hint never came.";
  }
  EXPECT_EQ(game.RequestCount("GetMainPlayPuzzleHint"), 1);
  EXPECT_EQ(ui().numHintsTmpText->text(), "1");
  EXPECT_EQ(coins().amount(), before - 30);

  // The same button has to work again as soon as the run is over, or the guard would have cost the
  // player the next hint.
  game.Wait(Input::kRunPauseSeconds);
  BuyHint();
  EXPECT_EQ(game.RequestCount("GetMainPlayPuzzleHint"), 2) << "A pause ends the run.";
}

// Here the answer may arrive between two taps of one burst, so a lock that lasts just as long as
// the call would not be enough. Two quick taps and six slower ones, 0.75 seconds from first to
// last, must each buy a single hint.
TEST_F(MainPlay, ABurstBuysOneHintThoughTheBackEndAnswersBetweenItsTaps) {
  ReachButtonsGuide();
  game.StepUntil(Robot::TakesInput, "the board");
  const QPointF onHint = game.CenterOf(ui().nextHintButton);
  const struct {
    int taps;
    double gapSeconds;
  } bursts[] = {{2, 0.1}, {6, 0.15}};
  int bought = 0;
  for (const auto& burst : bursts) {
    SCOPED_TRACE(burst.taps);
    const int before = coins().amount();
    game.Burst(onHint, burst.taps, burst.gapSeconds);
    game.StepUntil(Robot::TakesInput, "the hint");
    ++bought;
    EXPECT_EQ(game.RequestCount("GetMainPlayPuzzleHint"), bought);
    EXPECT_EQ(ui().numHintsTmpText->text(), std::to_string(bought));
    EXPECT_LT(coins().amount(), before);
    // Ends the run, so that the first tap of the next burst counts as a new press and buys the
    // second hint.
    game.Wait(Input::kRunPauseSeconds);
  }
}

// Pays for the first hint with coins and for the second with an advertisement, in the same play.
TEST_F(MainPlay, AHintCostsCoinsOrAnAdvertisementAndResetsTheBoard) {
  ReachButtonsGuide();
  game.Slide("D");
  const int before = coins().amount();
  BuyHint();
  EXPECT_EQ(coins().amount(), before - 30);
  EXPECT_EQ(ui().numHintsTmpText->text(), "1");
  EXPECT_EQ(board().GetSteps(), "");
  // A hint clears the steps on the board, but the total over the whole play keeps the one slide
  // made before it.
  EXPECT_EQ(board().TotalStepCount, 1);
  EXPECT_TRUE(Robot::TakesInput());

  PZManager::tiklo().SetLevel(2);
  // Empties the purse in the game alone. The back end still holds the balance from after the first
  // hint, and its answer to the second one brings that amount back, which the last expectation
  // relies on.
  coins().ChangeAmount(0);
  game.Click(ui().resetButton);
  game.Click(ui().nextHintButton);
  game.StepUntil([] { return FindObject<HouseCard>() != nullptr; }, "the advertisement");
  // The board must not move under the advertisement. Input comes back with the hint, not when the
  // card closes.
  EXPECT_FALSE(Robot::TakesInput());
  WatchAd();
  game.StepUntil(Robot::TakesInput, "the hint");
  EXPECT_EQ(ui().numHintsTmpText->text(), "2");
  EXPECT_EQ(coins().amount(), before - 30) << "The back end charged nothing more.";
}

// The game dies when the advertisement has paid but is still open. The next play must contain the
// hint, and the request count of 1 shows that it was bought a single time.
TEST_F(MainPlay, AHintThatAnAdvertisementPaidForOutlivesAKillBeforeItCloses) {
  StartPlayWhoseHintTakesAnAd();
  ASSERT_TRUE(ui().nextHintCostWithAd->isVisible());
  game.Click(ui().nextHintButton);
  KillOnceTheAdHasPaid();

  StartNextPlay();
  EXPECT_EQ(ui().numHintsTmpText->text(), "1");
  EXPECT_EQ(game.RequestCount("GetMainPlayPuzzleHint"), 1);
}

// Killed before the back end has sold the hint, or after it has sold it and lost the answer: the
// hint is asked for again before the game enters, and is in the play once.
TEST_F(MainPlay, AHintThatAnAdvertisementPaidForComesOnceThoughTheBackEndHadNotAnsweredTheKill) {
  using Fault = OnlineGame::Fault;
  StartPlayWhoseHintTakesAnAd();
  // Counts over both rounds, because the second one buys on top of the first: the play shows 1
  // hint and then 2. A hint that was lost or given twice would break the count.
  int hints = 0;
  for (const Fault fault : {Fault{Fault::Kind::kStall},
                            Fault{Fault::Kind::kDropReply, Plovik::Rpc::StatusCode::Internal}}) {
    SCOPED_TRACE(fault.kind == Fault::Kind::kStall ? "stalled" : "answer lost");
    ASSERT_TRUE(ui().nextHintCostWithAd->isVisible());
    game.Click(ui().nextHintButton);
    KillWhileTheBackEndHolds("GetMainPlayPuzzleHint", fault);
    ++hints;

    StartNextPlay();
    game.Wait(1);
    EXPECT_EQ(ui().numHintsTmpText->text(), std::to_string(hints));
    EXPECT_EQ(coins().amount(), 0);
    // The note that a paid hint is still unanswered must be gone once the hint is in the play;
    // left behind, it would have the game ask for the hint again.
    EXPECT_FALSE(PZPrefStore::HasKey<PZUnansweredAdHintPref>());
  }
}

TEST_F(MainPlay, AHintThatFailsInTransportGivesBackTheInputAndTheButton) {
  game.log.Allow("GetMainPlayPuzzleHintRep");
  ReachButtonsGuide();
  // A move on the board tells the two outcomes apart: a hint that arrives clears it, while a
  // failed call has to leave "D" in place.
  game.Slide("D");
  game.FailNext("GetMainPlayPuzzleHint");
  BuyHint();
  game.PressKey(Qt::Key_Escape);  // The error popup.
  EXPECT_TRUE(Robot::TakesInput());
  EXPECT_EQ(board().GetSteps(), "D");

  // FailNext spoils one call, so this second attempt goes through and shows that the button was
  // given back as well as the input.
  BuyHint();
  EXPECT_EQ(ui().numHintsTmpText->text(), "1");
}

// Between the last move and the result scene, the buttons, the back key and the shortcut keys are
// all tried. None may undo the win, open the question about leaving or buy a hint.
TEST_F(MainPlay, AWonPlayIsNeitherLostNorChargedForWhileItIsReported) {
  ReachButtonsGuide();
  game.Solve();
  const std::string steps = board().GetSteps();

  for (Button* button :
       {ui().undoButton, ui().resetButton, ui().nextHintButton, ui().lobbyButton}) {
    game.Click(button);
  }
  game.PressKey(Qt::Key_Escape);
  EXPECT_EQ(game.FindPopup(EPZPopupType::Confirm), nullptr);
  // Stops the test here if the scene has already changed, since the presses below would then say
  // nothing about the play.
  ASSERT_EQ(game.engine().sceneName(), "MainPlay");
  // Closing the drawer gives input back, but just the drawer's own hold on it. The keys that
  // follow must still be refused because the play is won.
  FindObject<PZUISettingToggle>()->OnClickCloseButton();
  game.PressKey(Qt::Key_Z);
  game.PressKey(Qt::Key_R);
  EXPECT_EQ(board().GetSteps(), steps);

  game.StepUntilScene(EPZSceneType::PlayResult);
  EXPECT_EQ(game.RequestCount("GetMainPlayPuzzleHint"), 0);
  // One clear comes from the first guide and one from this play.
  EXPECT_EQ(PZManager::stagePlay().GetTreasureBoxProgressAmount(), 2);
}

TEST_F(MainPlay, ADoubleTapOnTheHomeButtonOpensNothingOverTheLobby) {
  ReachButtonsGuide();
  game.StepUntil(Robot::TakesInput, "the board");
  // The lobby's level badge, which opens the roadmap, stands where the home button stood.
  const QPointF onHome = game.CenterOf(ui().lobbyButton);
  game.Burst(onHome, 2, 0.1);
  game.StepUntilScene(EPZSceneType::Lobby);
  // Gives a popup opened by the second tap time to appear, along with the answers it may need,
  // before its absence is checked.
  game.WaitWithAnswers(1);
  EXPECT_EQ(game.FindPopup(EPZPopupType::TikloLevelUpRoadmap), nullptr);

  game.Wait(Input::kRunPauseSeconds);
  // The same point does open the roadmap after a pause. This proves that the burst above really
  // hit the badge and was ignored, and did not just miss it.
  game.Click(onHome);
  game.StepUntil([] { return GameDriver::FindPopup(EPZPopupType::TikloLevelUpRoadmap); },
                 "the roadmap");
}

// The first play is left by the back key and a confirmation, which marks the record and reports
// nothing. The second is cleared, reported once and refused, and its record keeps the clear
// without an end level.
TEST_F(MainPlay, LeavingMarksThePlayAsExitedAndARefusedClearLeadsToTheLobby) {
  auto record = Begin();
  game.PressKey(Qt::Key_Escape);
  Confirm();
  game.StepUntilScene(EPZSceneType::Lobby);
  EXPECT_EQ(record->result, Plovik::PUZZLE_PLAY_RESULT_TYPES_EXIT);
  EXPECT_EQ(game.RequestCount("EndMainPlay"), 0);

  record = Begin("!$?");
  game.Slide("R");
  // Read right after the clearing slide. The clock must stand still from then on, so the value has
  // to be the same after the report and the change of scene.
  const float playTime = record->playTime;
  game.StepUntilScene(EPZSceneType::Lobby);
  EXPECT_EQ(game.RequestCount("EndMainPlay"), 1);
  EXPECT_EQ(record->clearSteps, "R");
  EXPECT_EQ(record->gainedSubtargetCount, 1);
  EXPECT_EQ(record->playTime, playTime);
  EXPECT_FALSE(record->endLevelSnapshot);
}

// Hands the scene replies built by hand, which allows combinations that a real play would not
// easily give: first one that changes nothing, then one with a new level, two skins, a roulette,
// an opened treasure box and a daily gift.
TEST_F(MainPlay, TheReplyIsAppliedToThePlayerAndTheRecord) {
  Plovik::EndMainPlayRep reply;
  reply.set_result(Plovik::RESULT_TYPES_SUCCEEDED);
  reply.set_tiklo_level(1);
  const int before = coins().amount();

  auto record = Begin();
  Robot::scene().OnEndMainPlay(reply);
  game.StepUntilScene(EPZSceneType::PlayResult);
  EXPECT_EQ(coins().amount(), before) << "Without items_changed nothing changes.";
  EXPECT_FALSE(PZManager::tiklo().shouldOpenLevelUpPopup);
  EXPECT_FALSE(record->hasOpenTreasureBox);
  EXPECT_THAT(record->dailyRewardCurrencies, IsEmpty());

  // The same message is filled further for the second play. Going from level 1 to level 2 is what
  // raises the level-up flag, which the first reply left alone.
  reply.set_tiklo_level(2);
  reply.set_roulette_id(1);
  reply.mutable_treasure_box_open_receipt();
  for (const int templateId : {10003, 10004}) {
    auto& skin = *reply.mutable_items_changed()->add_skins();
    skin.set_id(templateId);
    skin.set_template_id(templateId);
    skin.set_skin_part_template_id(1);
  }
  // The gift has its own receipt, apart from the changed items: two skins are new to the player,
  // but just 10004 and the 80 coins may be listed as the daily reward.
  auto& daily = *reply.mutable_daily_play_reward_receipt()->mutable_granted_items();
  daily.add_skins()->set_template_id(10004);
  daily.add_currencies()->set_template_id(coins().templateId());
  daily.mutable_currencies(0)->set_value(80);

  record = Begin();
  Robot::scene().OnEndMainPlay(reply);
  EXPECT_EQ(PZManager::skin().GetPlayerSkinAmount("PLOVIK_HEAD"), 3);
  EXPECT_TRUE(PZManager::tiklo().shouldOpenLevelUpPopup);
  EXPECT_EQ(record->newSkins.size(), 2);
  EXPECT_THAT(record->dailyRewardSkins, ElementsAre(Property(&PZSkin::templateId, 10004)));
  EXPECT_THAT(record->dailyRewardCurrencies, ElementsAre(Field(&PZCurrency::amount, 80)));
  EXPECT_TRUE(record->hasOpenTreasureBox);
  EXPECT_EQ(record->rouletteId, 1);
  EXPECT_EQ(record->startLevelSnapshot->level, 1);
  EXPECT_EQ(record->endLevelSnapshot->level, 2);
}

// The answer to a call belongs to the player and not to the scene that made it. With the scene
// destroyed, the 30 coins must still be taken off, and a clear whose scene was left must still
// count towards the treasure and the level.
TEST_F(MainPlay, AReplyThatOutlivesTheSceneStillReachesThePlayer) {
  game.Clear(2);
  game.PlayUntilPuzzle();
  const int before = coins().amount();
  ui().nextHintButton->onClick.Raise();  // No frame passes, so no answer can come in between.
  Destroy(&Robot::scene());
  game.StepUntilAnswered();
  EXPECT_EQ(coins().amount(), before - 30);

  Load(EPZSceneType::Lobby);
  StartNextPlay();
  LeaveBeforeTheReply("EndMainPlay", [this] { game.Solve(); });
  EXPECT_TRUE(game.IsIn(EPZSceneType::Lobby));
  // Two clears come from Clear(2) and the third from the play that was left before its reply.
  EXPECT_EQ(PZManager::stagePlay().GetTreasureBoxProgressAmount(), 3);
  EXPECT_EQ(PZManager::tiklo().level(), 2);
}

TEST_F(MainPlay, TheSkinButtonCallsUntilItIsUsedAndTheBoardFollowsTheSkins) {
  // Looks the scene up on each call, so it reads the new button after the second Begin and not the
  // one from the first play.
  const auto isEmphasized = [] {
    return ui().plovikSkinButtonRectAnimator->GetBool("isEmphasized");
  };
  Begin();
  EXPECT_TRUE(isEmphasized());
  game.Click(ui().plovikSkinButton);
  EXPECT_NE(game.FindPopup(EPZPopupType::PlovikSkinInventory), nullptr);
  EXPECT_FALSE(isEmphasized());

  // A copy, since the board's own list gets shorter when the skin is taken off below.
  const std::vector<PZSkin> worn = board().EquippedSkins;
  PZManager::network().characterManagementService()->SetEquippedSkin(worn.front(), false);
  game.StepUntilAnswered();
  EXPECT_EQ(board().EquippedSkins.size(), worn.size() - 1);

  // A new play in a new scene: having used the button once must be remembered beyond the scene in
  // which it happened.
  Begin();
  EXPECT_FALSE(isEmphasized());
}

// It shows the player as dressed, in what they put on during the play too.
TEST_F(MainPlay, TheSkinButtonShowsThePlayer) {
  Begin();
  Button* const button = ui().plovikSkinButton;
  EXPECT_TRUE(Draws(button, "bodies/coral"));
  EXPECT_FALSE(Draws(button, "bodies/penguin"));
  EXPECT_FALSE(Draws(button, "heads/crown"));

  PZSkin antlers = board().EquippedSkins.front();
  antlers.skinTemplate = *PZManager::skin().GetSkinTemplate(10006);
  // Raises the event directly, with no request to the back end and no new scene, so the button has
  // to redraw itself from the event alone.
  PZManager::skin().onEquippedSkinsChanged.Raise({antlers});
  EXPECT_TRUE(Draws(button, "heads/antlers"));
}

TEST_F(MainPlay, TheDrawerMutesAndHoldsTheBoardWhileItIsOpen) {
  // Starts with effects off and music and haptics on, so the three clicks below test both
  // directions: music and haptics go off, effects come on.
  PZManager::sound().SetEffect(false, /*shouldSave=*/true);
  Begin();
  PZUISettingToggle& drawer = *FindObject<PZUISettingToggle>();
  game.Click(drawer.settingToggle);
  game.Wait(0.3);
  game.SavePicture("MainPlayDrawer");
  EXPECT_FALSE(Robot::TakesInput());
  // The toggles mean "muted". With effects switched off this one is on, and clicking it brings the
  // sound back.
  EXPECT_TRUE(drawer.effectToggle->isOn());
  // Both rectangles are mapped to scene coordinates, since boxes and text have different parents
  // and their local ones cannot be compared.
  const QRectF count = ui().stepCountTmpText->mapRectToScene(ui().stepCountTmpText->boundingRect());
  for (const Toggle* box : {drawer.bgmToggle, drawer.effectToggle, drawer.hapticToggle}) {
    EXPECT_FALSE(box->mapRectToScene(box->boundingRect()).intersects(count)) << "the move count";
  }

  game.Click(drawer.bgmToggle);
  game.Click(drawer.effectToggle);
  game.Click(drawer.hapticToggle);
  EXPECT_FALSE(PZSoundControl::isBgmOn());
  EXPECT_TRUE(PZSoundControl::isEffectOn());
  EXPECT_FALSE(PZManager::Haptic().useHaptic());

  // A click beside the drawer closes it and is used up by that. The slide after it must be the
  // first step, so the board reads "L" and nothing more.
  game.Click(kOnTheBoard);
  EXPECT_FALSE(drawer.settingToggle->isOn());
  game.Slide("L");
  EXPECT_EQ(board().GetSteps(), "L");
}

// Input can be held for several reasons at once, and closing the drawer may drop no reason but its
// own. The drawer is opened and closed during the intro, during a hint's call and after the clear.
TEST_F(MainPlay, ClosingTheDrawerGivesBackNoInputThatAnotherReasonHolds) {
  const auto openAndCloseDrawer = [] {
    PZUISettingToggle& drawer = *FindObject<PZUISettingToggle>();
    drawer.SetSettingToggle(true);
    EXPECT_FALSE(Robot::TakesInput());
    drawer.OnClickCloseButton();
  };
  game.Clear(2);
  Load(EPZSceneType::Lobby);
  PZManager::network().stagePlayService()->StartMainPlay();
  game.StepUntilScene(EPZSceneType::MainPlay);
  openAndCloseDrawer();
  EXPECT_FALSE(Robot::TakesInput()) << "the intro";
  StepUntilPlaying();
  EXPECT_TRUE(Robot::TakesInput());

  // The hint's reply waits in the back end until it is let go, or the test ends.
  auto letGo = std::make_unique<std::promise<void>>();
  // The handler blocks until the promise is destroyed, which makes the future ready. wait()
  // returns then without throwing, as get() would. The shared future can be copied along with the
  // lambda and waited on more than once.
  game.AlterReplies([held = letGo->get_future().share()](const std::string& request, std::string&) {
    if (request == "GetMainPlayPuzzleHint") held.wait();
  });
  ui().nextHintButton->onClick.Raise();
  game.StepUntil([] { return PZManager::network().HasAnyRunningCall(); }, "the hint's call");
  openAndCloseDrawer();
  // A swipe each way, so that one would move whatever the puzzle.
  for (const QPointF offset :
       {QPointF(200, 0), QPointF(-200, 0), QPointF(0, 200), QPointF(0, -200)}) {
    game.MouseDown(kOnTheBoard);
    game.Step(3);
    game.MouseUp(kOnTheBoard + offset);
    game.Wait(0.6);
  }
  EXPECT_EQ(board().GetSteps(), "") << "a hint on its way";

  // Opened before the reply is let go, so the hint's hold ends while the drawer's goes on. Only
  // when the drawer closes too does the board take input.
  FindObject<PZUISettingToggle>()->SetSettingToggle(true);
  letGo.reset();
  game.StepUntilAnswered();
  game.AlterReplies(nullptr);
  EXPECT_FALSE(Robot::TakesInput()) << "the open drawer";
  FindObject<PZUISettingToggle>()->OnClickCloseButton();
  EXPECT_TRUE(Robot::TakesInput());

  game.Solve();
  openAndCloseDrawer();
  EXPECT_FALSE(Robot::TakesInput()) << "the clear";
  game.StepUntilScene(EPZSceneType::PlayResult);
}

}  // namespace
}  // namespace PZ
