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

  void BeginFrame();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseUngrabEvent() override;
  void touchEvent(QTouchEvent* event) override;
  void touchUngrabEvent() override;

 private:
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
};

// Keeps presses, the wheel and the keys from what lies under it, as a popup must.
class InputBlocker : public SceneObject {
  Q_OBJECT

 public:
  explicit InputBlocker(QQuickItem* parent = nullptr);

 protected:
  void mousePressEvent(QMouseEvent* event) override { event->accept(); }
  void wheelEvent(QWheelEvent* event) override { event->accept(); }
};

}  // namespace PZ
