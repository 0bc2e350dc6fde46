#pragma once

#include <optional>
#include <set>
#include <vector>

#include "play/board/plovik_world_controller.h"

namespace PZ {

// The four moves have the values of their directions.
enum class EPZCommand { Up, Down, Left, Right, Undo, Reset };

// Why the board takes no input for a while: the main play scene holds it off for the first three,
// and the settings drawer for the last.
enum class EPZInputHold { Intro, Hint, Clear, Drawer };

// Turns keys, the mouse and touches into commands for the controller that is its parent: a swipe
// moves, a double tap undoes and a long hold resets. Commands wait while the board plays, and then
// only the newest is carried out.
class PZPlovikWorldPlayerInputHandler : public SceneObject {
  Q_OBJECT

 public:
  using PZOnResetProgress = Event<float>;

  struct InputRecord {
    EPZCommand command;
    double recordedTime = Time::Now();
  };

  PZ_FIELD(bool, isEnabledOnAwake)

  // Holds input off for that reason, or lifts that reason alone: input comes back once no reason
  // is left.
  void HoldInput(EPZInputHold reason, bool isHeld);

  void EnableCommand(EPZCommand command) { DisabledCommands.erase(command); }
  void DisableCommand(EPZCommand command) { DisabledCommands.insert(command); }
  // Drops the commands that wait.
  void Clear() { inputRecords_.clear(); }

  // For a direction with y growing upward.
  static EPZCommand GetMoveCommandFromDirection(QPointF direction);

  // Every frame while input is enabled: below 0 without a long hold, 1 when a hold resets.
  PZOnResetProgress OnResetProgress;
  // From isEnabledOnAwake, and then whether no reason holds input off.
  bool isInputEnabled = false;
  std::set<EPZCommand> DisabledCommands;

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnUpdate() override;
  void OnDeactivate() override;

 private:
  PZPlovikWorldController* worldController() const;
  void OnWorldInitialized(const PZPlovikWorld& /*world*/) { Clear(); }

  static std::optional<InputRecord> GetRecordFromKeyboard();
  std::optional<InputRecord> GetRecordFromMouse();
  std::optional<InputRecord> GetRecordFromTouch();
  std::optional<EPZCommand> GetCommandFromRecords();
  // The move for a drag between two points of the canvas, if it is long enough.
  std::optional<InputRecord> GetRecordFromSwipe(QPointF from, QPointF to) const;

  bool isFollowingMouse_ = false;  // The press that is held began while input was enabled.
  bool canMouseTriggerReset_ = true;
  double lastPressedMouseTime_ = 0;
  QPointF lastPressedMousePosition_;
  float sqrMoveThreshold_ = 0;
  float resetDurationSeconds_ = 0;
  float resetProgressThresholdSeconds_ = 0;
  double actionTriggeredTime_ = 0;  // Touches that began no later than this are spent.
  double lastEndedTouchTime_ = 0;
  double maxTouchDuration_ = 0;
  std::vector<InputRecord> inputRecords_;  // The newest is last.
  std::set<EPZInputHold> holds_;
};

}  // namespace PZ
