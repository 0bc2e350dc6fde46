/*
 * Runs a sliding switch: OnCreate measures the two ends of the knob's path, OnStart takes up the
 * initial state without a slide, and a later Toggle slides to the new state.
 */
#include "play/ui/widgets/settings/toggle_controller.h"

#include "platform/engine/motion/tween.h"

namespace PZ {

void ToggleController::Toggle(bool state, float duration) {
  // OnStart leaves one icon inactive, but both take part in the crossfade.
  SetActive(onIcon, true);
  SetActive(offIcon, true);
  MoveTo(state, duration);
  isOn = state;
  // Raised after isOn is set, so a listener reads the new state, though the slide may still be
  // running.
  OnToggle.Raise(state);
}

void ToggleController::OnCreate() {
  if (toggle && handle) {
    // A frame 100 wide with a knob of 40 and an offset of 4 puts the knob at 56 for on and 4 for
    // off.
    onPosX_ = static_cast<float>(toggle->width() - handle->width()) - handleOffset;
    offPosX_ = handleOffset;
  }
  AddClick(toggleButton, this, [this] { Toggle(); });
}

void ToggleController::OnStart() {
  SetActive(onIcon, isOn);
  SetActive(offIcon, !isOn);
  MoveTo(isOn, 0);
}

void ToggleController::MoveTo(bool state, float duration) {
  // Ends the slide of an earlier click, which would otherwise pull the same properties the other
  // way.
  StopAllRoutines();
  StartRoutine(TweenProperty(onIcon, "opacity", state ? 1.0 : 0.0, duration));
  StartRoutine(TweenProperty(offIcon, "opacity", state ? 0.0 : 1.0, duration));
  StartRoutine(TweenProperty(toggleBgImage, "color", state ? onColorBg : offColorBg, duration));
  StartRoutine(TweenProperty(handle, "x", qreal{state ? onPosX_ : offPosX_}, duration));
}

}  // namespace PZ
