/*
 * Ties the toggles of the drawer to the sound and haptic controls, and holds the board's input
 * while the drawer is open. OnActivate starts with the drawer shut and the boxes set from the
 * current settings; from then on the change handlers carry each choice over.
 */
#include "play/ui/widgets/settings/setting_toggle.h"

#include "app/core/content/sound_control.h"
#include "app/core/manager.h"
#include "app/services/haptic_control.h"

namespace PZ {

void PZUISettingToggle::SetSettingToggle(bool on) {
  if (settingToggle) settingToggle->SetOn(on);
}

void PZUISettingToggle::SetPlayerInputHandler(bool isEnabled) {
  // The flag is reversed because the handler is told whether to hold input, not whether to allow
  // it.
  if (playerInputHandler) playerInputHandler->HoldInput(EPZInputHold::Drawer, !isEnabled);
}

void PZUISettingToggle::OnSettingToggleValueChanged(bool on) {
  SetSettingAnimator(on);
  SetPlayerInputHandler(!on);
}

void PZUISettingToggle::OnClickCloseButton() {
  SetSettingToggle(false);
  // Called directly as well, so that closing also works where there is no toggle to raise the
  // event.
  OnSettingToggleValueChanged(false);
}

void PZUISettingToggle::OnBgmToggleValueChanged(bool on) {
  // Reversed here just as in OnActivate, where the box gets its starting value. The two have to
  // stay paired, or the box would show the opposite of the setting.
  PZManager::sound().SetBgm(!on, /*shouldSave=*/true);
}

void PZUISettingToggle::OnEffectToggleValueChanged(bool on) {
  PZManager::sound().SetEffect(!on, /*shouldSave=*/true);
}

void PZUISettingToggle::OnHapticToggleValueChanged(bool on) {
  PZManager::Haptic().SetUseHaptic(!on);
}

void PZUISettingToggle::OnActivate() {
  // Attach runs no handler for the starting value, so the animator has to be told of the closed
  // state here.
  SetSettingAnimator(false);
  Attach(settingToggle, false, &PZUISettingToggle::OnSettingToggleValueChanged);
  AddClickWhileActive(closeButton, this, &PZUISettingToggle::OnClickCloseButton);
  Attach(bgmToggle, !PZSoundControl::isBgmOn(), &PZUISettingToggle::OnBgmToggleValueChanged);
  Attach(effectToggle, !PZSoundControl::isEffectOn(),
         &PZUISettingToggle::OnEffectToggleValueChanged);
  Attach(hapticToggle, !PZManager::Haptic().useHaptic(),
         &PZUISettingToggle::OnHapticToggleValueChanged);
}

// The box is set first, so that its starting value calls no handler.
void PZUISettingToggle::Attach(Toggle* toggle, bool on, void (PZUISettingToggle::*handler)(bool)) {
  if (!toggle) return;
  toggle->SetOn(on);
  SubscribeWhileActive(toggle->onValueChanged, handler);
}

}  // namespace PZ
