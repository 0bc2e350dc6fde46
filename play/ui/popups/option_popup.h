/*
 * Declares the settings popup, whose switches each pass their new state to a handler and whose
 * buttons open links or further popups.
 */
#pragma once

#include "app/core/ui_popup.h"
#include "play/ui/widgets/settings/toggle_controller.h"

namespace PZ {

// The player's settings, and the ways to support, the credits, the terms and the account's
// deletion.
class PZUIOptionPopup : public PZUIPopup {
  Q_OBJECT

 public:
  PZ_REF(Label, versionText)
  PZ_REF(ToggleController, bgmToggle)
  PZ_REF(ToggleController, soundToggle)
  PZ_REF(ToggleController, hapticToggle)
  PZ_REF(ToggleController, noticeToggle)
  PZ_REF(Button, csButton)
  PZ_REF(Button, discordButton)
  PZ_REF(Button, creditButton)
  PZ_REF(Button, termsButton)
  PZ_REF(Button, deleteAccountButton)

  void OnToggleMusic(bool on);
  void OnToggleSound(bool on);
  void OnToggleVibration(bool on);
  void OnToggleNotification(bool on);

  void OnClickCsButton();
  void OnClickDiscordButton();
  void OnClickCreditButton();
  void OnClickTermsButton();
  void OnClickDeleteAccountButton();

 protected:
  void OnActivate() override;

 private:
  // Gives a switch its current state and ties it to its handler while the popup is active, so it
  // has to be called again at each activation.
  void Attach(ToggleController* toggle, bool on, void (PZUIOptionPopup::*handler)(bool));
};

}  // namespace PZ
