/*
 * Shows the companion's level and runs the two bars from an old state to a new one. StartUpdate
 * restarts the routine kept in updateRoutine_, so a new fill replaces the one under way. The
 * routine first puts the widget back to the old state, then lets FillTo move the bar frame by
 * frame, and calls back at the end. Share turns amounts into fills, so both bars treat a missing
 * goal and an overshoot alike.
 */
#include "play/ui/widgets/progress/progress_bars.h"

#include <algorithm>
#include <string>

#include "app/core/manager.h"
#include "app/game/stage_play_control.h"
#include "app/game/tiklo_control.h"
#include "app/online/account_control.h"
#include "base/saturate.h"
#include "play/ui/popups/tiklo_roadmap_popup.h"

namespace PZ {
namespace {

// From 0 to 1; 0 where there is no goal.
float Share(float amount, int goal) {
  // The goal is tested before the division, so 0 never divides. An amount of 3 with a goal of 12
  // gives 0.25, and 15 gives 1.
  return goal > 0 ? std::clamp(amount / static_cast<float>(goal), 0.0F, 1.0F) : 0;
}

// Adds a step in each frame until the bar stands at `target`. One above it drops there at once.
Routine FillTo(QPointer<Graphic> bar, float target, std::function<float()> step) {
  // The QPointer turns null when the bar is destroyed, and it is tested again after each frame, so
  // the routine ends instead of touching a dead item.
  for (bool arrived = false; bar && !arrived;) {
    const float fill = bar->fillAmount() + step();
    // Judged before the fill is cut to the target: from 0.95 with a step of 0.1 and a target of 1,
    // the sum of 1.05 counts as arrived and the bar is set to 1. That last value is still given a
    // frame before the routine ends.
    arrived = fill >= target;
    bar->SetFillAmount(std::min(fill, target));
    co_await NextFrame();
  }
}

}  // namespace

void PZUIPlayerLevel::OnLevelChanged(int /*oldLevel*/, int newLevel) {
  SetLevelText(std::to_string(newLevel));
}

void PZUIPlayerLevel::OnClickRoadMapButton() { PZUITikloLevelUpRoadmapPopup::OpenAtCurrentLevel(); }

void PZUIPlayerLevel::OnActivate() {
  if (auto* const tiklo = PZManager::Find<PZTikloControl>()) {
    // The event tells only of later changes, so the present level has to be read here.
    SetLevelText(std::to_string(tiklo->level()));
    SubscribeWhileActive(tiklo->onLevelChanged, &PZUIPlayerLevel::OnLevelChanged);
  }
  for (Button* const button : {roadMapButton.data(), secondRoadMapButton.data()}) {
    if (button) button->onlyRunsOfItsScreen = true;
    AddClickWhileActive(button, this, &PZUIPlayerLevel::OnClickRoadMapButton);
  }
}

void PZUIPlayerLevelProgressBar::SetLevel(int level) {
  SetText(levelTmpText, std::to_string(level));
}

void PZUIPlayerLevelProgressBar::SetBar(int value, int maxValue) {
  SetFillAmount(barImage, Share(static_cast<float>(value), maxValue));
}

void PZUIPlayerLevelProgressBar::StartUpdate(const std::optional<PZLevelSnapshot>& oldSnapshot,
                                             const std::optional<PZLevelSnapshot>& newSnapshot,
                                             Action callback) {
  if (oldSnapshot && newSnapshot) {
    RestartRoutine(updateRoutine_, DoUpdate(*oldSnapshot, *newSnapshot, std::move(callback)));
  } else if (callback) {
    callback();
  }
}

void PZUIPlayerLevelProgressBar::OnCreate() {
  const PZLevelSnapshot now = PZLevelSnapshot::Take();
  SetLevel(now.level);
  SetNickname(PZManager::account().nickname);
  SetBar(now.exp, now.nextExp);
}

// Everything is taken by value, because the routine runs on over many frames, when what
// StartUpdate was given by reference may be gone.
Routine PZUIPlayerLevelProgressBar::DoUpdate(PZLevelSnapshot oldSnapshot,
                                             PZLevelSnapshot newSnapshot, Action callback) {
  if (barImage) {
    SetLevel(oldSnapshot.level);
    SetBar(oldSnapshot.exp, oldSnapshot.nextExp);

    const std::function<float()> step = [delta = Time::Delta() / fillSeconds] { return delta; };
    // Each level gained takes the bar to its end and empties it again. From level 3 to 5 it fills
    // up twice, then goes on to the share of level 5. With no level gained the loop is skipped and
    // only the last fill runs.
    for (int level = oldSnapshot.level; level < newSnapshot.level; ++level) {
      co_await FillTo(barImage, 1, step);
      SetFillAmount(barImage, 0);
      SetLevel(level + 1);
      // Lets the empty bar and the new number be seen for a frame before the next fill begins.
      co_await NextFrame();
    }
    const float target = Share(static_cast<float>(newSnapshot.exp), newSnapshot.nextExp);
    co_await FillTo(barImage, target, step);
  }
  // Stands outside the test for the bar, so a caller that waits for the fill is called back even
  // where there is no bar.
  if (callback) callback();
}

void PZUITreasureBoxProgressBar::SetAmountText(int amount) {
  SetRichText(amountTmpText, fmt::format("{0}<size=40> / </size>{1}", amount, goalAmount));
}

void PZUITreasureBoxProgressBar::SetBar(float amount) {
  SetFillAmount(barImage, Share(amount, goalAmount));
}

void PZUITreasureBoxProgressBar::SetAmountDiffText(int amountDiff) {
  // Only a gain is shown; 0 or less clears the label.
  SetText(amountDiffTmpText, amountDiff > 0 ? fmt::format("+{0}", amountDiff) : "");
}

void PZUITreasureBoxProgressBar::StartUpdate(float initialDelay, bool hasOpenTreasureBox,
                                             int oldAmount, int newAmount, Action callback) {
  RestartRoutine(updateRoutine_, DoUpdate(initialDelay, hasOpenTreasureBox, oldAmount, newAmount,
                                          std::move(callback)));
}

void PZUITreasureBoxProgressBar::OnCreate() {
  if (const auto* const stagePlay = PZManager::Find<PZStagePlayControl>()) {
    // Has to come before the calls below, since SetAmountText and SetBar both read goalAmount.
    // Without the control it stays 0, and Share then leaves the bar empty.
    goalAmount = stagePlay->GetTreasureBoxProgressGoalAmount();
    if (shouldSetOnCreate) {
      const int amount = stagePlay->GetTreasureBoxProgressAmount();
      SetAmountText(amount);
      SetBar(static_cast<float>(amount));
    }
  }
  SetAmountDiffText(0);
}

Routine PZUITreasureBoxProgressBar::DoUpdate(float initialDelay, bool hasOpenTreasureBox,
                                             int oldAmount, int newAmount, Action callback) {
  SetAmountText(oldAmount);
  SetBar(static_cast<float>(oldAmount));

  // Opening the box has taken the goal off the new amount.
  const int addedAmount = SaturatingAdd(newAmount - oldAmount, hasOpenTreasureBox ? goalAmount : 0);
  // With a goal of 10, going from 8 to 1 with an opened box gives 1 - 8 + 10 = 3, shown as "+3".
  // Without the goal added back it would be -7, and the label would be blank.
  SetAnimatorParam(addedAmount);
  SetAmountDiffText(addedAmount);
  // The old amount and the gain stand during the delay; the box and the bar move after it.
  co_await Seconds(initialDelay);

  SetBoxAnimatorTrigger(hasOpenTreasureBox ? "open" : "wiggle");
  const int endAmount = hasOpenTreasureBox ? goalAmount : newAmount;
  // Read anew in each frame, so the speed does not hang on the frame rate: with fillSeconds at 5,
  // a frame of 0.02 seconds adds 0.004.
  const std::function<float()> step = [this] { return Time::Delta() / fillSeconds; };
  co_await FillTo(barImage, Share(static_cast<float>(endAmount), goalAmount), step);
  // The number changes only once the bar has arrived; until then it shows the old amount.
  SetAmountText(endAmount);
  if (callback) callback();
}

}  // namespace PZ
