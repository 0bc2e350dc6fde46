#pragma once

#include <optional>
#include <string_view>

#include "app/core/ui_component.h"
#include "app/game/puzzle_play_record.h"
#include "platform/engine/motion/animator.h"
#include "platform/engine/widgets/button.h"
#include "platform/engine/widgets/label.h"
#include "platform/engine/widgets/values.h"

// The widgets that show how far the player has come. A bar runs one fill at a time, and a fill that
// is cut short does not call back.
namespace PZ {

// The companion's level as a number, which leads to the roadmap.
class PZUIPlayerLevel : public PZUIComponent {
  Q_OBJECT

 public:
  PZ_REF(Label, levelTmpText)
  PZ_REF(Button, roadMapButton)
  PZ_REF(Button, secondRoadMapButton)

  void SetLevelText(std::string_view text) { SetText(levelTmpText, text); }
  void OnLevelChanged(int oldLevel, int newLevel);
  void OnClickRoadMapButton();

 protected:
  void OnActivate() override;
};

// The player's nickname, the companion's level, and a bar of its parts towards the next one.
class PZUIPlayerLevelProgressBar : public PZUIComponent {
  Q_OBJECT

 public:
  PZ_FIELD(float, fillSeconds, 5)  // For one whole bar.
  PZ_REF(Label, levelTmpText)
  PZ_REF(Label, nicknameTmpText)
  PZ_REF(Graphic, barImage)

  void SetLevel(int level);
  void SetNickname(std::string_view nickname) { SetText(nicknameTmpText, nickname); }
  void SetBar(int value, int maxValue);
  // Fills the bar through every level in between. Without both snapshots it only calls back.
  void StartUpdate(const std::optional<PZLevelSnapshot>& oldSnapshot,
                   const std::optional<PZLevelSnapshot>& newSnapshot, Action callback);

 protected:
  void OnCreate() override;

 private:
  Routine DoUpdate(PZLevelSnapshot oldSnapshot, PZLevelSnapshot newSnapshot, Action callback);

  RoutineHandle updateRoutine_;
};

// The treasure box, and a bar of the clears that open it.
class PZUITreasureBoxProgressBar : public PZUIComponent {
  Q_OBJECT

 public:
  PZ_FIELD(bool, shouldSetOnCreate, true)
  PZ_FIELD(float, fillSeconds, 5)  // For the whole bar.
  PZ_REF(Label, amountTmpText)
  PZ_REF(Label, amountDiffTmpText)
  PZ_REF(Graphic, barImage)
  PZ_REF(Animator, boxAnimator)

  void SetAmountText(int amount);
  void SetBar(float amount);
  void SetAmountDiffText(int amountDiff);
  void SetAnimatorParam(int addedAmount) { SetInteger(boxAnimator, "addedAmount", addedAmount); }
  void SetBoxAnimatorTrigger(std::string_view triggerName) { SetTrigger(boxAnimator, triggerName); }
  // A box that has opened ends on a full bar, whatever `newAmount` has been carried over.
  void StartUpdate(float initialDelay, bool hasOpenTreasureBox, int oldAmount, int newAmount,
                   Action callback);

  int goalAmount = 0;

 protected:
  void OnCreate() override;

 private:
  Routine DoUpdate(float initialDelay, bool hasOpenTreasureBox, int oldAmount, int newAmount,
                   Action callback);

  RoutineHandle updateRoutine_;
};

}  // namespace PZ
