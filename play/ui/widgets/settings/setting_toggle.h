#pragma once

#include "app/core/ui_component.h"
#include "platform/engine/motion/animator.h"
#include "platform/engine/widgets/button.h"
#include "play/board/plovik_world_player_input_handler.h"

namespace PZ {

// The settings drawer beside a board, which takes no input while the drawer is open. A box of the
// drawer is on when its setting is switched off.
class PZUISettingToggle : public PZUIComponent {
  Q_OBJECT

 public:
  PZ_REF(Toggle, settingToggle)
  PZ_REF(Animator, settingAnimator)
  PZ_REF(Button, closeButton)
  PZ_REF(PZPlovikWorldPlayerInputHandler, playerInputHandler)
  PZ_REF(Toggle, bgmToggle)
  PZ_REF(Toggle, effectToggle)
  PZ_REF(Toggle, hapticToggle)

  void SetSettingToggle(bool on);
  void SetSettingAnimator(bool on) { SetBool(settingAnimator, "isOn", on); }
  void SetPlayerInputHandler(bool isEnabled);

  void OnSettingToggleValueChanged(bool on);
  void OnClickCloseButton();
  void OnBgmToggleValueChanged(bool on);
  void OnEffectToggleValueChanged(bool on);
  void OnHapticToggleValueChanged(bool on);

 protected:
  void OnActivate() override;

 private:
  void Attach(Toggle* toggle, bool on, void (PZUISettingToggle::*handler)(bool));
};

}  // namespace PZ
