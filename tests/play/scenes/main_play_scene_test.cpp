#include <gmock/gmock.h>

#include "app/core/manager.h"
#include "app/core/ui_popup.h"
#include "app/game/skin_control.h"
#include "app/game/stage_play_control.h"
#include "app/game/tiklo_control.h"
#include "app/services/haptic_control.h"
#include "app/services/sound_control.h"
#include "platform/device/ads/house_card.h"
#include "platform/engine/engine.h"
#include "play/ui/widgets/settings/setting_toggle.h"
#include "protocol/schema/StagePlayService.pb.h"
#include "tests/play/main_play_game.h"

namespace PZ {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Property;

constexpr QPointF kOnTheBoard{540, 1200};

class MainPlay : public testing::Test, public MainPlayGame {
 protected:
  std::shared_ptr<PZPuzzlePlayRecord> Begin(const std::string& level = kLevel) {
    const auto record = MakeRecord(Plovik::MAIN_STAGE_TYPES_NORMAL, level);
    Open(record);
    StepUntilPlaying();
    return record;
  }

  void BuyHint() {
    Click(ui().nextHintButton);
    StepUntilAnswered();
  }

  static std::string Overlay() { return ui().worldOverlayAnimator->CurrentState(); }
};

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
    Wait(0.4);
    SavePicture("MainPlayIntro" + name);
    EXPECT_TRUE(Shows(stage.intro));
    EXPECT_FALSE(TakesInput());
    EXPECT_EQ(record->playTime, 0);

    StepUntilPlaying();
    Slide("R");  // From the very first frame.
    EXPECT_TRUE(Shows("1 Moves"));
    EXPECT_FALSE(Shows(stage.intro));
    EXPECT_EQ(Shows("Challenge"), stage.title == "Challenge");
    EXPECT_TRUE(stage.title.empty() || Shows(stage.title));
    EXPECT_EQ(PZManager::sound().lastPlayedBgmType, stage.music);
    EXPECT_GT(record->playTime, 0);
    SavePicture("MainPlay" + name);
  }

  Open(MakeRecord(Plovik::MAIN_STAGE_TYPES_NONE));
  EXPECT_TRUE(TakesInput()) << "A stage without an intro begins at once.";
}

TEST_F(MainPlay, TheGuidesTeachSwipingAndThenTheButtons) {
  StartNextPlay();
  Wait(0.5);
  SavePicture("MainPlaySwipeGuide");
  EXPECT_TRUE(Shows("or press the arrow keys"));
  EXPECT_FALSE(ui().undoButton->isVisible());

  Slide("R");
  PressKey(Qt::Key_Z);
  PressKey(Qt::Key_R);
  Wait(1);
  EXPECT_EQ(board().GetSteps(), "R");
  EXPECT_FALSE(Shows("Swipe to slide to the flag"));

  Slide("DL");
  Wait(0.35);
  SavePicture("MainPlayClear");
  EXPECT_TRUE(Shows("Clear!"));
  StepUntilScene(EPZSceneType::PlayResult);
  EXPECT_EQ(PZManager::stagePlay().GetTreasureBoxProgressAmount(), 1);

  StartNextPlay();
  Wait(1);
  SavePicture("MainPlayButtonsGuide");
  EXPECT_TRUE(Shows("or tap twice"));
  EXPECT_TRUE(ui().undoButton->isVisible());
}

TEST_F(MainPlay, UndoResetAndTheHoldShowOverTheBoard) {
  Begin();
  Slide("LR");
  Click(ui().undoButton);
  EXPECT_EQ(Overlay(), "Undo");
  Wait(0.15);
  SavePicture("MainPlayUndo");
  StepUntil([this] { return Shows("1 Moves"); });

  Click(ui().resetButton);
  EXPECT_EQ(Overlay(), "Reset");
  EXPECT_TRUE(Shows("0 Moves"));

  Slide("L");
  Wait(1);
  MouseDown(kOnTheBoard);
  EXPECT_FALSE(ui().resetProgressRect->isVisible());
  Wait(0.9);
  EXPECT_TRUE(ui().resetProgressRect->isVisible());
  EXPECT_NEAR(ui().resetProgressImage->fillAmount(), 0.6, 0.1);
  SavePicture("MainPlayHold");
  Wait(0.5);
  EXPECT_FALSE(ui().resetProgressRect->isVisible());
  EXPECT_TRUE(Shows("0 Moves"));
}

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
    record->SetHintContext({kLevel, c.hints, 3});
    Open(record);
    Wait(1);
    SavePicture(std::string("MainPlay") + c.name);
    EXPECT_EQ(ui().numHintsTmpText->text(), std::to_string(std::strlen(c.hints)));
    EXPECT_EQ(ui().nextHintCost->isVisible(), c.showsPrice);
    EXPECT_EQ(ui().nextHintCostWithAd->isVisible(), c.showsAd);
    EXPECT_EQ(ui().nextHintButton->interactable(), c.canBeClicked);
  }
}

TEST_F(MainPlay, AHintCostsCoinsOrAnAdvertisementAndResetsTheBoard) {
  ReachButtonsGuide();
  Slide("D");
  const int before = coins().amount();
  BuyHint();
  EXPECT_EQ(coins().amount(), before - 30);
  EXPECT_EQ(ui().numHintsTmpText->text(), "1");
  EXPECT_EQ(board().GetSteps(), "");
  EXPECT_EQ(board().TotalStepCount, 1);
  EXPECT_TRUE(TakesInput());

  PZManager::tiklo().SetLevel(2);
  coins().ChangeAmount(0);
  Click(ui().resetButton);
  Click(ui().nextHintButton);
  StepUntil([] { return FindObject<HouseCard>() != nullptr; }, "the advertisement");
  EXPECT_FALSE(TakesInput());
  Wait(FindObject<HouseCard>()->lockedSeconds + 0.5);
  Click(FindObject<HouseCard>()->closeButton);
  StepUntil(TakesInput, "the hint");
  EXPECT_EQ(ui().numHintsTmpText->text(), "2");
  EXPECT_EQ(coins().amount(), before - 30) << "The back end charged nothing more.";
}

TEST_F(MainPlay, AHintThatFailsInTransportGivesBackTheInputAndTheButton) {
  log.Allow("GetMainPlayPuzzleHintRep");
  ReachButtonsGuide();
  Slide("D");
  FailNext("GetMainPlayPuzzleHint");
  BuyHint();
  PressKey(Qt::Key_Escape);  // The error popup.
  EXPECT_TRUE(TakesInput());
  EXPECT_EQ(board().GetSteps(), "D");

  BuyHint();
  EXPECT_EQ(ui().numHintsTmpText->text(), "1");
}

TEST_F(MainPlay, AWonPlayIsNeitherLostNorChargedForWhileItIsReported) {
  ReachButtonsGuide();
  Solve();
  const std::string steps = board().GetSteps();

  for (Button* button :
       {ui().undoButton, ui().resetButton, ui().nextHintButton, ui().lobbyButton}) {
    Click(button);
  }
  PressKey(Qt::Key_Escape);
  EXPECT_EQ(FindPopup(EPZPopupType::Confirm), nullptr);
  ASSERT_EQ(engine().sceneName(), "MainPlay");
  FindObject<PZUISettingToggle>()->OnClickCloseButton();
  PressKey(Qt::Key_Z);
  PressKey(Qt::Key_R);
  EXPECT_EQ(board().GetSteps(), steps);

  StepUntilScene(EPZSceneType::PlayResult);
  EXPECT_EQ(RequestCount("GetMainPlayPuzzleHint"), 0);
  EXPECT_EQ(PZManager::stagePlay().GetTreasureBoxProgressAmount(), 2);
}

TEST_F(MainPlay, LeavingMarksThePlayAsExitedAndARefusedClearLeadsToTheLobby) {
  auto record = Begin();
  PressKey(Qt::Key_Escape);
  Wait(0.3);
  Click(dynamic_cast<PZUIConfirmPopup&>(*StepUntilPopup(EPZPopupType::Confirm)).confirmButton);
  StepUntilScene(EPZSceneType::Lobby);
  EXPECT_EQ(record->result, Plovik::PUZZLE_PLAY_RESULT_TYPES_EXIT);
  EXPECT_EQ(RequestCount("EndMainPlay"), 0);

  record = Begin("!$?");
  Slide("R");
  const float playTime = record->playTime;
  StepUntilScene(EPZSceneType::Lobby);
  EXPECT_EQ(RequestCount("EndMainPlay"), 1);
  EXPECT_EQ(record->clearSteps, "R");
  EXPECT_EQ(record->gainedSubtargetCount, 1);
  EXPECT_EQ(record->playTime, playTime);
  EXPECT_FALSE(record->endLevelSnapshot);
}

TEST_F(MainPlay, TheReplyIsAppliedToThePlayerAndTheRecord) {
  Plovik::EndMainPlayRep reply;
  reply.set_result(Plovik::RESULT_TYPES_SUCCEEDED);
  reply.set_tiklo_level(1);
  const int before = coins().amount();

  auto record = Begin();
  scene().OnEndMainPlay(reply);
  StepUntilScene(EPZSceneType::PlayResult);
  EXPECT_EQ(coins().amount(), before) << "Without items_changed nothing changes.";
  EXPECT_FALSE(PZManager::tiklo().shouldOpenLevelUpPopup);
  EXPECT_FALSE(record->hasOpenTreasureBox);
  EXPECT_THAT(record->dailyRewardCurrencies, IsEmpty());

  reply.set_tiklo_level(2);
  reply.set_roulette_id(1);
  reply.mutable_treasure_box_open_receipt();
  for (const int templateId : {10003, 10004}) {
    auto& skin = *reply.mutable_items_changed()->add_skins();
    skin.set_id(templateId);
    skin.set_template_id(templateId);
    skin.set_skin_part_template_id(1);
  }
  auto& daily = *reply.mutable_daily_play_reward_receipt()->mutable_granted_items();
  daily.add_skins()->set_template_id(10004);
  daily.add_currencies()->set_template_id(coins().templateId());
  daily.mutable_currencies(0)->set_value(80);

  record = Begin();
  scene().OnEndMainPlay(reply);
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

TEST_F(MainPlay, TheSkinButtonCallsUntilItIsUsedAndTheBoardFollowsTheSkins) {
  const auto isEmphasized = [] {
    return ui().plovikSkinButtonRectAnimator->GetBool("isEmphasized");
  };
  Begin();
  EXPECT_TRUE(isEmphasized());
  Click(ui().plovikSkinButton);
  EXPECT_NE(FindPopup(EPZPopupType::PlovikSkinInventory), nullptr);
  EXPECT_FALSE(isEmphasized());

  const std::vector<PZSkin> worn = board().EquippedSkins;
  PZManager::skin().SetEquippedSkin(worn.front(), false);
  StepUntilAnswered();
  EXPECT_EQ(board().EquippedSkins.size(), worn.size() - 1);

  Begin();
  EXPECT_FALSE(isEmphasized());
}

TEST_F(MainPlay, TheDrawerMutesAndHoldsTheBoardWhileItIsOpen) {
  PZManager::sound().SetEffect(false, /*shouldSave=*/true);
  Begin();
  PZUISettingToggle& drawer = *FindObject<PZUISettingToggle>();
  Click(drawer.settingToggle);
  Wait(0.3);
  SavePicture("MainPlayDrawer");
  EXPECT_FALSE(TakesInput());
  EXPECT_TRUE(drawer.effectToggle->isOn());

  Click(drawer.bgmToggle);
  Click(drawer.effectToggle);
  Click(drawer.hapticToggle);
  EXPECT_FALSE(PZSoundControl::isBgmOn());
  EXPECT_TRUE(PZSoundControl::isEffectOn());
  EXPECT_FALSE(PZManager::Haptic().useHaptic());

  Click(kOnTheBoard);
  EXPECT_FALSE(drawer.settingToggle->isOn());
  Slide("L");
  EXPECT_EQ(board().GetSteps(), "L");
}

}  // namespace
}  // namespace PZ
