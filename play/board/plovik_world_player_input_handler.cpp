/*
 * Polls the keyboard, the mouse and the touches once a frame and passes at most one command on to
 * the parent controller. What the three find joins one queue, which is read only when the
 * controller is not playing and is then emptied. Gestures are timed with Time::RealNow, the age of
 * a queued command with Time::Now. The mouse and the touches share maxTouchDuration_, which gives
 * the reset progress.
 */
#include "play/board/plovik_world_player_input_handler.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/core/content/table_control.h"
#include "app/core/manager.h"
#include "platform/engine/window/game_window.h"
#include "platform/engine/window/input.h"

namespace PZ {
namespace {

using InputRecord = PZPlovikWorldPlayerInputHandler::InputRecord;

constexpr float kDegreesPerRadian = 57.29578F;

constexpr std::array<std::pair<Qt::Key, EPZCommand>, 6> kKeys{{
    {Qt::Key_Up, EPZCommand::Up},
    {Qt::Key_Down, EPZCommand::Down},
    {Qt::Key_Left, EPZCommand::Left},
    {Qt::Key_Right, EPZCommand::Right},
    {Qt::Key_Z, EPZCommand::Undo},
    {Qt::Key_R, EPZCommand::Reset},
}};

const PZConfigTable::Input& Tuning() { return PZManager::table().config().input; }

}  // namespace

void PZPlovikWorldPlayerInputHandler::OnCreate() {
  isInputEnabled = isEnabledOnAwake;
  const float moveThreshold = Tuning().moveThresholdRatio * kCanvasSize.width();
  // Squared once here, so that a drag can be compared without a square root: a threshold of 50 is
  // kept as 2500.
  sqrMoveThreshold_ = moveThreshold * moveThreshold;
  resetDurationSeconds_ = Tuning().resetDurationSeconds;
  resetProgressThresholdSeconds_ = Tuning().resetProgressThresholdSeconds;
}

// The set counts a reason once however often it is held, so one lift ends it. Lifting a reason
// that was not held also enables input if no other is left, even when isEnabledOnAwake was false.
void PZPlovikWorldPlayerInputHandler::HoldInput(EPZInputHold reason, bool isHeld) {
  if (isHeld) {
    holds_.insert(reason);
  } else {
    holds_.erase(reason);
  }
  isInputEnabled = holds_.empty();
}

void PZPlovikWorldPlayerInputHandler::OnActivate() {
  Input::Get().TrackTouches(true);
  if (auto* const controller = worldController()) {
    SubscribeWhileActive(controller->OnWorldInitialized,
                         &PZPlovikWorldPlayerInputHandler::OnWorldInitialized);
  }
}

void PZPlovikWorldPlayerInputHandler::OnDeactivate() { Input::Get().TrackTouches(false); }

void PZPlovikWorldPlayerInputHandler::OnUpdate() {
  maxTouchDuration_ = 0;
  PZPlovikWorldController* const controller = worldController();
  if (!controller || !isInputEnabled) {
    // A press that is down now gives no swipe or reset once input returns; a new press is needed.
    isFollowingMouse_ = false;
    return;
  }

  for (const auto& record : {GetRecordFromKeyboard(), GetRecordFromMouse(), GetRecordFromTouch()}) {
    if (record) inputRecords_.push_back(*record);
  }
  // With a threshold of 0.5 and a duration of 1.5, a hold of 1 second gives 0.5 and no hold gives
  // -0.5. The duration has to be the longer of the two.
  OnResetProgress.Raise((static_cast<float>(maxTouchDuration_) - resetProgressThresholdSeconds_) /
                        (resetDurationSeconds_ - resetProgressThresholdSeconds_));
  if (controller->IsPlayingEvent) return;

  const std::optional<EPZCommand> command = GetCommandFromRecords();
  // The queue is already empty here, so a disabled newest command is not replaced by an older one.
  if (!command || DisabledCommands.contains(*command)) return;
  if (command == EPZCommand::Undo) {
    controller->Undo();
  } else if (command == EPZCommand::Reset) {
    controller->ResetWorld();
  } else {
    controller->MovePlayer(static_cast<EPZGridDirection>(*command));
  }
}

PZPlovikWorldController* PZPlovikWorldPlayerInputHandler::worldController() const {
  return GetComponent<PZPlovikWorldController>(parentItem());
}

std::optional<EPZCommand> PZPlovikWorldPlayerInputHandler::GetCommandFromRecords() {
  // When the newest has expired, so have all before it.
  std::optional<EPZCommand> command;
  if (!inputRecords_.empty() &&
      Time::Now() < inputRecords_.back().recordedTime + Tuning().expirationSeconds) {
    command = inputRecords_.back().command;
  }
  Clear();
  return command;
}

std::optional<InputRecord> PZPlovikWorldPlayerInputHandler::GetRecordFromKeyboard() {
  for (const auto& [key, command] : kKeys) {
    if (Input::Get().WasPressed(key)) return InputRecord{command};
  }
  return std::nullopt;
}

std::optional<InputRecord> PZPlovikWorldPlayerInputHandler::GetRecordFromMouse() {
  const MouseState& mouse = Input::Get().mouse();
  // Taken before a press updates the time: on a press it is the gap since the press before, later
  // the length of the hold.
  const double sincePress = Time::RealNow() - lastPressedMouseTime_;

  if (mouse.pressedThisFrame) {
    isFollowingMouse_ = true;
    canMouseTriggerReset_ = true;
    lastPressedMousePosition_ = mouse.position;
    lastPressedMouseTime_ = Time::RealNow();
    // Presses at 10.0, 10.2 and 10.4 with a threshold of 0.3 undo twice, since each is measured
    // from the one before.
    if (sincePress < Tuning().undoThresholdSeconds) return InputRecord{EPZCommand::Undo};
  } else if (isFollowingMouse_ && mouse.releasedThisFrame) {
    return GetRecordFromSwipe(lastPressedMousePosition_, mouse.position);
  } else if (isFollowingMouse_ && mouse.held) {
    if (canMouseTriggerReset_ && sincePress > resetDurationSeconds_) {
      canMouseTriggerReset_ = false;
      return InputRecord{EPZCommand::Reset};
    }
    maxTouchDuration_ = std::max(maxTouchDuration_, sincePress);
  }
  return std::nullopt;
}

std::optional<InputRecord> PZPlovikWorldPlayerInputHandler::GetRecordFromTouch() {
  const double now = Time::RealNow();
  const std::vector<Touch>& touches = Input::Get().touches();
  const auto isSpent = [this](const Touch& touch) {
    return touch.startTime <= actionTriggeredTime_;
  };

  for (const Touch& touch : touches) {
    const double held = now - touch.startTime;
    if (!touch.ended && !isSpent(touch) && held < resetDurationSeconds_) {
      maxTouchDuration_ = std::max(maxTouchDuration_, held);
    }
  }

  // An ended touch is tested as a swipe first, so a swipe neither starts nor completes a double
  // tap.
  for (const Touch& touch : touches) {
    if (isSpent(touch)) continue;
    std::optional<InputRecord> record;
    if (!touch.ended) {
      if (now - touch.startTime > resetDurationSeconds_) record = InputRecord{EPZCommand::Reset};
    } else if (const auto swipe = GetRecordFromSwipe(touch.startPosition, touch.position)) {
      record = swipe;
    } else if (now - lastEndedTouchTime_ < Tuning().undoThresholdSeconds) {
      // An undo leaves lastEndedTouchTime_ alone. With a threshold of 0.3, taps ending at 5.0, 5.2
      // and 5.4 undo once, and the third starts a new pair.
      record = InputRecord{EPZCommand::Undo};
    } else {
      lastEndedTouchTime_ = now;
    }

    if (record) {
      // The start is stored, not the present time, so a finger that came down later can still act.
      actionTriggeredTime_ = touch.startTime;
      return record;
    }
  }
  return std::nullopt;
}

std::optional<InputRecord> PZPlovikWorldPlayerInputHandler::GetRecordFromSwipe(QPointF from,
                                                                               QPointF to) const {
  const QPointF drag(to.x() - from.x(), from.y() - to.y());
  if (static_cast<float>(QPointF::dotProduct(drag, drag)) < sqrMoveThreshold_) return std::nullopt;
  return InputRecord{GetMoveCommandFromDirection(drag)};
}

EPZCommand PZPlovikWorldPlayerInputHandler::GetMoveCommandFromDirection(QPointF direction) {
  const float angle =
      std::atan2(static_cast<float>(direction.y()), static_cast<float>(direction.x()));
  // Halves go to the even neighbour.
  const double degrees = std::nearbyint(static_cast<double>(angle * kDegreesPerRadian));
  // Each diagonal belongs to one side: 45 and 135 are Up, -135 is Left and -45 is Down. A drag of
  // no length would be Right.
  if (degrees > 135 || degrees <= -135) return EPZCommand::Left;
  if (degrees >= 45) return EPZCommand::Up;
  return degrees > -45 ? EPZCommand::Right : EPZCommand::Down;
}

}  // namespace PZ
