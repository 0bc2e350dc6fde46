#pragma once

#include <QColor>
#include <optional>
#include <span>
#include <string_view>

#include "app/core/ui_component.h"
#include "app/game/currency.h"
#include "app/game/skin.h"
#include "platform/engine/motion/animator.h"
#include "platform/engine/widgets/button.h"
#include "platform/engine/widgets/label.h"
#include "platform/engine/widgets/values.h"
#include "platform/engine/window/input.h"
#include "play/board/skins/skin_controllers.h"
#include "play/ui/widgets/currency/currency_views.h"
#include "play/ui/widgets/toolkit/switcher.h"
#include "protocol/messages/enums.h"

namespace PZ {

// A template's row about one type of stage.
class StageRow : public QObject {
  Q_OBJECT

 public:
  PZ_FIELD(QString, stageType)  // The name of a member of MainStageTypes, such as "Boss".

  bool IsFor(Plovik::MainStageTypes type) const;
};

// What shows before a stage begins, and for how many seconds.
class StageIntro : public StageRow {
  Q_OBJECT

 public:
  PZ_REF(QQuickItem, intro)
  PZ_FIELD(float, duration, 0)
};

// The colour of the background during a stage.
class StageColor : public StageRow {
  Q_OBJECT

 public:
  PZ_FIELD(QColor, color)
};

// The screen around the board of a main play. It holds no state of the game.
class PZUIMainPlayScene : public PZUIScene {
  Q_OBJECT

 public:
  PZ_FIELD(float, playResultDelaySeconds, 0.5F)
  // From a bought hint's reply until it has landed on the board, when the next may be bought.
  PZ_FIELD(float, hintArrivalSeconds, 0.4F)
  PZ_REFS(StageIntro, stageIntros)
  PZ_REFS(StageColor, stageColors)
  PZ_REF(PZUINamedSwitcher, guideSwitcher)
  PZ_REF(Graphic, backgroundImage)
  PZ_REF(PZIngameBackgroundSkinController, ingameBackgroundSkinController)
  PZ_REFS(PZPlovikSkinController, myPlovikSkinControllers)
  PZ_REFS(PZPlovikSkinController, competitorPlovikSkinControllers)
  PZ_REFS(Label, titleTmpTexts)
  PZ_REF(Label, competitionTitleTmpText)
  PZ_REF(Label, competitorNicknameTmpText)
  PZ_REF(Label, stepCountTmpText)
  PZ_REF(PZUISwitcher, defaultOrCompetitionTitleSwitcher)
  PZ_REF(Animator, bodyRectAnimator)
  PZ_REF(Animator, worldOverlayAnimator)
  PZ_REF(QQuickItem, resetProgressRect)
  PZ_REF(Graphic, resetProgressImage)
  PZ_REF(Label, numHintsTmpText)
  PZ_REF(PZUICurrency, nextHintCost)
  PZ_REF(QQuickItem, nextHintCostWithAd)
  PZ_REF(Animator, plovikSkinButtonRectAnimator)
  PZ_REF(Button, nextHintButton)
  PZ_REF(Button, undoButton)
  PZ_REF(Button, resetButton)
  PZ_REF(Button, lobbyButton)
  PZ_REF(Button, plovikSkinButton)
  PZ_REF(InputBlocker, introBlocker)  // Over the buttons, as the board is held, during an intro.

  bool HasIntro(Plovik::MainStageTypes stageType) const;
  // Of the first intro of that type; 0 without one.
  float GetIntroDuration(Plovik::MainStageTypes stageType) const;
  // Shows every intro of that type, and no other; the buttons take no press until EndIntro.
  void ShowIntro(Plovik::MainStageTypes stageType);
  void EndIntro() { SetActive(introBlocker, false); }
  void HideIntrosAll();
  float GetPlayResultDelaySeconds() const { return playResultDelaySeconds; }
  float GetHintArrivalSeconds() const { return hintArrivalSeconds; }
  void SetNextHintArriving(bool isArriving) {
    isHintArriving_ = isArriving;
    SetInteractable(nextHintButton, hasNextHintAction_ && !isArriving);
  }
  // The empty name shows no guide.
  void SwitchGuide(std::string_view name);

  void SetTitle(std::string_view title);
  void SetCompetitonTitle(std::string_view title);
  void SetCompetitorNickname(std::string_view nickname);
  void SetStepCount(int count);

  // A type without a colour leaves the background as it is.
  void SetBackgroundColor(Plovik::MainStageTypes stageType);
  void SetBackgroundSkin(std::span<const PZSkin> skins);
  void SetMyPlovikSkin(std::span<const PZSkin> skins);
  void SetCompetitorPlovikSkin(std::span<const PZSkin> skins);

  void SetTriggerToBodyRectAnimator(std::string_view name);
  void SetTriggerToWorldOverlayAnimator(std::string_view name);
  void SetPlovikSkinButtonRectAnimator(bool isEmphasized);
  // The progress shows while it lies strictly between 0 and 1.
  void SetResetProgress(float progress);

  void SetNumHintsText(int count);
  // A free hint shows no price.
  void SetNextHintCost(const std::optional<PZCurrency>& cost);
  void SetNextHintCostWithAd();

  // Without an action these two stay in sight, and the other three hide.
  // While a bought hint lands, the button stays off whatever its action.
  void SetNextHintButton(Action action) {
    hasNextHintAction_ = action != nullptr;
    SetActionOrDisable(nextHintButton, std::move(action));
    if (isHintArriving_) SetInteractable(nextHintButton, false);
  }
  void SetPlovikSkinButton(Action action) {
    SetActionOrDisable(plovikSkinButton, std::move(action));
  }
  void SetResetButton(Action action) { SetActionOrHide(resetButton, std::move(action)); }
  void SetUndoButton(Action action) { SetActionOrHide(undoButton, std::move(action)); }
  void SetLobbyButton(Action action) { SetActionOrHide(lobbyButton, std::move(action)); }

 protected:
  void OnCreate() override {
    HideIntrosAll();
    // Taps that go on while a hint is bought buy no other.
    if (nextHintButton) nextHintButton->oncePerRun = true;
  }

 private:
  bool hasNextHintAction_ = false;
  bool isHintArriving_ = false;
};

}  // namespace PZ
