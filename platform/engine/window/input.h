#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "platform/engine/objects/scene_object.h"

namespace PZ {

// The left button. Positions are on the canvas, with y growing downward.
struct MouseState {
  QPointF position;
  bool pressedThisFrame = false;
  bool releasedThisFrame = false;
  bool held = false;
};

struct Touch {
  int id = 0;
  double startTime = 0;  // On the base of Time::RealNow.
  QPointF startPosition;
  QPointF position;
  bool ended = false;
};

// The keyboard, and the presses that no widget took: this item lies under every scene.
//
// A frame sees at most one key press and one change of the mouse button. Quicker ones wait for the
// following frames, so that none is lost.
class Input : public QQuickItem {
 public:
  explicit Input(QQuickItem* canvas);

  static Input& Get();

  // While an InputBlocker is active, only Escape is reported.
  bool WasPressed(Qt::Key key) const;
  const MouseState& mouse() const { return mouse_; }
  // The touches that are down or ended in this frame, oldest first.
  const std::vector<Touch>& touches() const { return touches_; }
  // Touches are reported while there have been more calls with true than with false.
  void TrackTouches(bool track);

  // Whether the presses of now go on a run of quick taps at one place that was not aimed at what
  // shows now: one that something kept from the screen, such as an intro or a popup's backdrop,
  // one that began on the screen before (two taps there, or three with one there), or one of two
  // taps or more under which a popup came up. A tap kRunPauseSeconds after the last, or kRunReach
  // or more away from it, begins another run.
  bool IsStrayRun() const { return strayRun_; }
  // Whether the run of now began on the screen before, however few of its taps fell there.
  bool IsRunFromTheScreenBefore() const { return runCrossesScreens_; }
  static constexpr double kRunPauseSeconds = 0.5;
  static constexpr double kRunReach = 120;

  void BeginFrame();
  // A new screen: the press still held, and the taps that follow it quickly, were not meant for it.
  void BeginScreen();
  // A press that was taken only to keep it from what lies under.
  void NoteBlockedPress() { strayRun_ = true; }

  // Counts the runs, so that something can tell the run of one press from that of another.
  int runNumber() const { return runNumber_; }
  // A popup has come up: what it shows was not what a burst of taps on the screen was aimed at.
  void NoteOpenedPopup();
  // Whether the run of now goes on after a popup closed in it, past the tap that the player may
  // have meant for what it uncovered: such taps were aimed at the popup. After a single tap that
  // closed it, one more may be meant; after a burst, none. Buttons still take them, as a player
  // often means the one that a popup uncovers; what answers at the press, and so cannot be taken
  // back, does not.
  void NoteClosedPopup() {
    runClosedAPopup_ = true;
    pressesSinceClose_ = 0;
    closedByABurst_ = runLength_ > 1;
  }
  bool HasRunClosedAPopup() const {
    return runClosedAPopup_ && pressesSinceClose_ > (closedByABurst_ ? 0 : 1);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void NotePress(QPointF windowPosition);
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseUngrabEvent() override;
  void touchEvent(QTouchEvent* event) override;
  void touchUngrabEvent() override;

 private:
  // Whether a press is down, or the last one lifted too lately for a new one to begin another run.
  bool IsRunGoingOn() const;
  // Whether the last press lifted less than kRunPauseSeconds ago.
  bool WasLiftedLately() const;

  struct ButtonChange {
    bool down;
    QPointF position;
  };

  std::deque<int> waitingKeys_;
  std::optional<int> key_;

  std::deque<ButtonChange> waitingButtonChanges_;
  std::optional<QPointF> pressPosition_;  // Set from a press to its release.
  QPointF pointer_;
  MouseState mouse_;

  std::vector<Touch> liveTouches_;
  std::vector<Touch> touches_;
  int touchTrackers_ = 0;

  // Of every press, whatever takes it.
  int pointsDown_ = 0;
  double lastLiftTime_ = -kRunPauseSeconds;  // On the base of Time::RealNow.
  QPointF lastPressPosition_;
  int runLength_ = 0;
  bool runCrossesScreens_ = false;
  bool strayRun_ = false;
  int runNumber_ = 0;
  bool runClosedAPopup_ = false;
  int pressesSinceClose_ = 0;
  bool closedByABurst_ = false;
};

// Keeps presses, the wheel and the keys from what lies under it, as a popup must.
class InputBlocker : public SceneObject {
  Q_OBJECT

 public:
  explicit InputBlocker(QQuickItem* parent = nullptr);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override { event->accept(); }
};

}  // namespace PZ
