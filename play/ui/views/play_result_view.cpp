/*
 * Drives the screen that follows a clear. Most methods write one part of it and do nothing when
 * the template lacks that part, while PlayAnimationSequence runs a timed coroutine that reveals
 * the treasure box, lets the coins of an opened box fly, and then reveals the roulette. The handle
 * of that coroutine is the only state kept here besides the widgets, and starting the sequence
 * goes through it. The roulette's own calls are passed on to its widget, and its surrounding
 * rectangles are switched along with it.
 */
#include "play/ui/views/play_result_view.h"

#include <algorithm>

#include "app/core/content/localization_control.h"
#include "app/core/manager.h"
#include "app/core/storage/pref_store.h"
#include "app/game/currency_control.h"

namespace PZ {
namespace {

void SetAllActive(const Refs<QQuickItem>& items, bool active) {
  for (QQuickItem* item : items) SetActive(item, active);
}

void SetWin(const Refs<Animator>& animators, bool isWin) {
  for (Animator* animator : animators) SetBool(animator, "isWin", isWin);
}

void SetStepCount(Label* label, std::size_t stepCount) {
  SetRichText(label,
              PZManager::l10n().LocalizeCount("MoveCount", static_cast<long long>(stepCount)));
}

// The content is written before the widget is shown, so that it does not appear with an old
// amount. Without a coin, SetCurrency also clears the icon and hides the amount.
void ShowCoin(PZUICurrency* widget, const std::optional<PZCurrency>& coin) {
  if (widget) widget->SetCurrency(coin, /*isCost=*/false);
  SetActive(widget, coin.has_value());
}

}  // namespace

// Exactly one of the three summaries is meant to show: a type that is neither a competition nor a
// boss falls to the default one.
void PZUIPlayResultScene::SetSummary(Plovik::MainStageTypes stageType) {
  const bool isCompetition = stageType == Plovik::MAIN_STAGE_TYPES_COMPETITION;
  const bool isBoss = stageType == Plovik::MAIN_STAGE_TYPES_BOSS;
  SetActive(competitionSummaryRect, isCompetition);
  SetActive(bossSummaryRect, isBoss);
  SetActive(defaultSummaryRect, !isCompetition && !isBoss);
}

void PZUIPlayResultScene::SetPlayerWin(bool hasPlayerWon) {
  if (QQuickItem* winner = hasPlayerWon ? myPlovikSkinRenderer : competitorPlovikSkinRenderer) {
    // Multiplies the scale that the template gave the item: at 1.2, an item of scale 0.5 grows to
    // 0.6. A further call would multiply again, so this belongs once to a result.
    winner->setScale(winner->scale() * competitionWinnerScale);
  }
  SetText(decisionTmpText, hasPlayerWon ? "Win" : "");
  SetAllActive(playerWinDecorators, hasPlayerWon);
}

void PZUIPlayResultScene::SetMyPlovikSkin(std::span<const PZSkin> skins) {
  Dress(myPlovikSkinControllers, skins);
}

void PZUIPlayResultScene::SetCompetitorPlovikSkin(std::span<const PZSkin> skins) {
  Dress(competitorPlovikSkinControllers, skins);
}

void PZUIPlayResultScene::SetMyPlovikAnimators(bool isWin) { SetWin(myPlovikAnimators, isWin); }

void PZUIPlayResultScene::SetCompetitorPlovikAnimators(bool isWin) {
  SetWin(competitorPlovikAnimators, isWin);
}

void PZUIPlayResultScene::SetMyRecord(std::string_view nickname, std::size_t stepCount) {
  SetText(myNicknameTmpText, nickname);
  SetStepCount(myStepCountTmpText, stepCount);
}

void PZUIPlayResultScene::SetCompetitorRecord(std::string_view nickname, std::size_t stepCount) {
  SetText(competitorNicknameTmpText, nickname);
  SetStepCount(competitorStepCountTmpText, stepCount);
}

void PZUIPlayResultScene::PlayTikloPartsAnim() {
  if (tikloPartsAnim) tikloPartsAnim->Play(tikloPartsAnimCount);
}

void PZUIPlayResultScene::PlayCoinAnim(bool isJackpot, int count) {
  // A jackpot without its own animation plays nothing; it does not fall back to coinAnim. The cap
  // limits the icons, not the reward: with a maximum of 40, a count of 120 flies 40 icons and a
  // count of 12 flies 12.
  if (PZUICurrencyAnim* anim = isJackpot ? jackpotCoinAnim : coinAnim) {
    anim->Play(std::min(count, coinAnimMaxCount));
  }
}

void PZUIPlayResultScene::UpdatePlayerLevelProgressBar(
    const std::optional<PZLevelSnapshot>& oldSnapshot,
    const std::optional<PZLevelSnapshot>& newSnapshot, Action onFinish) {
  if (playerLevelProgressBar) {
    playerLevelProgressBar->StartUpdate(oldSnapshot, newSnapshot, std::move(onFinish));
  } else if (onFinish) {
    onFinish();
  }
}

void PZUIPlayResultScene::UpdateTreasureBoxProgressBar(bool hasOpenTreasureBox, int oldAmount,
                                                       int newAmount, Action onFinish) {
  if (treasureBoxProgressBar) {
    treasureBoxProgressBar->StartUpdate(treasureBoxProgressDelay, hasOpenTreasureBox, oldAmount,
                                        newAmount, std::move(onFinish));
  } else if (onFinish) {
    onFinish();
  }
}

// Puts the text and the bar at the amount directly, without StartUpdate and so without its delay
// or a callback.
void PZUIPlayResultScene::PrepareTreasureBoxProgressBar(int amount) {
  if (!treasureBoxProgressBar) return;
  treasureBoxProgressBar->SetAmountText(amount);
  treasureBoxProgressBar->SetBar(static_cast<float>(amount));
}

void PZUIPlayResultScene::PlayAnimationSequence(bool hasOpenTreasureBox, int oldAmount,
                                                int newAmount, int treasureBoxCoins) {
  // The coins are reduced to 0 here unless a box opens, and a negative number becomes 0 too. The
  // coroutine can then decide by the number alone: 30 coins without an opened box arrive as 0, and
  // the step with the coins is skipped.
  RestartRoutine(playAnimationSequenceRoutine_,
                 DoPlayAnimationSequence(hasOpenTreasureBox, oldAmount, newAmount,
                                         hasOpenTreasureBox ? std::max(treasureBoxCoins, 0) : 0));
}

void PZUIPlayResultScene::ShowTreasureBoxCoins(int amount) {
  // The text and the counter get the full amount, and only the flying icons are capped: 65 coins
  // read "+65" with 40 icons at a maximum of 40.
  SetText(treasureBoxCoinTmpText, fmt::format("+{}", amount));
  SetActive(treasureBoxCoinRect, true);
  if (treasureBoxCoinAnim) treasureBoxCoinAnim->Play(std::min(amount, coinAnimMaxCount));
  if (auto* const coins = PZManager::currency().GetPlayerCurrency(kCoin)) {
    coins->ShowHeldBack(amount);
  }
}

void PZUIPlayResultScene::ShowTreasureBoxProgressRect() {
  SetBool(treasureBoxProgressRectAnimator, "isVisible", true);
}

void PZUIPlayResultScene::ShowRouletteRect() {
  if (auto pref = PZPrefStore::GetObject<PZStagePlayPref>(); pref.shouldGuideRouletteButton) {
    // The flag is cleared and stored before the guide is shown, so that a later screen does not
    // show it again. The animator also gets "shouldGuideButton" before "isVisible", so the guide
    // is already set when the reveal begins.
    pref.shouldGuideRouletteButton = false;
    PZPrefStore::SetObject(pref);
    SetBool(rouletteRectAnimator, "shouldGuideButton", true);
  }
  SetBool(rouletteRectAnimator, "isVisible", true);
}

void PZUIPlayResultScene::SetRoulette(bool isVisible) {
  SetActive(roulette, isVisible);
  SetAllActive(rouletteRects, isVisible);
}

void PZUIPlayResultScene::SetSpecialRoulette(bool isSpecial) {
  if (roulette) roulette->SetSpecial(isSpecial);
  SetAllActive(specialRouletteRects, isSpecial);
}

void PZUIPlayResultScene::SetRouletteIndexChangedAction(PZUIRoulette::IndexAction action) {
  if (roulette) roulette->SetIndexChangedAction(std::move(action));
}

void PZUIPlayResultScene::SetRouletteFlexibleSizes(std::span<const float> sizes) {
  if (roulette) roulette->SetFlexibleSizes(sizes);
}

void PZUIPlayResultScene::SetRouletteItemTexts(std::span<const std::string> texts) {
  if (roulette) roulette->SetItemTexts(texts);
}

void PZUIPlayResultScene::StartRoulette() {
  if (roulette) roulette->Move();
}

void PZUIPlayResultScene::StopRoulette() {
  if (roulette) roulette->Stop();
}

// The record is only tested for null; the index comes from the roulette alone.
int PZUIPlayResultScene::GetSelectedRouletteItemIndex(const PZPuzzlePlayRecord* playRecord) const {
  return playRecord && roulette ? roulette->GetSelectedItemIndex() : -1;
}

void PZUIPlayResultScene::SetBaseCoin(const std::optional<PZCurrency>& coin) {
  ShowCoin(baseCoin, coin);
}

void PZUIPlayResultScene::SetMultipledCoin(const std::optional<PZCurrency>& coin) {
  ShowCoin(multipledCoin, coin);
}

void PZUIPlayResultScene::SetClaimedCoin(const std::optional<PZCurrency>& coin) {
  ShowCoin(claimedCoin, coin);
  SetActive(claimedCoinRect, coin.has_value());
}

void PZUIPlayResultScene::SetStopRoulettePointerDownHandler(Action action) {
  PZUIPointerDownHandler* const area = stopRoulettePointerDownHandler;
  if (!area) return;
  area->setVisible(action != nullptr);
  // The old subscription is dropped first, so that one press runs the latest action only, however
  // often this is called. With an empty action the area ends up hidden and unsubscribed.
  area->onPointerDown.Unsubscribe(this);
  if (action) area->onPointerDown.Subscribe(this, std::move(action));
}

Routine PZUIPlayResultScene::DoPlayAnimationSequence(bool hasOpenTreasureBox, int oldAmount,
                                                     int newAmount, int treasureBoxCoins) {
  ShowTreasureBoxProgressRect();
  // Not awaited: the bar runs alongside the waits below.
  UpdateTreasureBoxProgressBar(hasOpenTreasureBox, oldAmount, newAmount);
  // The coins of the box fly out of it as it opens, before there is a roulette to press.
  if (treasureBoxCoins > 0) {
    // The bar was given the same treasureBoxProgressDelay, so both waits count from the same
    // moment and must change together. With the defaults, the coins fly after 0.5 + 0.3 = 0.8
    // seconds and the roulette follows at 1.3; without coins it comes at 0.5.
    co_await Seconds(treasureBoxProgressDelay + treasureBoxOpenSeconds);
    ShowTreasureBoxCoins(treasureBoxCoins);
  }
  co_await Seconds(rouletteDelay);
  ShowRouletteRect();
}

}  // namespace PZ
