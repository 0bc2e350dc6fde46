/*
 * Takes one puzzle from its intro through play and hints to the report of the clear. Initialize
 * hands the record to SetPlayRecord, which builds the board, wires the buttons and starts the
 * intro routine; from then on the board's updates drive the step count, the hints and, at the end,
 * ClearPlay. Input is held under separate reasons, Intro, Hint and Clear, so releasing one leaves
 * the others in force. Once isCleared_ is set, callbacks wrapped in UntilCleared do nothing, and a
 * late tap or reply cannot disturb the report that DoEndMainPlayWithDelay sends.
 */
#include "play/scenes/main_play_scene.h"

#include <algorithm>

#include "app/core/content/localization_control.h"
#include "app/core/content/sound_control.h"
#include "app/core/manager.h"
#include "app/core/popup_control.h"
#include "app/core/scene_control.h"
#include "app/core/storage/pref_store.h"
#include "app/game/currency_control.h"
#include "app/game/holdings.h"
#include "app/game/puzzle_play_record.h"
#include "app/game/skin_control.h"
#include "app/game/stage_play_control.h"
#include "app/online/cdn_config_control.h"
#include "app/online/network_control.h"
#include "app/online/services/stage_play_service.h"
#include "app/services/ads_control.h"
#include "base/saturate.h"
#include "platform/engine/window/input.h"
#include "play/board/plovik_world_player_input_handler.h"
#include "play/scenes/play_result_scene.h"
#include "play/ui/popups/skin_inventory_popup.h"
#include "play/ui/views/main_play_view.h"
#include "protocol/messages/message.h"
#include "protocol/schema/StagePlayService.pb.h"

namespace PZ {
namespace {

constexpr std::string_view kSwipeGuide = "Guide_Tutor_01";
constexpr std::string_view kButtonsGuide = "Guide_Tutor_02";

struct StageSounds {
  EPZEffectSound intro;
  EPZBGMSound music;
};

StageSounds SoundsOf(Plovik::MainStageTypes stageType) {
  switch (stageType) {
    case Plovik::MAIN_STAGE_TYPES_BOSS:
      return {EPZEffectSound::MainPlayIntroStartBoss, EPZBGMSound::MainPlayBoss};
    case Plovik::MAIN_STAGE_TYPES_COMPETITION:
      return {EPZEffectSound::MainPlayIntroStartCompetition, EPZBGMSound::MainPlayCompetition};
    case Plovik::MAIN_STAGE_TYPES_GUIDE:
      return {EPZEffectSound::MainPlayIntroStartGuide, EPZBGMSound::MainPlayGuide};
    default:
      return {EPZEffectSound::MainPlayIntroStartNormal, EPZBGMSound::MainPlayNormal};
  }
}

// Adds up every coin entry, since the list may hold several, and leaves other currencies out. The
// sum stops at the limit of int instead of overflowing.
int CoinsIn(const std::vector<PZCurrency>& currencies) {
  int coins = 0;
  for (const PZCurrency& currency : currencies) {
    if (currency.name() == kCoin) coins = SaturatingAdd(coins, currency.amount);
  }
  return coins;
}

// A receipt that is absent reads as one that grants nothing.
void NoteRewards(const Plovik::EndMainPlayRep& reply, PZPuzzlePlayRecord& record) {
  using PZCurrencyExtensions::ToCurrencies;
  record.newSkins = PZSkinExtensions::ToSkins(reply.items_changed().skins());
  record.rouletteId = reply.roulette_id();
  record.playRewardCurrencies =
      ToCurrencies(reply.play_reward_receipt().granted_items().currencies());
  // The flag and the coins below come from two different receipts, so an opened box may still come
  // with zero coins.
  record.hasOpenTreasureBox = reply.has_treasure_box_open_receipt();
  record.treasureBoxCoins =
      CoinsIn(ToCurrencies(reply.treasure_box_open_reward_receipt().granted_items().currencies()));

  const Plovik::ItemCollectionDto& daily = reply.daily_play_reward_receipt().granted_items();
  record.dailyRewardCurrencies = ToCurrencies(daily.currencies());
  // Starts from all the new skins and drops those whose template id the daily receipt does not
  // list. With new skins 3 and 7 and a daily receipt naming 7 and 9, only 7 stays, as 9 is not
  // among the new ones.
  record.dailyRewardSkins = record.newSkins;
  std::erase_if(record.dailyRewardSkins, [&](const PZSkin& skin) {
    return std::ranges::count(daily.skins(), skin.templateId(),
                              &Plovik::SkinItemDto::template_id) == 0;
  });
}

}  // namespace

template <typename Callback>
auto PZMainPlayScene::UntilCleared(Callback callback) {
  // The inner WhileAlive binds the callback to the scene, so member function pointers work as well
  // as lambdas. The outer one guards the read of isCleared_, which would otherwise touch a
  // destroyed scene. The flag is read at the call, not here, so a callback handed out before the
  // clear falls silent after it.
  return WhileAlive(this, [this, call = WhileAlive(this, callback)](const auto&... args) mutable {
    if (!isCleared_) call(args...);
  });
}

void PZMainPlayScene::Initialize(std::shared_ptr<PZSceneOpenArgs> args) {
  sceneOpenArgs_ = std::dynamic_pointer_cast<PZMainPlaySceneOpenArgs>(args);
  if (!sceneOpenArgs_) return;
  SetPlayRecord(sceneOpenArgs_->playRecord);
  PZManager::ads().ShowBannerAd();
}

void PZMainPlayScene::Close() {
  if (isCleared_) return;
  auto* const popup = PZManager::popup().Open<PZUIConfirmPopup>(
      EPZPopupType::Confirm, {.body = PZManager::l10n().Localize("ApplicationQuitPopupContent")});
  if (!popup) return;
  popup->SetConfirmAction(UntilCleared([this](const PZUIPopup&) { OnClickLobbyButton(); }));
}

void PZMainPlayScene::OnCreate() {
  ui_ = GetUI<PZUIMainPlayScene>();
  worldController_ = FindObject<PZPlovikWorldController>();
  worldPlayerInputHandler_ = FindObject<PZPlovikWorldPlayerInputHandler>();
}

void PZMainPlayScene::OnActivate() {
  if (worldController_) {
    SubscribeWhileActive(worldController_->OnWorldUpdated, &PZMainPlayScene::OnWorldUpdated);
    SubscribeWhileActive(worldController_->OnUndoTriggered, &PZMainPlayScene::OnUndoTriggered);
    SubscribeWhileActive(worldController_->OnResetTriggered, &PZMainPlayScene::OnResetTriggered);
  }
  if (worldPlayerInputHandler_) {
    SubscribeWhileActive(worldPlayerInputHandler_->OnResetProgress,
                         &PZMainPlayScene::OnResetProgress);
  }
  if (auto* const skin = PZManager::Find<PZSkinControl>()) {
    SubscribeWhileActive(skin->onEquippedSkinsChanged, &PZMainPlayScene::OnEquippedSkinsChanged);
  }
}

void PZMainPlayScene::OnUpdate() {
  if (playRecord_) playRecord_->AddPlayTime(Time::Delta());
}

// The start

void PZMainPlayScene::SetPlayRecord(std::shared_ptr<PZPuzzlePlayRecord> newPlayRecord) {
  // A record is stored only when the view, the board and the input handler were all found, which
  // is why later steps can use them without a check.
  if (!ui_ || !worldController_ || !worldPlayerInputHandler_ || !newPlayRecord) return;
  worldPlayerInputHandler_->HoldInput(EPZInputHold::Intro, true);
  playRecord_ = std::move(newPlayRecord);

  const std::vector<PZSkin> skins = PZManager::skin().GetEquippedSkins();
  worldController_->SetEquippedSkins(skins);
  worldController_->SetWorld(playRecord_->puzzle.worldString);
  ShowStepCount();
  ui_->SetBackgroundColor(playRecord_->mainStageType);
  ui_->SetBackgroundSkin(skins);
  ui_->SetMyPlovikSkin(skins);
  ui_->SetPlovikSkinButtonRectAnimator(PZPrefStore::GetObject<PZSkinPref>().CallsToInventory());

  ui_->SetResetButton(UntilCleared(&PZMainPlayScene::OnClickResetButton));
  ui_->SetUndoButton(UntilCleared(&PZMainPlayScene::OnClickUndoButton));
  ui_->SetLobbyButton(UntilCleared(&PZMainPlayScene::OnClickLobbyButton));
  ui_->SetPlovikSkinButton(WhileAlive(this, &PZMainPlayScene::OnClickPlovikSkinButton));

  SetCompetitionContext(playRecord_->GetCompetitionContext());
  SetHintContext(playRecord_->GetHintContext());
  StartRoutine(DoWaitAndStartPlay());
}

void PZMainPlayScene::SetCompetitionContext(const PZCompetitionContext* competitionContext) {
  if (competitionContext) {
    ui_->SetCompetitonTitle(competitionContext->player.nickname + "'s Puzzle");
    ui_->SetCompetitorPlovikSkin(competitionContext->skins);
  } else {
    ui_->SetTitle(playRecord_->mainStageType == Plovik::MAIN_STAGE_TYPES_BOSS ? "Challenge" : "");
  }
}

Routine PZMainPlayScene::DoWaitAndStartPlay() {
  const Plovik::MainStageTypes stageType = playRecord_->mainStageType;
  const StageSounds sounds = SoundsOf(stageType);
  if (const auto* const rival = playRecord_->GetCompetitionContext()) {
    ui_->SetCompetitorNickname(rival->player.nickname);
  }
  ui_->ShowIntro(stageType);
  PZManager::sound().PlayEffect(sounds.intro);
  if (ui_->HasIntro(stageType)) co_await Seconds(ui_->GetIntroDuration(stageType));

  // No further wait follows from here on, so the play starts in the same go that frees the input,
  // before a player's move can arrive.
  ui_->EndIntro();
  worldPlayerInputHandler_->HoldInput(EPZInputHold::Intro, false);
  playRecord_->StartPlay();
  PZManager::sound().PlayEffect(EPZEffectSound::MainPlayStart);
  PZManager::sound().PlayBgm(sounds.music);
  StartGuide(playRecord_->guidePuzzleHash.value_or(""));
}

void PZMainPlayScene::StartGuide(std::string_view guideStageHash) {
  if (guideStageHash == kSwipeGuide) StartRoutine(DoGuideSwipe());
  if (guideStageHash == kButtonsGuide) GuideButtons();
}

// Undo and reset stay off for the rest of the play, as nothing here turns them on again. The loop
// looks at the step count once a second, so the guide may stay for up to a second after the first
// step.
Routine PZMainPlayScene::DoGuideSwipe() {
  DisableUndoAndReset();
  ui_->SetTriggerToBodyRectAnimator("Hide");
  ui_->SwitchGuide(kSwipeGuide);
  worldController_->HighlightTarget();
  while (worldController_->TotalStepCount == 0) co_await Seconds(1);
  ui_->SwitchGuide("");
}

void PZMainPlayScene::GuideButtons() { ui_->SetTriggerToBodyRectAnimator("Appear"); }

// Hints

void PZMainPlayScene::SetHintContext(const PZHintContext* hintContext) {
  // Every world update comes through here, so the old marker goes first; the exchange leaves
  // hintObject_ null when no next position follows.
  Destroy(std::exchange(hintObject_, nullptr));
  if (hintContext) {
    if (const auto cell = hintContext->GetNextHintPosition(worldController_->GetSteps())) {
      hintObject_ = worldController_->CreateHintObject(*cell);
    }
  }
  ui_->SetNumHintsText(hintContext ? hintContext->numHints() : 0);

  if (!hintContext || hintContext->isMaxHint()) {
    ui_->SetNextHintCost(std::nullopt);
    ui_->SetNextHintButton(nullptr);
    return;
  }
  const std::optional<PZCurrency> cost = hintContext->GetNextHintCostCoin();
  // Coins come first: the advertisement is offered only to a player who cannot pay, and only while
  // it is switched on. Otherwise the price stays visible over a button that does nothing.
  if (PZManager::currency().CanAfford(cost)) {
    ui_->SetNextHintCost(cost);
    ui_->SetNextHintButton(UntilCleared(&PZMainPlayScene::OnClickNextHintButton));
  } else if (PZManager::cdnConfig().AdsSettingsData.GetAdValueIfOn(EKXAdsType::IngameHint)) {
    ui_->SetNextHintCostWithAd();
    ui_->SetNextHintButton(UntilCleared(&PZMainPlayScene::OnClickNextHintWithAdButton));
  } else {
    ui_->SetNextHintCost(cost);
    ui_->SetNextHintButton(nullptr);
  }
}

// A tap that begins another run ends the wait sooner.
Routine PZMainPlayScene::DoLetHintArrive() {
  // The run number at the start stands for the taps that bought the hint. If it is 4, the wait
  // ends at the first frame that reads 5, or when the arrival time is up.
  const int burst = Input::Get().runNumber();
  ui_->SetNextHintArriving(true);
  for (const double end = Time::Now() + ui_->GetHintArrivalSeconds();
       Time::Now() < end && Input::Get().runNumber() == burst;) {
    co_await NextFrame();
  }
  ui_->SetNextHintArriving(false);
}

void PZMainPlayScene::OnClickNextHintButton() {
  BeginHint();
  RequestHint(/*withAd=*/false);
}

// The hint is asked for as soon as the advertisement has been earned, so that a game killed before
// the advertisement closes still finds it in the play; it shows on the board once it closes.
void PZMainPlayScene::OnClickNextHintWithAdButton() {
  BeginHint();
  isHintAdShowing_ = true;
  isHintAdEarned_ = false;
  const auto onEarned = [this] {
    isHintAdEarned_ = true;
    RequestHint(/*withAd=*/true);
  };
  const auto onResult = [this](EPZAdsResult result) {
    isHintAdShowing_ = false;
    // An earned hint has already been requested. If its reply came while the advertisement showed,
    // the stored action runs now; if not, afterHintAd_ is empty and AfterHintAd runs the action
    // when the reply comes. The exchange empties the member first, so a stored action runs once.
    if (isHintAdEarned_) {
      if (const Action shown = std::exchange(afterHintAd_, nullptr)) shown();
    } else if (result == EPZAdsResult::Success) {
      // Success without an earlier onEarned still pays for the hint, and no request has gone out
      // yet.
      RequestHint(/*withAd=*/true);
    } else {
      // Without a reward there is no request, and so no reply that would release the hold
      // BeginHint took.
      worldPlayerInputHandler_->HoldInput(EPZInputHold::Hint, false);
    }
  };
  PZManager::ads().ShowAds(EKXAdsType::IngameHint, UntilCleared(onResult), UntilCleared(onEarned));
}

void PZMainPlayScene::AfterHintAd(Action action) {
  if (isHintAdShowing_) {
    afterHintAd_ = std::move(action);
  } else {
    action();
  }
}

// Shuts out a second purchase and holds the board's input until the request is settled. Whoever
// calls this must see to it that the Hint hold is released when the attempt ends without a
// request.
void PZMainPlayScene::BeginHint() {
  ui_->SetNextHintButton(nullptr);
  worldPlayerInputHandler_->HoldInput(EPZInputHold::Hint, true);
}

void PZMainPlayScene::RequestHint(bool withAd) {
  const auto onReply = [this](const Plovik::GetMainPlayPuzzleHintRep& reply) {
    // The action may run long after the reply is gone, so it takes the result by value and not the
    // reply.
    AfterHintAd([this, succeeded = reply.result() == Plovik::RESULT_TYPES_SUCCEEDED] {
      if (succeeded) {
        StartRoutine(DoLetHintArrive());
        worldController_->ResetWorld();
      }
      worldPlayerInputHandler_->HoldInput(EPZInputHold::Hint, false);
    });
  };
  const auto onFailure = [this] {
    AfterHintAd([this] {
      SetHintContext(playRecord_->GetHintContext());
      worldPlayerInputHandler_->HoldInput(EPZInputHold::Hint, false);
    });
  };
  PZManager::network().stagePlayService()->GetMainPlayPuzzleHint(
      playRecord_, withAd, UntilCleared(onReply), UntilCleared(onFailure));
}

// Buttons and events

void PZMainPlayScene::OnClickUndoButton() {
  if (worldController_) worldController_->Undo();
}

void PZMainPlayScene::OnClickResetButton() {
  if (worldController_) worldController_->ResetWorld();
}

void PZMainPlayScene::OnClickLobbyButton() {
  if (playRecord_) playRecord_->ExitPlay();
  PZManager::scene().Load(EPZSceneType::Lobby);
}

void PZMainPlayScene::OnClickPlovikSkinButton() {
  ui_->SetPlovikSkinButtonRectAnimator(false);
  PZUIPlovikSkinInventoryPopup::Open();
}

void PZMainPlayScene::OnWorldUpdated(const PZPlovikWorld& world) {
  if (!playRecord_) return;
  ShowStepCount();
  SetHintContext(playRecord_->GetHintContext());
  if (world.IsGameEnded()) ClearPlay();
}

void PZMainPlayScene::OnUndoTriggered() {
  if (ui_ && canUndo_) ui_->SetTriggerToWorldOverlayAnimator("Undo");
}

void PZMainPlayScene::OnResetTriggered() {
  if (ui_ && canReset_) ui_->SetTriggerToWorldOverlayAnimator("Reset");
}

void PZMainPlayScene::OnResetProgress(float progress) {
  if (ui_ && canReset_) ui_->SetResetProgress(progress);
}

void PZMainPlayScene::OnEquippedSkinsChanged(const std::vector<PZSkin>& skins) {
  if (worldController_) worldController_->SetEquippedSkins(skins);
  if (!ui_) return;
  ui_->SetBackgroundSkin(skins);
  // The player on the skin button too, and in the intro that is over.
  ui_->SetMyPlovikSkin(skins);
}

// The end

void PZMainPlayScene::ClearPlay() {
  // Set first, so that hint replies and taps still under way fall silent before the play is
  // reported.
  isCleared_ = true;
  worldPlayerInputHandler_->HoldInput(EPZInputHold::Clear, true);
  DisableUndoAndReset();
  // OnResetProgress passes nothing on once canReset_ is false, so a half-filled bar has to be
  // emptied here.
  ui_->SetResetProgress(0);
  ui_->SetTriggerToWorldOverlayAnimator("Clear");
  playRecord_->ClearPlay(worldController_->GetSteps(), worldController_->TotalStepCount,
                         worldController_->GetNumStars());
  EndMainPlayWithDelay();
}

void PZMainPlayScene::EndMainPlayWithDelay() {
  RestartRoutine(endMainPlayWithDelayRoutine_, DoEndMainPlayWithDelay());
}

Routine PZMainPlayScene::DoEndMainPlayWithDelay() {
  co_await Seconds(ui_->GetPlayResultDelaySeconds());
  // The player keeps what the back end has granted even if the scene goes before the reply.
  const auto onReply = [scene = QPointer(this)](const Plovik::EndMainPlayRep& reply) {
    // Only one branch runs, so the grants are applied once: OnEndMainPlay does it while the scene
    // lives, and the other branch does just that, with no result scene to open.
    if (scene) {
      scene->OnEndMainPlay(reply);
    } else if (reply.result() == Plovik::RESULT_TYPES_SUCCEEDED) {
      PZHoldings::ApplyChanged(reply);
    }
  };
  PZManager::network().stagePlayService()->EndMainPlay(*playRecord_, onReply);
}

void PZMainPlayScene::OnEndMainPlay(const Plovik::EndMainPlayRep& reply) {
  Log::Debug("EndMainPlayRep:\n{0}", Plovik::ToString(reply));
  if (reply.result() != Plovik::RESULT_TYPES_SUCCEEDED) {
    PZManager::scene().Load(EPZSceneType::Lobby);
    return;
  }
  // The order matters: the holdings take in the reply, then NoteRewards fills the two amounts that
  // are summed below for HoldBack. With 50 daily coins and 30 from the box, 80 are held back;
  // coins from the play reward are not counted in.
  PZHoldings::ApplyChanged(reply);
  NoteRewards(reply, *playRecord_);
  // They reach the counters as the daily gift and the treasure box show them.
  if (auto* const coins = PZManager::currency().GetPlayerCurrency(kCoin)) {
    coins->HoldBack(
        SaturatingAdd(CoinsIn(playRecord_->dailyRewardCurrencies), playRecord_->treasureBoxCoins));
  }
  // Both are taken after the holdings have changed and before the result scene receives the
  // record.
  playRecord_->TakeEndLevelSnapshot();
  playRecord_->TakeEndTreasureBoxProgressAmount();
  PZManager::scene().Load(EPZSceneType::PlayResult,
                          std::make_shared<PZPlayResultSceneOpenArgs>(playRecord_));
}

// Works on two levels: the flags silence the overlay animations and the reset bar, and the input
// handler is told to disable the two commands.
void PZMainPlayScene::DisableUndoAndReset() {
  canUndo_ = false;
  canReset_ = false;
  worldPlayerInputHandler_->DisableCommand(EPZCommand::Undo);
  worldPlayerInputHandler_->DisableCommand(EPZCommand::Reset);
}

void PZMainPlayScene::ShowStepCount() {
  ui_->SetStepCount(static_cast<int>(worldController_->GetSteps().size()));
}

}  // namespace PZ
