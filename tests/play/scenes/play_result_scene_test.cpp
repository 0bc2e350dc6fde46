/*
 * Checks the scene that follows a cleared puzzle: its summary, the popups that come before the
 * roulette, the claim of the prize and the way on to the next play, the lobby or the login. Some
 * tests play real puzzles, so the back end knows the play and pays for it; others open the scene
 * with a made-up record, whose claim the back end refuses, and so end in the lobby. The usual
 * order is the daily gift, the level-up popup, the roulette, then a skip or a stop with an
 * advertisement, new skins, and the next scene. Helpers wait for these stages in turn, so they
 * must be called in that order.
 */
#include "play/scenes/play_result_scene.h"

#include <cstring>

#include <gmock/gmock.h>

#include "app/core/manager.h"
#include "app/core/scene_control.h"
#include "app/core/storage/pref_store.h"
#include "app/game/server_config_control.h"
#include "app/game/skin_control.h"
#include "app/game/tiklo_control.h"
#include "app/online/account_control.h"
#include "app/online/cdn_config_control.h"
#include "backend/data/tables.h"
#include "platform/engine/window/input.h"
#include "play/ui/popups/reward_popups.h"
#include "play/ui/popups/tiklo_level_up_popup.h"
#include "play/ui/views/play_result_view.h"
#include "play/ui/widgets/currency/player_currency.h"
#include "tests/play/play_test.h"

namespace PZ {
namespace {

using testing::StartsWith;
using Record = std::shared_ptr<PZPuzzlePlayRecord>;

constexpr int kCoinRoulette = 1;
constexpr int kSkinRoulette = 2;
// The index of the top pocket in both roulettes: four times the coins in the first, a new skin in
// the second.
constexpr int kJackpot = 2;

// The fixture begins in the lobby. Results are reached through Clear when the back end has to know
// the play, and through MakeResult and Open when the record alone matters.
class PlayResult : public PlayTest {
 protected:
  void SetUp() override { game.EnterLobby(); }

  // Looks for the scene on each call and dereferences what it finds, so it may be used only while
  // a result scene is on.
  static PZUIPlayResultScene& ui() { return *FindObject<PZUIPlayResultScene>(); }
  // A hidden widget gives -1, which no shown amount equals. One comparison therefore checks both
  // that the widget is visible and what it says.
  static int AmountIn(const PZUICurrency* widget) {
    return widget->isVisible() ? std::stoi(widget->amountTmpText->text()) : -1;
  }
  // The template's id serves as the skin's own id too. The template must exist, as the lookup is
  // dereferenced unchecked.
  static PZSkin Skin(int templateId) {
    return {templateId, *PZManager::skin().GetSkinTemplate(templateId)};
  }

  // From level 1 on. The rules are listed in the order of their placements.
  static PZCdnAdsSettingsData::AdValue& AdRule(EKXAdsType placement) {
    // Works on the live settings and returns a reference into them, so a test switches a rule on
    // by assigning to it. That has to happen before the scene reads the rule.
    PZCdnAdsSettingsData& ads = PZManager::cdnConfig().AdsSettingsData;
    ads.minimumPlayerLevel = 1;
    auto& country = ads.adCountries.front();
    // Players are split into two classes by their id: an even one falls under class A, an odd one
    // under class B. Changing the wrong class would have no effect on this player.
    auto& adClass = PZManager::account().playerId % 2 == 0 ? country.classA : country.classB;
    return adClass->adValues.at(static_cast<int>(placement));
  }

  // Solves the play that is on, and gives a copy of its record at the first frame of the result.
  Record Clear() {
    // The pointer is taken while the play's scene is still there, but the copy is made after the
    // result has come, so it includes the rewards that the reply wrote into the record.
    StepUntilPlaying();
    const PZPuzzlePlayRecord* const record = game.scene().playRecord();
    game.Solve();
    game.StepUntilScene(EPZSceneType::PlayResult);
    return std::make_shared<PZPuzzlePlayRecord>(*record);
  }

  Record ClearFirstPlay() {
    StartNextPlay();
    return Clear();
  }

  // A result that the back end knows nothing of.
  static Record MakeResult(Plovik::MainStageTypes stageType, int rouletteId = kCoinRoulette) {
    // Goes through StartPlay and ClearPlay as a real play would, then fills in what a reply would
    // have brought. The base of 15 coins is the amount that later tests expect to be shown and
    // claimed.
    const Record record = MakeRecord(stageType);
    record->StartPlay();
    record->ClearPlay("RDLURDL", 7, 2);
    record->baseCoin->amount = 15;
    record->rouletteId = rouletteId;
    record->endLevelSnapshot = {10, 30, 1};
    record->endTreasureBoxProgressAmount = 1;
    return record;
  }

  void Open(const Record& record) {
    Load(EPZSceneType::PlayResult, std::make_shared<PZPlayResultSceneOpenArgs>(record));
  }

  void StepUntilRevealed() {
    // The animator covers the whole row with the skip button, so this also works when the roulette
    // itself is hidden, as in a new player's first two results. The extra wait lets the row finish
    // moving before it is clicked.
    game.StepUntil([] { return ui().rouletteRectAnimator->GetBool("isVisible"); }, "the roulette");
    game.Wait(0.3);
  }

  void StopAt(int pocket) {
    // The pointer keeps swinging, so the click has to come in the very frame in which it stands on
    // the wanted pocket.
    game.StepUntil([=] { return ui().roulette->GetSelectedItemIndex() == pocket; });
    game.Click(ui().stopRoulettePointerDownHandler);
  }

  void Dismiss(EPZPopupType type) {
    // Waits for the popup before pressing the back key, because a key pressed too early would go
    // to the scene below.
    game.StepUntilPopup(type);
    game.PressKey(Qt::Key_Escape);
  }
};

// Follows a new player through five clears: coins and skips for four plays, a level-up at the
// third, and the first treasure with its skin at the fifth.
TEST_F(PlayResult, LeadsANewPlayerToTheFirstTreasure) {
  StartNextPlay();
  for (int play = 1; play <= 4; ++play) {
    SCOPED_TRACE(play);
    const int before = coins().amount();
    const int base = Clear()->baseCoin->amount;
    // The third clear brings level 2. The popup shows the levels before, at and after it, and the
    // roulette has to wait until it is closed.
    if (play == 3) {
      auto& levelUp =
          dynamic_cast<PZUITikloLevelUpPopup&>(*game.StepUntilPopup(EPZPopupType::TikloLevelUp));
      game.Wait(0.8);
      game.SavePicture("TikloLevelUp");
      EXPECT_EQ(levelUp.tiklo->levelTmpText->text(), "Lv.2");
      EXPECT_THAT(levelUp.previousLevelUpItem->descriptionTmpText->text(), StartsWith("Walls"));
      EXPECT_THAT(levelUp.currentLevelUpItem->descriptionTmpText->text(), StartsWith("Stars"));
      EXPECT_THAT(levelUp.nextLevelUpItem->descriptionTmpText->text(), StartsWith("Ice"));
      EXPECT_FALSE(ui().rouletteRectAnimator->GetBool("isVisible"));
      game.Click(levelUp.closeButtons.front());
    }
    StepUntilRevealed();
    game.Wait(0.4);
    game.SavePicture(play == 4 ? "PlayResult" : fmt::format("PlayResultOfPlay{}", play));
    // The guide points at the button in the first result and not in the later ones.
    EXPECT_EQ(ui().rouletteRectAnimator->GetBool("shouldGuideButton"), play == 1);
    EXPECT_EQ(ui().roulette->isVisible(), play >= 3);  // Advertising begins at level 2.
    EXPECT_EQ(ui().treasureBoxProgressBar->amountTmpText->text(), fmt::format("{} / 5", play));

    game.Click(ui().skipRouletteButton);
    game.StepUntilAnswered();
    EXPECT_EQ(AmountIn(ui().claimedCoin), base);
    // Skipping pays the plain amount, no more and no less, and the next play then starts by
    // itself, so the loop has no need to start one.
    EXPECT_EQ(coins().amount(), before + base);
    game.StepUntilScene(EPZSceneType::MainPlay);
  }

  Clear();
  StepUntilRevealed();
  game.Wait(1);
  game.SavePicture("PlayResultTreasure");
  // No coins are multiplied in the treasure's roulette, so the widget is hidden and reads -1. The
  // jackpot pocket has no text, as its prize is a skin.
  EXPECT_EQ(AmountIn(ui().multipledCoin), -1);
  EXPECT_EQ(ui().roulette->items[kJackpot]->tmpText->text(), "");

  // Skipping asks first, and can be taken back.
  game.Click(ui().skipRouletteButton);
  game.Wait(0.4);
  game.SavePicture("NegativeConfirm");
  // Closing the question takes the skip back, and the roulette must still be there to be stopped
  // below.
  game.Click(game.FindPopup(EPZPopupType::NegativeConfirm)->closeButtons.front());

  const std::size_t skins = PZManager::skin().GetPlayerSkins().size();
  StopAt(kJackpot);
  WatchAd();
  EXPECT_EQ(PZManager::skin().GetPlayerSkins().size(), skins + 1);
  Dismiss(EPZPopupType::NewSkin);
  game.StepUntilScene(EPZSceneType::MainPlay);
}

TEST_F(PlayResult, APrizeThatAnAdvertisementEarnedOutlivesAKillBeforeItCloses) {
  StartNextPlay();
  for (int play = 1; play <= 5; ++play) {
    SCOPED_TRACE(play);
    const int base = Clear()->baseCoin->amount;
    if (play == 3) Dismiss(EPZPopupType::TikloLevelUp);
    StepUntilRevealed();
    // Plays 1 and 2 have no roulette to stop, and play 4 is skipped to reach the fifth clear. That
    // leaves play 3 for a coin jackpot and play 5 for the skin.
    if (play < 3 || play == 4) {
      game.Click(ui().skipRouletteButton);
      game.StepUntilScene(EPZSceneType::MainPlay);
      continue;
    }
    const int coinsBefore = coins().amount();
    const std::size_t skinsBefore = PZManager::skin().GetPlayerSkins().size();
    StopAt(kJackpot);
    KillOnceTheAdHasPaid();
    if (play == 3) {
      // Strictly more than the base: a play settled without its claim would give exactly the base,
      // and that would mean the prize was lost.
      EXPECT_GT(coins().amount(), coinsBefore + base) << "The jackpot, not the bare coins.";
    } else {
      EXPECT_EQ(PZManager::skin().GetPlayerSkins().size(), skinsBefore + 1);
      EXPECT_GE(coins().amount(), coinsBefore + base);
    }
    // The kill ended the chain of scenes, so the next play has to be started from the lobby. After
    // a skip, the result scene does this itself.
    StartNextPlay();
  }
}

// The game is killed before the back end has made the claim, or after it has made it and lost the
// answer: the claim is sent again before the game enters, which would settle the play without it.
TEST_F(PlayResult, APrizeThatAnAdvertisementEarnedComesOnceThoughTheBackEndHadNotAnsweredTheKill) {
  using Fault = OnlineGame::Fault;
  // The two faults stand for the two moments of a kill: with a stall the claim has not been
  // carried out, with a dropped reply it has, but the game never heard of it. Both must lead to
  // one payment.
  const Fault stall{Fault::Kind::kStall};
  const Fault dropped{Fault::Kind::kDropReply, Plovik::Rpc::StatusCode::Internal};
  StartNextPlay();
  for (int play = 1; play <= 5; ++play) {
    SCOPED_TRACE(play);
    Clear();
    if (play == 3) Dismiss(EPZPopupType::TikloLevelUp);
    StepUntilRevealed();
    if (play < 3) {
      game.Click(ui().skipRouletteButton);
      game.StepUntilScene(EPZSceneType::MainPlay);
      continue;
    }
    const bool isSkin = play == 5;  // The treasure's roulette, after five clears; else coins.
    const int coinsBefore = coins().amount();
    const std::size_t skinsBefore = PZManager::skin().GetPlayerSkins().size();
    StopAt(kJackpot);
    // Read before the kill, while the widget still exists. The exact amount is needed afterwards,
    // as it tells one payment from none and from two.
    const int jackpot = AmountIn(ui().multipledCoin);
    // Play 4 loses its answer, while plays 3 and 5 are stalled. Coins are thus tried with both
    // faults and the skin with the stall.
    KillWhileTheBackEndHolds("ClaimMainPlayRouletteReward", play == 4 ? dropped : stall);
    if (isSkin) {
      EXPECT_EQ(PZManager::skin().GetPlayerSkins().size(), skinsBefore + 1);
    } else {
      EXPECT_EQ(coins().amount(), coinsBefore + jackpot) << "The jackpot, and only once.";
    }
    // The saved claim must be dropped once it is settled, or it would be sent again at the next
    // start.
    EXPECT_FALSE(PZPrefStore::HasKey<PZUnansweredClaimPref>());
    StartNextPlay();
  }
}

// The player owns the gift and the treasure as soon as the reply is in, but the counter holds them
// back until they are shown. With 1000 coins, a gift of 80 and a treasure of 50 it would read 870,
// then 920 once the gift is open, then 1000.
TEST_F(PlayResult, CoinsReachTheCounterAsTheGiftAndTheTreasureShowThem) {
  EnterAsRegular();  // One clear short of the treasure, and the day's gift not yet won.
  StartNextPlay();
  const Record record = Clear();
  const auto* const counter = GetComponentInChildren<PZUIPlayerCurrency>(&ui());
  const auto shown = [&] { return std::stoi(counter->amountTmpText->text()); };
  const int gift = record->dailyRewardCurrencies.at(0).amount;
  const int treasure = record->treasureBoxCoins;
  // With a treasure of 0 the later comparisons would hold without proving anything.
  ASSERT_GT(treasure, 0);
  EXPECT_EQ(shown(), coins().amount() - gift - treasure);

  auto& popup = Await<PZUIDailyPlayRewardPopup>(EPZPopupType::DailyPlayReward);
  EXPECT_EQ(shown(), coins().amount() - gift - treasure) << "The gift is still shut.";
  // The first press of the back key opens the gift and leaves the popup up; the second, after the
  // coins have flown, closes it.
  game.PressKey(Qt::Key_Escape);
  ASSERT_EQ(game.FindPopup(EPZPopupType::DailyPlayReward), &popup) << "The back key opens it.";
  game.Wait(0.8);
  EXPECT_TRUE(game.Shows(std::to_string(gift)));
  EXPECT_EQ(shown(), coins().amount() - treasure);
  game.PressKey(Qt::Key_Escape);
  EXPECT_EQ(game.FindPopup(EPZPopupType::DailyPlayReward), nullptr);

  game.StepUntil(
      [] {
        return ui().treasureBoxCoinRect->isVisible() ||
               GameDriver::FindPopup(EPZPopupType::TikloLevelUp);
      },
      "the treasure");
  // A level-up may or may not come before the treasure. It is closed if it is there, since the
  // treasure's coins wait behind it.
  if (auto* const levelUp = game.FindPopup(EPZPopupType::TikloLevelUp)) levelUp->Close();
  game.StepUntil([] { return ui().treasureBoxCoinRect->isVisible(); }, "its coins");
  EXPECT_TRUE(game.Shows(fmt::format("+{}", treasure)));
  EXPECT_EQ(shown(), coins().amount());
  game.Wait(1);
  game.SavePicture("PlayResultTreasureCoins");
}

TEST_F(PlayResult, TapsThatGoOnAfterSkippingBuyNothingInTheNextPlay) {
  // Gives the player enough coins for a hint. With an empty purse, a stray tap in the next play
  // could buy nothing and the test would pass for the wrong reason. Entering the lobby loads the
  // new balance.
  game.EditDatabase("REPLACE INTO currencies SELECT id, 1, 1240 FROM players;");
  game.EnterLobby();
  StartNextPlay();
  for (const bool isTappingAllAlong : {true, false}) {
    SCOPED_TRACE(isTappingAllAlong);
    const int base = Clear()->baseCoin->amount;
    StepUntilRevealed();
    const int before = coins().amount();
    // Taken while the button is in view; the taps go on at this point after the scene has changed.
    const QPointF onSkip = game.CenterOf(ui().skipRouletteButton);
    if (isTappingAllAlong) {
      game.SavePicture("PlayResultSkip");
    } else {
      // A single tap just before the next play, and the run goes on there.
      game.Click(onSkip);
      // The tap after this comes while the next scene is loading. The run then begins just before
      // the play and not on the skip button's own scene.
      game.StepUntil([] { return PZManager::scene().IsLoading(); }, "the next play");
      game.Click(onSkip);
    }
    // Several taps a second, until well after the next play has begun.
    for (double start = Time::RealNow(); Time::RealNow() - start < 3;) {
      game.Click(onSkip);
      game.Wait(0.12);
    }
    ASSERT_EQ(game.engine().sceneName(), "MainPlay");
    EXPECT_TRUE(game.scene().playRecord()->isPlaying);
    EXPECT_EQ(game.RequestCount("GetMainPlayPuzzleHint"), 0);
    EXPECT_EQ(coins().amount(), before + base);
  }
}

// The popup's close button is tapped on and on, and the taps after it has closed fall on the
// result scene, where a press can stop the roulette.
TEST_F(PlayResult, TapsThatGoOnFromTheLevelUpPopupDoNotStopTheRoulette) {
  AdRule(EKXAdsType::ResultDefaultRoulette).isOn = true;
  PZManager::tiklo().SetLevel(3);
  // The level and the flag are set by hand, as this record never went through a reply that would
  // set them.
  PZManager::tiklo().shouldOpenLevelUpPopup = true;
  Open(MakeResult(Plovik::MAIN_STAGE_TYPES_NORMAL));
  PZUIPopup* const levelUp = game.StepUntilPopup(EPZPopupType::TikloLevelUp);
  game.Wait(0.8);
  const QPointF onClose = game.CenterOf(levelUp->closeButtons.front());
  // Several taps a second, until well after the roulette has come.
  for (double start = Time::RealNow(); Time::RealNow() - start < 3;) {
    game.Click(onClose);
    game.Wait(0.12);
  }
  ASSERT_EQ(game.FindPopup(EPZPopupType::TikloLevelUp), nullptr);
  ASSERT_TRUE(ui().rouletteRectAnimator->GetBool("isVisible"));
  EXPECT_TRUE(ui().stopRoulettePointerDownHandler->isVisible()) << "The roulette still swings.";

  // After a pause a press counts again: the roulette stops on the first pocket and leads to its
  // advertisement.
  game.Wait(Input::kRunPauseSeconds);
  StopAt(0);
  EXPECT_FALSE(ui().stopRoulettePointerDownHandler->isVisible());
  WatchAd();
}

TEST_F(PlayResult, StoppingShowsAnAdvertisementAndPaysWhatWasShown) {
  AdRule(EKXAdsType::ResultDefaultRoulette).isOn = true;
  StartNextPlay();
  // Each pair holds a pocket and its multiple in tenths: 15 for x1.5 and 40 for x4. Whole numbers
  // keep the expected prize free of rounding by floating point.
  for (const auto& [pocket, tenths] : {std::pair(0, 15), {kJackpot, 40}}) {
    SCOPED_TRACE(pocket);
    const int base = Clear()->baseCoin->amount;
    const int before = coins().amount();
    const int claims = game.RequestCount("ClaimMainPlayRouletteReward");
    StepUntilRevealed();
    EXPECT_TRUE(game.Shows("x1.5") && game.Shows("x2") && game.Shows("x4"));

    StopAt(pocket);
    // Rounds up to a whole coin. With a base of 15, x1.5 gives (225 + 9) / 10 = 23 and x4 gives
    // (600 + 9) / 10 = 60.
    const int prize = (base * tenths + 9) / 10;
    EXPECT_EQ(AmountIn(ui().multipledCoin), prize);
    EXPECT_FALSE(ui().stopRoulettePointerDownHandler->isVisible() ||
                 ui().skipRouletteButton->isVisible() || ui().replayButton->isVisible());
    // The claim goes out after the advertisement and not when the roulette stops, so the count
    // must not have moved yet.
    EXPECT_EQ(game.RequestCount("ClaimMainPlayRouletteReward"), claims);

    WatchAd();
    game.Wait(0.35);
    game.SavePicture(pocket == kJackpot ? "PlayResultJackpot" : "PlayResultClaimed");
    EXPECT_EQ(AmountIn(ui().claimedCoin), prize);
    EXPECT_EQ(coins().amount(), before + prize);
    // The jackpot has its own shower of coins in place of the usual one, so exactly one of the two
    // animations holds any items.
    EXPECT_EQ(ui().jackpotCoinAnim->childItems().empty(), pocket != kJackpot);
    EXPECT_EQ(ui().coinAnim->childItems().empty(), pocket == kJackpot);
    game.StepUntilScene(EPZSceneType::MainPlay);
  }
}

// The player has 7 steps in each case. Against a rival with 9 that is a win and the player's piece
// is drawn 1.25 times as large; against 5 it is a loss, and 0.8 is the same ratio the other way
// round.
TEST_F(PlayResult, ShowsTheSummaryOfItsStage) {
  const struct {
    const char* picture;
    Plovik::MainStageTypes stageType;
    const char* rivalSteps;
    const char* headline;
    qreal myGrowth;  // Against the rival's piece.
  } kCases[] = {
      {"PlayResultWin", Plovik::MAIN_STAGE_TYPES_COMPETITION, "RDLURDLUR", "Win", 1.25},
      {"PlayResultLoss", Plovik::MAIN_STAGE_TYPES_COMPETITION, "RDLUR", "Clear!", 0.8},
      {"PlayResultBoss", Plovik::MAIN_STAGE_TYPES_BOSS, nullptr, "Challenge won!", 1},
      {"PlayResultRich", Plovik::MAIN_STAGE_TYPES_NONE, nullptr, "Clear!", 1},
  };
  AdRule(EKXAdsType::ResultDefaultRoulette).isOn = true;
  PZManager::account().SetNickname(kLongNickname);
  coins().ChangeAmount(999999);
  for (const auto& test : kCases) {
    SCOPED_TRACE(test.picture);
    const Record record = MakeResult(test.stageType);
    if (test.rivalSteps) {
      record->competitionContext->clearSteps = test.rivalSteps;
      // The play is cleared again with the same steps, so that the outcome is worked out against
      // the rival's steps set on the line above.
      record->ClearPlay(record->clearSteps, 7, 2);
    }
    if (test.stageType == Plovik::MAIN_STAGE_TYPES_NONE) record->baseCoin->amount = 123456;
    Open(record);
    StepUntilRevealed();
    game.Wait(0.3);
    game.SavePicture(test.picture);

    // Tries all three headlines in each case, so one that is wrongly shown beside the right one is
    // noticed as well.
    for (const std::string_view headline : {"Win", "Clear!", "Challenge won!"}) {
      EXPECT_EQ(game.Shows(headline), headline == test.headline) << headline;
    }
    EXPECT_TRUE(game.Shows("7 Moves"));
    EXPECT_DOUBLE_EQ(
        ui().myPlovikSkinRenderer->scale() / ui().competitorPlovikSkinRenderer->scale(),
        test.myGrowth);
    if (!test.rivalSteps) continue;
    EXPECT_TRUE(game.Shows(fmt::format("{} Moves", std::strlen(test.rivalSteps))));
    EXPECT_EQ(ui().myPlovikAnimators.front()->GetBool("isWin"), test.myGrowth > 1);
    EXPECT_EQ(ui().competitorPlovikAnimators.front()->GetBool("isWin"), test.myGrowth < 1);
  }

  game.Click(ui().replayButton);
  game.StepUntilPopup(EPZPopupType::Replay);
  game.StepUntilAnswered();
  EXPECT_EQ(game.RequestCount("GetMainPlayReplay"), 1);
}

TEST_F(PlayResult, AnUnknownRouletteOrOneWithoutPocketsIsNone) {
  constexpr int kEmptyRoulette = 3;
  // A copy of the back end's tables with one more roulette that has no pockets. It goes to the
  // game alone, which must treat it like the id 99 that no table lists.
  Plovik::ConfigDto tables = Plovik::Backend::Tables().config();
  auto& empty = *tables.add_roulette_template_list();
  empty.set_id(kEmptyRoulette);
  empty.set_is_special(true);
  PZManager::serverConfig().UpdateConfig(tables);
  AdRule(EKXAdsType::ResultSpecialRoulette).isOn = true;

  for (const int rouletteId : {kEmptyRoulette, 99}) {
    SCOPED_TRACE(rouletteId);
    Open(MakeResult(Plovik::MAIN_STAGE_TYPES_NORMAL, rouletteId));
    StepUntilRevealed();
    EXPECT_FALSE(ui().roulette->isVisible() || ui().stopRoulettePointerDownHandler->isVisible());
    // With nothing to spin for, the base of 15 coins is shown as claimed at once.
    EXPECT_EQ(AmountIn(ui().claimedCoin), 15);

    // No question is asked; and the back end refuses a play that it does not know.
    game.Click(ui().skipRouletteButton);
    game.StepUntilScene(EPZSceneType::Lobby);
  }
}

// Giving up the skin sends the pocket -1. With the advertisement's rule off there is nothing to
// stop or skip: the prize is claimed without a press.
TEST_F(PlayResult, ASpecialRouletteIsGivenUpOnConfirmationOrGrantedWithoutItsAdvertisement) {
  AdRule(EKXAdsType::ResultSpecialRoulette).isOn = true;
  Open(MakeResult(Plovik::MAIN_STAGE_TYPES_NORMAL, kSkinRoulette));
  StepUntilRevealed();
  game.Click(ui().skipRouletteButton);
  game.Click(dynamic_cast<PZUIConfirmPopup&>(*game.FindPopup(EPZPopupType::NegativeConfirm))
                 .confirmButton);
  game.StepUntilScene(EPZSceneType::Lobby);
  EXPECT_EQ(game.log.Count("\"roulettePocketIdx\":-1"), 1);

  AdRule(EKXAdsType::ResultSpecialRoulette).isOn = false;
  Open(MakeResult(Plovik::MAIN_STAGE_TYPES_NORMAL, kSkinRoulette));
  EXPECT_FALSE(ui().skipRouletteButton->isVisible());
  game.StepUntilScene(EPZSceneType::Lobby);
  EXPECT_EQ(game.RequestCount("ClaimMainPlayRouletteReward"), 2);
  // Still one from the first half, so the second claim named a real pocket and did not give the
  // prize up.
  EXPECT_EQ(game.log.Count("\"roulettePocketIdx\":-1"), 1);
}

TEST_F(PlayResult, EveryThirdSkipShowsAnAdvertisement) {
  auto& rule = AdRule(EKXAdsType::ResultSkipRoulette);
  rule.isOn = true;
  rule.count = 3;
  // The stored counter starts at 1, so the two skips below are the second and the third. With a
  // count of 3 in the rule, the third is the one that shows an advertisement.
  PZPrefStore::SetObject(PZAdsPref{.ingamePlayNextCounter = 1});

  for (const int skip : {2, 3}) {
    Open(MakeResult(Plovik::MAIN_STAGE_TYPES_NORMAL));
    StepUntilRevealed();
    game.Click(ui().skipRouletteButton);
    if (skip == 3) WatchAd();
    game.StepUntilScene(EPZSceneType::Lobby);
    EXPECT_EQ(PZPrefStore::GetObject<PZAdsPref>().ingamePlayNextCounter, skip);
    // The log is counted over the whole test and compared with a boolean: 0 entries after the
    // second skip, 1 after the third.
    EXPECT_EQ(game.log.Count("\"withAds\":true"), skip == 3);
  }
}

TEST_F(PlayResult, TheDailyRewardComesBeforeTheLevelUpAndCannotStopIt) {
  for (const bool canOpenDaily : {true, false}) {
    if (!canOpenDaily) {
      game.log.Allow("DailyPlayReward");
      // Without its attributes the popup cannot be opened, and the lobby is entered again with the
      // changed options. The level-up must then come without the gift before it.
      game.options.config.popupAttributes.erase(EPZPopupType::DailyPlayReward);
      game.EnterLobby();
    }
    const Record record = MakeResult(Plovik::MAIN_STAGE_TYPES_NORMAL);
    record->dailyRewardCurrencies = {*record->baseCoin};
    // Level 20 is the highest, so the popup has no next level to show and says that Tiklo is
    // complete.
    PZManager::tiklo().SetLevel(20);
    PZManager::tiklo().shouldOpenLevelUpPopup = true;
    Open(record);

    if (canOpenDaily) {
      auto* const daily = game.StepUntilPopup(EPZPopupType::DailyPlayReward);
      EXPECT_EQ(AmountIn(dynamic_cast<PZUIDailyPlayRewardPopup&>(*daily).dailyCoin), 15);
      // One popup at a time: the level-up must wait until the gift is closed.
      EXPECT_EQ(game.FindPopup(EPZPopupType::TikloLevelUp), nullptr);
      daily->Close();
    }
    auto& levelUp =
        dynamic_cast<PZUITikloLevelUpPopup&>(*game.StepUntilPopup(EPZPopupType::TikloLevelUp));
    game.Wait(1.5);
    game.SavePicture("TikloLevelUpHighest");
    EXPECT_FALSE(levelUp.nextLevelUpItem->isVisible());
    EXPECT_TRUE(game.Shows("Tiklo is complete!"));
    levelUp.Close();
    StepUntilRevealed();
  }
}

TEST_F(PlayResult, TheNextPlayWaitsForEveryNewSkin) {
  // A play that the back end knows, as its claim has to be accepted for a next play to follow. The
  // record is then given two new skins and opened afresh.
  const Record record = ClearFirstPlay();
  record->newSkins = {Skin(10001), Skin(20001)};
  Open(record);
  StepUntilRevealed();
  game.Click(ui().skipRouletteButton);

  for (int skin = 0; skin < 2; ++skin) {
    game.StepUntilPopup(EPZPopupType::NewSkin);
    game.Wait(1.5);
    game.StepUntilAnswered();
    // The one request is from the first play. Waiting with a skin still on show must not start
    // another, and that holds for the second skin as well as the first.
    ASSERT_EQ(game.RequestCount("StartMainPlay"), 1);
    Dismiss(EPZPopupType::NewSkin);
  }
  game.StepUntilScene(EPZSceneType::MainPlay);
}

TEST_F(PlayResult, AClaimThatOutlivesTheSceneStillPays) {
  const int base = ClearFirstPlay()->baseCoin->amount;
  const int before = coins().amount();
  StepUntilRevealed();
  // The skip is sent and the scene left before the answer. The coins must still arrive, but a
  // scene that has gone must not start the next play, so the count stays at 1.
  LeaveBeforeTheReply("ClaimMainPlayRouletteReward",
                      [this] { game.Click(ui().skipRouletteButton); });
  game.Wait(1.5);
  EXPECT_EQ(coins().amount(), before + base);
  EXPECT_EQ(game.RequestCount("StartMainPlay"), 1);
  // The replies are logged whole, but only for those who ask for them.
  EXPECT_EQ(game.log.LevelOf("EndMainPlayRep:\\n{"), Log::Level::Debug);
  EXPECT_EQ(game.log.LevelOf("ClaimMainPlayRouletteRewardRep\\n{"), Log::Level::Debug);
}

TEST_F(PlayResult, MaintenanceLeadsToTheLogin) {
  ClearFirstPlay();
  StepUntilRevealed();
  // Set before the skip: on its way to the next play the scene meets the flag, goes to the login
  // and sends no second StartMainPlay.
  PZManager::cdnConfig().ConfigData.isUnderMaintenance = true;
  game.Click(ui().skipRouletteButton);
  game.StepUntilScene(EPZSceneType::Login);
  EXPECT_EQ(game.RequestCount("StartMainPlay"), 1);
}

TEST_F(PlayResult, ARefusedNextPlayLeadsToTheLobby) {
  ClearFirstPlay();
  StepUntilRevealed();
  game.Click(ui().skipRouletteButton);
  // The claim has to be answered before the player is deleted. It is then the request for the next
  // play that gets refused, which the count of 2 confirms.
  game.StepUntilAnswered();
  game.EditDatabase("DELETE FROM players");
  game.StepUntilScene(EPZSceneType::Lobby);
  EXPECT_EQ(game.RequestCount("StartMainPlay"), 2);
}

}  // namespace
}  // namespace PZ
