#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/core/ui_component.h"
#include "play/board/skins/plovik_skin_camera_director.h"
#include "play/board/skins/skin_controllers.h"
#include "play/ui/widgets/currency/currency_anim.h"
#include "play/ui/widgets/currency/currency_views.h"
#include "play/ui/widgets/progress/progress_bars.h"
#include "play/ui/widgets/roulette.h"
#include "play/ui/widgets/toolkit/pointer_down_handler.h"

namespace PZ {

// The screen after a clear: a summary, the two progress bars, the coins and their roulette.
class PZUIPlayResultScene : public PZUIScene {
  Q_OBJECT

 public:
  PZ_FIELD(float, competitionWinnerScale, 1.2F)
  PZ_FIELD(float, nextMainPlayDelaySeconds, 1)
  PZ_FIELD(int, tikloPartsAnimCount, 5)

  PZ_REFS(PZPlovikSkinController, myPlovikSkinControllers)
  PZ_REFS(PZPlovikSkinController, competitorPlovikSkinControllers)
  PZ_REF(PZUIPlovikSkinRenderer, myPlovikSkinRenderer)
  PZ_REF(PZUIPlovikSkinRenderer, competitorPlovikSkinRenderer)
  PZ_REFS(Animator, myPlovikAnimators)
  PZ_REFS(Animator, competitorPlovikAnimators)

  PZ_REF(PZUICurrencyAnim, tikloPartsAnim)
  PZ_FIELD(int, coinAnimMaxCount, 40)
  PZ_REF(PZUICurrencyAnim, coinAnim)
  PZ_REF(PZUICurrencyAnim, jackpotCoinAnim)

  PZ_REF(PZUIPlayerLevelProgressBar, playerLevelProgressBar)
  PZ_REF(Animator, treasureBoxProgressRectAnimator)
  PZ_FIELD(float, treasureBoxProgressDelay, 0.5F)
  PZ_REF(Animator, rouletteRectAnimator)
  PZ_FIELD(float, rouletteDelay, 0.5F)  // From the treasure box's area to the roulette's.
  PZ_REF(PZUITreasureBoxProgressBar, treasureBoxProgressBar)
  // The coins that an opened box holds, shown by it as it opens, and flying from it.
  PZ_REF(Label, treasureBoxCoinTmpText)
  PZ_REF(QQuickItem, treasureBoxCoinRect)
  PZ_REF(PZUICurrencyAnim, treasureBoxCoinAnim)
  PZ_FIELD(float, treasureBoxOpenSeconds, 0.3F)  // From the box's trigger to its opening.

  PZ_REF(QQuickItem, defaultSummaryRect)
  PZ_REF(QQuickItem, bossSummaryRect)
  PZ_REF(QQuickItem, competitionSummaryRect)
  PZ_REF(Label, myNicknameTmpText)
  PZ_REF(Label, myStepCountTmpText)
  PZ_REF(Label, decisionTmpText)
  PZ_REFS(QQuickItem, playerWinDecorators)
  PZ_REF(Label, competitorNicknameTmpText)
  PZ_REF(Label, competitorStepCountTmpText)

  PZ_REF(PZUICurrency, baseCoin)
  PZ_REF(PZUICurrency, multipledCoin)
  PZ_REF(PZUICurrency, claimedCoin)
  PZ_REF(QQuickItem, claimedCoinRect)
  PZ_REFS(QQuickItem, specialRouletteRects)
  PZ_REFS(QQuickItem, rouletteRects)
  PZ_REF(PZUIRoulette, roulette)
  PZ_REF(Button, replayButton)
  PZ_REF(Button, skipRouletteButton)
  PZ_REF(PZUIPointerDownHandler, stopRoulettePointerDownHandler)

  void SetSummary(Plovik::MainStageTypes stageType);
  void SetPlayerWin(bool hasPlayerWon);
  void SetMyPlovikSkin(std::span<const PZSkin> skins);
  void SetCompetitorPlovikSkin(std::span<const PZSkin> skins);
  void SetMyPlovikAnimators(bool isWin);
  void SetCompetitorPlovikAnimators(bool isWin);
  void SetMyRecord(std::string_view nickname, std::size_t stepCount);
  void SetCompetitorRecord(std::string_view nickname, std::size_t stepCount);

  void PlayTikloPartsAnim();
  void PlayCoinAnim(bool isJackpot, int count);

  // Without its bar, each of these two calls `onFinish` at once.
  void UpdatePlayerLevelProgressBar(const std::optional<PZLevelSnapshot>& oldSnapshot,
                                    const std::optional<PZLevelSnapshot>& newSnapshot,
                                    Action onFinish);
  void UpdateTreasureBoxProgressBar(bool hasOpenTreasureBox, int oldAmount, int newAmount,
                                    Action onFinish = {});
  void PrepareTreasureBoxProgressBar(int amount);

  // Reveals the treasure box and then the roulette. The coins of an opened box reach the counters
  // as they fly out of it.
  void PlayAnimationSequence(bool hasOpenTreasureBox, int oldAmount, int newAmount,
                             int treasureBoxCoins = 0);
  void ShowTreasureBoxProgressRect();
  // With a guide to its button, the first time on this device.
  void ShowRouletteRect();

  void SetRoulette(bool isVisible);
  void SetSpecialRoulette(bool isSpecial);
  void SetRouletteIndexChangedAction(PZUIRoulette::IndexAction action);
  void SetRouletteFlexibleSizes(std::span<const float> sizes);
  void SetRouletteItemTexts(std::span<const std::string> texts);
  void StartRoulette();
  void StopRoulette();
  // -1 without a record or a roulette.
  int GetSelectedRouletteItemIndex(const PZPuzzlePlayRecord* playRecord) const;

  // Each is shown only while it has a coin.
  void SetBaseCoin(const std::optional<PZCurrency>& coin);
  void SetMultipledCoin(const std::optional<PZCurrency>& coin);
  void SetClaimedCoin(const std::optional<PZCurrency>& coin);

  // Each is shown only while it has an action.
  void SetReplayButton(Action action) { SetActionOrHide(replayButton, std::move(action)); }
  void SetSkipRouletteButton(Action action) {
    SetActionOrHide(skipRouletteButton, std::move(action));
  }
  void SetStopRoulettePointerDownHandler(Action action);

  float GetNextMainPlayDelaySeconds() const { return nextMainPlayDelaySeconds; }

 private:
  Routine DoPlayAnimationSequence(bool hasOpenTreasureBox, int oldAmount, int newAmount,
                                  int treasureBoxCoins);
  void ShowTreasureBoxCoins(int amount);

  RoutineHandle playAnimationSequenceRoutine_;
};

}  // namespace PZ
