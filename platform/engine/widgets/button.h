#pragma once

#include "platform/engine/objects/scene_object.h"

namespace PZ {

// An area that the mouse or a finger clicks. Its template gives it a look that follows `pressed`
// and `interactable`. A press on it never reaches the board, even while it is not interactable.
// It does not answer taps that go on from the screen before, from an intro, or from a burst under
// which a popup came up (Input::IsStrayRun).
class Button : public SceneObject {
  Q_OBJECT
  Q_PROPERTY(bool interactable READ interactable WRITE SetInteractable NOTIFY interactableChanged)
  Q_PROPERTY(bool pressed READ pressed NOTIFY pressedChanged)

 public:
  explicit Button(QQuickItem* parent = nullptr);

  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  bool pressed() const { return pressed_; }
  // For a click that must not repeat, such as a purchase: once the run of taps that made it goes on
  // while the button is off, the button takes no more of that run, even where it comes back first.
  bool oncePerRun = false;
  // For a click that covers the new screen with a popup: it takes no tap of a run that began on
  // the screen before, not even one, since that screen was what the player was tapping at.
  bool onlyRunsOfItsScreen = false;

  // The handlers that code adds; those of the template hang on the signal, and stay.
  Event<> onClick;

 Q_SIGNALS:
  void clicked();
  void interactableChanged();
  void pressedChanged();

 protected:
  virtual void Click();

  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseUngrabEvent() override { SetPressed(false); }

 private:
  void SetPressed(bool pressed);

  bool interactable_ = true;
  bool pressed_ = false;
  bool pressIsStray_ = false;
  int clickRun_ = -1;  // Of Input::runNumber.
  int offRun_ = -1;
};

// Toggles that name the same group have at most one on, which a click cannot switch off.
class ToggleGroup : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  QPointer<class Toggle> current;
};

// A button that is on or off.
class Toggle : public Button {
  Q_OBJECT
  Q_PROPERTY(bool isOn READ isOn WRITE SetOn NOTIFY isOnChanged)

 public:
  using Button::Button;

  PZ_REF(ToggleGroup, group)

  bool isOn() const { return isOn_; }
  // Raises onValueChanged when the value changes.
  void SetOn(bool on);

  Event<bool> onValueChanged;

 Q_SIGNALS:
  void isOnChanged();

 protected:
  void OnCreate() override;
  void Click() override;

 private:
  bool isOn_ = false;
};

// All of these pass over a button that the template left out.

template <typename Owner, typename Handler>
void AddClick(Button* button, Owner* owner, Handler handler) {
  if (button) button->onClick.Subscribe(owner, std::move(handler));
}
// Until the owner next becomes inactive.
template <typename Handler>
void AddClickWhileActive(Button* button, SceneObject* owner, Handler handler) {
  if (button) owner->SubscribeWhileActive(button->onClick, std::move(handler));
}
inline void SetInteractable(Button* button, bool interactable) {
  if (button) button->SetInteractable(interactable);
}

// Makes `action` the only handler; without one the button is hidden.
void SetActionOrHide(Button* button, Action action);
// Makes `action` the only handler; without one the button stays, but is not interactable.
void SetActionOrDisable(Button* button, Action action);

}  // namespace PZ
