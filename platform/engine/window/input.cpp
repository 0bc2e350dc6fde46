/*
 * Gathers Qt's key, mouse and touch events as they arrive and hands them out frame by frame. The
 * event handlers fill two queues and the list of live touches, and BeginFrame turns these into the
 * state that WasPressed, mouse and touches report until the next frame. Beside that, an event
 * filter on the window counts presses and lifts, whatever item takes them, to tell a run of quick
 * taps from a fresh press.
 */
#include "platform/engine/window/input.h"

#include <QQuickWindow>
#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"

namespace PZ {

Input::Input(QQuickItem* canvas) : QQuickItem(canvas) {
  setSize(canvas->size());
  setAcceptedMouseButtons(Qt::LeftButton);
  // Qt makes mouse events out of touches only for items that do not take the touches themselves.
  setAcceptTouchEvents(true);
  canvas->window()->installEventFilter(this);
}

Input& Input::Get() { return Engine::Get().input(); }

bool Input::WasPressed(Qt::Key key) const {
  return key_ == key && (key == Qt::Key_Escape || !FindObject<InputBlocker>());
}

void Input::TrackTouches(bool track) { touchTrackers_ += track ? 1 : -1; }

void Input::BeginFrame() {
  key_.reset();
  if (!waitingKeys_.empty()) {
    key_ = waitingKeys_.front();
    waitingKeys_.pop_front();
  }

  mouse_ = {.position = pointer_, .held = mouse_.held};
  // A press and release that both came since the last frame are split over two: this frame reports
  // pressedThisFrame with held true, the next one releasedThisFrame with held false.
  if (!waitingButtonChanges_.empty()) {
    const auto [down, position] = waitingButtonChanges_.front();
    waitingButtonChanges_.pop_front();
    mouse_ = {
        .position = position, .pressedThisFrame = down, .releasedThisFrame = !down, .held = down};
  }

  touches_.clear();
  if (touchTrackers_ > 0) touches_ = liveTouches_;
  // Dropped only after the copy above, so that a tracker sees an ended touch in exactly one frame.
  std::erase_if(liveTouches_, [](const Touch& touch) { return touch.ended; });
}

void Input::BeginScreen() {
  runCrossesScreens_ = IsRunGoingOn();
  strayRun_ = runCrossesScreens_ && runLength_ > 1;
}

void Input::NoteOpenedPopup() {
  if (IsRunGoingOn() && runLength_ > 1) strayRun_ = true;
}

bool Input::IsRunGoingOn() const { return pointsDown_ > 0 || WasLiftedLately(); }

bool Input::WasLiftedLately() const { return Time::RealNow() - lastLiftTime_ < kRunPauseSeconds; }

bool Input::eventFilter(QObject*, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress: {
      const auto* const press = static_cast<QKeyEvent*>(event);
      const int key = press->key() == Qt::Key_Back ? Qt::Key_Escape : press->key();
      if (!press->isAutoRepeat()) waitingKeys_.push_back(key);
      break;
    }
    // The window sees each press before the item that takes it.
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin: {
      auto* const press = static_cast<QPointerEvent*>(event);
      if (press->pointCount() > 0) NotePress(press->point(0).scenePosition());
      break;
    }
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
      // A lift without a counted press must not make the count negative, or a later press would
      // read as already lifted.
      pointsDown_ = std::max(pointsDown_ - 1, 0);
      lastLiftTime_ = Time::RealNow();
      break;
    default:
      break;
  }
  // The filter only watches: true would keep the event from the window and its items.
  return false;
}

void Input::NotePress(QPointF windowPosition) {
  const QPointF position = mapFromScene(windowPosition);
  // Measured from the previous press, not from the first of the run, so a run may drift: quick
  // presses at x 0, 100 and 200 are one run, as each step is below 120.
  const QPointF step = position - std::exchange(lastPressPosition_, position);
  if (WasLiftedLately() && std::hypot(step.x(), step.y()) < kRunReach) {
    // One tap before the screen and one on it may be meant for each; a third is not.
    if (++runLength_ > 2 && runCrossesScreens_) strayRun_ = true;
  } else {
    runLength_ = 1;
    ++runNumber_;
    runCrossesScreens_ = false;
    strayRun_ = false;
    runClosedAPopup_ = false;
  }
  ++pressesSinceClose_;
  ++pointsDown_;
}

void Input::mousePressEvent(QMouseEvent* event) {
  // Some window systems report a touch a second time, as a mouse press.
  if (event->device()->type() == QInputDevice::DeviceType::TouchScreen) {
    event->ignore();
    return;
  }
  pointer_ = event->position();
  pressPosition_ = pointer_;
  waitingButtonChanges_.push_back({true, pointer_});
}

void Input::mouseMoveEvent(QMouseEvent* event) { pointer_ = event->position(); }

void Input::mouseReleaseEvent(QMouseEvent* event) {
  pointer_ = event->position();
  // Whichever of release and ungrab comes first clears pressPosition_, so one press queues one
  // release.
  if (std::exchange(pressPosition_, {})) waitingButtonChanges_.push_back({false, pointer_});
}

void Input::mouseUngrabEvent() {
  // A press that was taken away ends where it began, and so makes no swipe.
  if (const auto start = std::exchange(pressPosition_, {})) {
    waitingButtonChanges_.push_back({false, *start});
  }
}

void Input::touchEvent(QTouchEvent* event) {
  if (event->type() == QEvent::TouchCancel) {
    touchUngrabEvent();
    return;
  }
  for (const QEventPoint& point : event->points()) {
    if (point.state() == QEventPoint::Pressed) {
      liveTouches_.push_back(
          {.id = point.id(), .startTime = Time::RealNow(), .startPosition = point.position()});
    }
    // An id may come back while an ended touch with it still waits for BeginFrame, so ended ones
    // are passed over.
    const auto touch = std::ranges::find_if(
        liveTouches_, [&](const Touch& live) { return live.id == point.id() && !live.ended; });
    if (touch == liveTouches_.end()) continue;
    touch->position = point.position();
    touch->ended = point.state() == QEventPoint::Released;
  }
}

void Input::touchUngrabEvent() {
  // Touches that are taken away vanish without being reported as ended; those that had ended stay
  // for the next BeginFrame.
  std::erase_if(liveTouches_, [](const Touch& touch) { return !touch.ended; });
}

InputBlocker::InputBlocker(QQuickItem* parent) : SceneObject(parent) {
  setAcceptedMouseButtons(Qt::AllButtons);
}

void InputBlocker::mousePressEvent(QMouseEvent* event) {
  event->accept();
  Input::Get().NoteBlockedPress();
}

}  // namespace PZ
