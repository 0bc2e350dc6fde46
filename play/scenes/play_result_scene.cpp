/*
 * Runs the screen after a cleared puzzle, in two strands that share playRecord_. One goes from the
 * level bar through the daily reward and level-up popups to the treasure box animation. The other
 * goes from the roulette, stopped or skipped, through an advertisement if one applies, to the
 * claim. The claim's reply updates the holdings, announces new skins and asks for the next play,
 * or leads to the lobby if it failed. While an advertisement shows, isAdShowing_ and afterAd_ hold
 * that reply back.
 */
#include "play/scenes/play_result_scene.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "app/core/content/localization_control.h"
#include "app/core/content/sound_control.h"
#include "app/core/manager.h"
#include "app/core/popup_control.h"
#include "app/core/scene_control.h"
#include "app/core/storage/pref_store.h"
#include "app/game/currency_control.h"
#include "app/game/holdings.h"
#include "app/game/puzzle_play_record.h"
#include "app/game/server_config_control.h"
#include "app/game/skin_control.h"
#include "app/game/tiklo_control.h"
#include "app/online/account_control.h"
#include "app/online/cdn_config_control.h"
#include "app/online/network_control.h"
#include "app/online/services/stage_play_service.h"
#include "app/services/ads_control.h"
#include "app/services/haptic_control.h"
#include "base/saturate.h"
#include "play/ui/popups/replay_popup.h"
#include "play/ui/popups/reward_popups.h"
#include "play/ui/views/play_result_view.h"
#include "protocol/schema/StagePlayService.pb.h"

namespace PZ {
namespace {

// Claims the base coin.
constexpr int kNoPocket = -1;

// 2.5 gives "2.5" after the small x, and 0.25 becomes 0.3 where formatting alone would give 0.2.
std::string PocketText(float multiple) {
  // Rounded here, since formatting would take a half to the even neighbour.
  std::string text = fmt::format("<size=48>x</size>{:.1f}", std::round(multiple * 10) / 10);
  // Whole multiples lose their decimals: "2.0" becomes "2" and "10.0" becomes "10".
  if (text.ends_with(".0")) text.resize(text.size() - 2);
  return text;
}

// A player with no coin entry counts as holding 0, so a gain can still be worked out from the
// difference.
int HeldCoins() {
  const PZPlayerCurrency* const coins = PZManager::currency().GetPlayerCurrency(kCoin);
  return coins ? coins->amount() : 0;
}

// An unknown template gives no value at all, which differs from a known currency with an amount of
// 0.
std::optional<PZCurrency> AmountOf(const PZCurrencyTemplate* currency, int amount) {
  if (!currency) return std::nullopt;
  return PZCurrency{*currency, amount};
}

}  // namespace

void PZPlayResultScene::OnCreate() { ui_ = GetUI<PZUIPlayResultScene>(); }

void PZPlayResultScene::Initialize(std::shared_ptr<PZSceneOpenArgs> args) {
  const auto* const openArgs = dynamic_cast<PZPlayResultSceneOpenArgs*>(args.get());
  // The handlers below use ui_ and playRecord_ unchecked, so none may be attached before this line
  // has found both. Null arguments, or those of another scene, fail the cast and end here too.
  if (!ui_ || !openArgs || !openArgs->playRecord) return;
  playRecord_ = openArgs->playRecord;
  // The popups that the result brings are made ahead while its bars fill.
  if (!playRecord_->dailyRewardCurrencies.empty() || !playRecord_->dailyRewardSkins.empty()) {
    PZManager::popup().Prepare(EPZPopupType::DailyPlayReward);
  }
  PZManager::tiklo().PrepareLevelUpPopup();
  if (!playRecord_->newSkins.empty()) PZManager::popup().Prepare(EPZPopupType::NewSkin);

  ui_->PlayTikloPartsAnim();
  // The callback starts the chain of popups. The roulette does not wait for it.
  ui_->UpdatePlayerLevelProgressBar(
      playRecord_->startLevelSnapshot, playRecord_->endLevelSnapshot,
      WhileAlive(this, &PZPlayResultScene::OnFinishProgressBarUpdated));
  ui_->PrepareTreasureBoxProgressBar(playRecord_->startTreasureBoxProgressAmount);
  ShowPlayers();
  ui_->SetSummary(playRecord_->mainStageType);
  ui_->SetBaseCoin(playRecord_->baseCoin);
  ui_->SetMultipledCoin(std::nullopt);
  // Has to come before SetUpRoulette, which fills the claimed coin again when no roulette swings.
  ui_->SetClaimedCoin(std::nullopt);
  ui_->SetReplayButton(WhileAlive(this, &PZPlayResultScene::OnClickReplayButton));
  SetUpRoulette();

  PZManager::sound().PlayEffect(EPZEffectSound::PlayResult);
  PZManager::sound().PlayBgm(EPZBGMSound::PlayResult);
  PZManager::ads().ShowBannerAd();
}

void PZPlayResultScene::ShowPlayers() {
  ui_->SetMyPlovikSkin(PZManager::skin().GetEquippedSkins());
  ui_->SetMyRecord(PZManager::account().nickname, playRecord_->clearSteps.size());

  const PZCompetitionContext* const rival = playRecord_->GetCompetitionContext();
  // Without a rival only the player's own side is filled in.
  if (!rival) return;
  // Any result but CLEAR_AND_WIN makes the rival the winner, since the two sides get opposite
  // values below.
  const bool hasWon = playRecord_->result == Plovik::PUZZLE_PLAY_RESULT_TYPES_CLEAR_AND_WIN;
  ui_->SetPlayerWin(hasWon);
  ui_->SetCompetitorPlovikSkin(rival->skins);
  ui_->SetMyPlovikAnimators(hasWon);
  ui_->SetCompetitorPlovikAnimators(!hasWon);
  ui_->SetCompetitorRecord(rival->player.nickname, rival->clearSteps.size());
}

void PZPlayResultScene::SetUpRoulette() {
  auto roulette = PZManager::serverConfig().config().GetRouletteById(playRecord_->rouletteId);
  // A roulette without pockets is treated as none, which also makes it not special and so gives it
  // the ordinary skip button.
  if (roulette && roulette->Pockets.empty()) roulette = nullptr;
  const bool isSpecial = roulette && roulette->IsSpecial;
  // Kept for StopRoulette, which passes it to ClaimAfter. Without a value the roulette does not
  // swing.
  rouletteAdValue_ = PZManager::cdnConfig().AdsSettingsData.GetAdValueIfOn(
      isSpecial ? EKXAdsType::ResultSpecialRoulette : EKXAdsType::ResultDefaultRoulette);

  ui_->SetSpecialRoulette(isSpecial);
  if (roulette) SetPockets(*roulette);
  // Its prize is a skin.
  if (isSpecial) PZManager::popup().Prepare(EPZPopupType::NewSkin);

  const bool swings = roulette && rouletteAdValue_;
  ui_->SetRoulette(swings);
  if (swings) {
    ui_->SetStopRoulettePointerDownHandler(WhileAlive(this, &PZPlayResultScene::StopRoulette));
    ui_->StartRoulette();
  } else {
    ui_->SetStopRoulettePointerDownHandler({});
    // With nothing to multiply, the base coin is shown as claimed at once. ShowClaimedCoins
    // replaces it with the real gain if the reply changes items.
    ui_->SetClaimedCoin(playRecord_->baseCoin);
  }

  // An ordinary roulette can be skipped whether it swings or not, and when it does not, this
  // button is the only way to the claim. Skipping a special one that swings has to be confirmed
  // first.
  if (!isSpecial) {
    ui_->SetSkipRouletteButton(WhileAlive(this, &PZPlayResultScene::SkipRoulette));
  } else if (swings) {
    ui_->SetSkipRouletteButton(WhileAlive(this, &PZPlayResultScene::ConfirmSkipRoulette));
  } else {
    // With no advertisement to watch, the first pocket is a gift.
    ui_->SetSkipRouletteButton({});
    Claim(0, /*isJackpot=*/false, /*withAds=*/false);
  }
}

// Expects multiples_ to be empty and jackpotIndex_ to be 0, as they are in a new scene, because it
// appends to the one and compares through the other.
void PZPlayResultScene::SetPockets(const Plovik::Models::RouletteTemplate& roulette) {
  std::vector<float> rates;
  std::vector<std::string> texts;
  for (const auto& pocket : roulette.Pockets) {
    const float multiple = pocket.CurrencyMultiple ? pocket.CurrencyMultiple->Multiple : 0;
    multiples_.push_back(multiple);
    // The multiple is already in the list, so the first pocket compares with itself. The rate is
    // not yet added, so the size of rates is this pocket's index. On a tie the later pocket wins:
    // 1, 3, 2, 3 makes the jackpot index go 0, 1, 1, 3.
    if (multiple >= multiples_[jackpotIndex_]) jackpotIndex_ = static_cast<int>(rates.size());
    rates.push_back(static_cast<float>(pocket.Rate));
    if (!roulette.IsSpecial) texts.push_back(PocketText(multiple));
  }

  // ShowMultipledCoin dereferences the base coin, so it is hooked up only where there is one.
  if (!roulette.IsSpecial && playRecord_->baseCoin) {
    ui_->SetRouletteIndexChangedAction(WhileAlive(this, &PZPlayResultScene::ShowMultipledCoin));
  }
  ui_->SetRouletteFlexibleSizes(rates);
  ui_->SetRouletteItemTexts(texts);
}

void PZPlayResultScene::ShowMultipledCoin(int pocketIndex) {
  // An index outside the pockets counts as a multiple of 0 and shows an amount of 0.
  const bool isPocket = pocketIndex >= 0 && pocketIndex < std::ssize(multiples_);
  const float multiple = isPocket ? multiples_[pocketIndex] : 0;
  const PZCurrency& baseCoin = *playRecord_->baseCoin;
  // Fractions go up in the player's favour: 25 coins times 1.5 is 37.5 and shows 38.
  const int amount = SaturateToInt(std::ceil(multiple * static_cast<float>(baseCoin.amount)));
  ui_->SetMultipledCoin(
      AmountOf(PZManager::currency().GetCurrencyTemplate(baseCoin.templateId()), amount));
}

void PZPlayResultScene::OnDeactivate() {
  PZScene::OnDeactivate();
  if (auto* const coins = PZManager::currency().GetPlayerCurrency(kCoin)) coins->ShowAllHeldBack();
}

void PZPlayResultScene::OnFinishProgressBarUpdated() {
  const std::vector<PZCurrency>& currencies = playRecord_->dailyRewardCurrencies;
  const std::vector<PZSkin>& skins = playRecord_->dailyRewardSkins;
  auto* const popup =
      currencies.empty() && skins.empty()
          ? nullptr
          : PZManager::popup().Open<PZUIDailyPlayRewardPopup>(EPZPopupType::DailyPlayReward);
  // Reached with null both when there is no reward and when the popup could not be opened. Either
  // way the chain has to go on, or the treasure box would never play.
  if (!popup) return OnFinishDailyRewardPopup();

  // Only the first skin is handed to the popup, however many the record has.
  popup->SetReward(currencies, skins.empty() ? std::nullopt : std::optional(skins.front()));
  popup->SetCloseAction(WhileAlive(this, [this](PZUIPopup&) { OnFinishDailyRewardPopup(); }));
}

void PZPlayResultScene::OnFinishDailyRewardPopup() {
  PZManager::tiklo().TryOpenLevelUpPopup(
      WhileAlive(this, &PZPlayResultScene::OnFininshTryOpenLevelUpPopup));
}

void PZPlayResultScene::OnFininshTryOpenLevelUpPopup() {
  // The last link of the chain. The next play does not start from here but from the claim's reply.
  ui_->PlayAnimationSequence(
      playRecord_->hasOpenTreasureBox, playRecord_->startTreasureBoxProgressAmount,
      playRecord_->endTreasureBoxProgressAmount, playRecord_->treasureBoxCoins);
}

void PZPlayResultScene::OnClickReplayButton() {
  PZManager::network().stagePlayService()->GetMainPlayReplay();
  if (auto* const popup = PZManager::popup().Open<PZUIReplayPopup>(EPZPopupType::Replay)) {
    popup->SetPlayRecord(playRecord_);
  }
}

// Attached only while the roulette swings, so rouletteAdValue_ has a value here. The handlers go
// before the claim, so that a second press cannot send another.
void PZPlayResultScene::StopRoulette() {
  ui_->StopRoulette();
  RemoveHandlers();
  const int pocketIndex = ui_->GetSelectedRouletteItemIndex(playRecord_.get());
  ClaimAfter(rouletteAdValue_, pocketIndex, pocketIndex == jackpotIndex_);
}

void PZPlayResultScene::SkipRoulette() {
  ui_->StopRoulette();
  ui_->SetRoulette(false);
  RemoveHandlers();

  std::optional<AdValue> ad =
      PZManager::cdnConfig().AdsSettingsData.GetAdValueIfOn(EKXAdsType::ResultSkipRoulette);
  if (ad) {
    // Counts this skip in the stored preferences first, then tests the new count: a stored 2 is
    // tested as 3. If the rule does not pick that count, the advertisement is dropped and the
    // claim goes out directly. Skips are not counted while the rule is off.
    const auto counted = PZPrefStore::Update<PZAdsPref>([](PZAdsPref& pref) {
      pref.ingamePlayNextCounter = SaturatingAdd(pref.ingamePlayNextCounter, 1);
    });
    if (!ad->CheckCounter(counted.ingamePlayNextCounter)) ad.reset();
  }
  ClaimAfter(ad, kNoPocket, /*isJackpot=*/false);
}

// The roulette and its handlers stay as they are until the player confirms, so declining, or a
// popup that fails to open, changes nothing.
void PZPlayResultScene::ConfirmSkipRoulette() {
  const PZLocalizationControl& l10n = PZManager::l10n();
  auto* const popup = PZManager::popup().Open<PZUIConfirmPopup>(
      EPZPopupType::NegativeConfirm, {.body = l10n.Localize("CostumeAbandonPopup_Content")});
  if (!popup) return;
  popup->SetConfirmButtonText(l10n.Localize("CostumeAbandonPopup_YesButton"));
  popup->SetCloseButtonText(l10n.Localize("CostumeAbandonPopup_NoButton"));
  popup->SetConfirmAction(WhileAlive(this, [this](PZUIPopup&) { SkipRoulette(); }));
}

// Nothing attaches these handlers again, so after this the screen is committed to one claim.
void PZPlayResultScene::RemoveHandlers() {
  ui_->SetReplayButton({});
  ui_->SetStopRoulettePointerDownHandler({});
  ui_->SetSkipRouletteButton({});
}

void PZPlayResultScene::ClaimAfter(const std::optional<AdValue>& ad, int pocketIndex,
                                   bool isJackpot) {
  if (!ad) return Claim(pocketIndex, isJackpot, /*withAds=*/false);
  isAdShowing_ = true;
  // Shared, because each callback holds its own copy of the captures and a plain bool set in one
  // would not be seen in the other.
  const auto isEarned = std::make_shared<bool>(false);
  const auto onEarned = [=, this] {
    *isEarned = true;
    Claim(pocketIndex, isJackpot, /*withAds=*/true);
  };
  const auto onResult = [=, this](EPZAdsResult) {
    // Cleared before anything else, so that a reply to a claim sent from here, or one still on its
    // way, is shown directly and not stored in afterAd_.
    isAdShowing_ = false;
    if (!*isEarned) return Claim(pocketIndex, isJackpot, /*withAds=*/true);
    // Runs only a reply that came during the advertisement. The exchange empties afterAd_ first,
    // so the reply cannot be shown twice.
    if (const Action shown = std::exchange(afterAd_, nullptr)) shown();
  };
  PZManager::ads().ShowAds(ad->key, WhileAlive(this, onResult), WhileAlive(this, onEarned));
}

void PZPlayResultScene::Claim(int pocketIndex, bool isJackpot, bool withAds) {
  // The player keeps what the back end has granted even if the scene goes before the reply.
  const auto onReply = [scene = QPointer(this)](const Plovik::ClaimMainPlayRouletteRewardRep& reply,
                                                const auto& playRecord, bool wasJackpot) {
    if (scene && scene->isAdShowing_) {
      scene->afterAd_ = [scene, reply, playRecord, wasJackpot] {
        if (scene) scene->OnClaimMainPlayRouletteReward(reply, playRecord, wasJackpot);
      };
    } else if (scene) {
      scene->OnClaimMainPlayRouletteReward(reply, playRecord, wasJackpot);
    } else if (reply.result() == Plovik::RESULT_TYPES_SUCCEEDED) {
      // Without a scene there is nothing to show, so only the holdings are updated.
      PZHoldings::ApplyChanged(reply);
    }
  };
  PZManager::network().stagePlayService()->ClaimMainPlayRouletteReward(playRecord_, pocketIndex,
                                                                       isJackpot, withAds, onReply);
}

void PZPlayResultScene::OnClaimMainPlayRouletteReward(
    const Plovik::ClaimMainPlayRouletteRewardRep& reply,
    const std::shared_ptr<PZPuzzlePlayRecord>& playRecord, bool isJackpot) {
  if (!playRecord || reply.result() != Plovik::RESULT_TYPES_SUCCEEDED) {
    return PZManager::scene().Load(EPZSceneType::Lobby);
  }
  if (isJackpot) PZManager::Haptic().Vibrate(EPZHaptic::Success);

  // Has to be read before the reply is applied, since the gain is the difference: 100 before and
  // 150 after shows 50. The subtraction is done in double so that it cannot overflow an int.
  const int coinsBefore = HeldCoins();
  PZHoldings::ApplyChanged(reply);
  if (reply.has_items_changed()) {
    ShowClaimedCoins(SaturateToInt(static_cast<double>(HeldCoins()) - coinsBefore), isJackpot);
    // Skins won here join those of the play, so that the loop below announces both.
    std::ranges::move(PZSkinExtensions::ToSkins(reply.items_changed().skins()),
                      std::back_inserter(playRecord->newSkins));
  }

  for (const PZSkin& skin : playRecord->newSkins) {
    if (auto* const popup = PZManager::popup().Open<PZUINewSkinPopup>(EPZPopupType::NewSkin)) {
      popup->SetNewSkin(skin);
      // Remembered so that DoStartMainPlay can wait for them.
      popups_.emplace_back(popup);
    }
  }
  StartMainPlay();
}

void PZPlayResultScene::ShowClaimedCoins(int gain, bool isJackpot) {
  ui_->SetClaimedCoin(AmountOf(PZManager::currency().GetCurrencyTemplate(kCoin), gain));
  ui_->PlayCoinAnim(isJackpot, gain);
}

void PZPlayResultScene::StartMainPlay() {
  // When this check returns true, the player goes to the login and no next play is asked for.
  if (PZManager::cdnConfig().TryCheckMinimumVersion()) {
    return PZManager::scene().Load(EPZSceneType::Login);
  }
  StartRoutine(DoStartMainPlay());
}

// Waits frame by frame until no new-skin popup is left, then for the view's delay, and only then
// asks for the next play. Without such popups the first wait ends at once.
Routine PZPlayResultScene::DoStartMainPlay() {
  while (!Present(popups_).empty()) co_await NextFrame();
  co_await Seconds(ui_->GetNextMainPlayDelaySeconds());
  PZManager::network().stagePlayService()->StartMainPlay(
      WhileAlive(this, [](const Plovik::StartMainPlayRep& reply) {
        // This screen has nothing left to press.
        if (reply.result() != Plovik::RESULT_TYPES_SUCCEEDED) {
          PZManager::scene().Load(EPZSceneType::Lobby);
        }
      }));
}

}  // namespace PZ
