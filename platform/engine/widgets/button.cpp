/*
 * Turns mouse events into clicks, and clicks into calls of handlers. A press decides in
 * pressIsStray_ whether the whole gesture may count; moves then follow the point, and a release
 * clicks if the button is still pressed. Button::Click emits the template's signal before it
 * raises onClick, and a Toggle has its new value before either.
 */
#include "platform/engine/widgets/button.h"

#include "platform/engine/window/input.h"

namespace PZ {
namespace {

void SetOnlyAction(Button* button, Action action) {
  if (!button) return;
  button->onClick.Clear();
  if (action) AddClick(button, button, std::move(action));
}

}  // namespace

Button::Button(QQuickItem* parent) : SceneObject(parent) {
  setAcceptedMouseButtons(Qt::LeftButton);
}

void Button::SetInteractable(bool interactable) {
  if (std::exchange(interactable_, interactable) == interactable) return;
  SetPressed(false);
  Q_EMIT interactableChanged();
}

void Button::Click() {
  clickRun_ = Input::Get().runNumber();
  Q_EMIT clicked();
  onClick.Raise();
}

// A press that it does not answer still keeps from the board what lay on the button.
void Button::mousePressEvent(QMouseEvent*) {
  const int run = Input::Get().runNumber();
  // A click in run 7 leaves clickRun_ at 7; a press of run 7 while the button is off sets offRun_
  // to 7, so later presses of that run stay stray even once it is interactable again.
  if (oncePerRun && !interactable_ && run == clickRun_) offRun_ = run;
  pressIsStray_ = Input::Get().IsStrayRun() || run == offRun_ ||
                  (onlyRunsOfItsScreen && Input::Get().IsRunFromTheScreenBefore());
  SetPressed(interactable_ && !pressIsStray_);
}

void Button::mouseMoveEvent(QMouseEvent* event) {
  SetPressed(interactable_ && !pressIsStray_ && contains(event->position()));
}

void Button::mouseReleaseEvent(QMouseEvent* event) {
  // Must be read before SetPressed clears pressed_.
  const bool clicked = pressed_ && contains(event->position()) && isVisible() && !IsDestroyed();
  SetPressed(false);
  if (clicked) Click();
}

void Button::SetPressed(bool pressed) {
  if (std::exchange(pressed_, pressed) != pressed) Q_EMIT pressedChanged();
}

void Toggle::SetOn(bool on) {
  if (std::exchange(isOn_, on) == on) return;
  if (group && on) {
    // The group names the new toggle before the old one is switched off, so listeners of the old
    // one already find the new one in `current`.
    const QPointer<Toggle> previous = std::exchange(group->current, this);
    if (previous && previous != this) previous->SetOn(false);
  }
  Q_EMIT isOnChanged();
  onValueChanged.Raise(on);
}

void Toggle::OnCreate() {
  if (group && isOn_) group->current = this;
}

void Toggle::Click() {
  // In a group a click can only switch on; on the toggle that is on already it changes no value,
  // but still raises onClick.
  SetOn(group || !isOn_);
  Button::Click();
}

void SetActionOrHide(Button* button, Action action) {
  // Tested before the move below, which may leave `action` empty.
  SetActive(button, action != nullptr);
  SetOnlyAction(button, std::move(action));
}

void SetActionOrDisable(Button* button, Action action) {
  SetInteractable(button, action != nullptr);
  SetOnlyAction(button, std::move(action));
}

}  // namespace PZ
