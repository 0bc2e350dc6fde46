/*
 * Each activation loads the current settings into the switches, then listens to them and to the
 * buttons for as long as the popup is active. A switch's change goes to the control that owns the
 * setting, followed by the toggle sound. The link buttons take their targets from the deployment,
 * while the credits and the account deletion open further popups.
 */
#include "play/ui/popups/option_popup.h"

#include "app/core/content/localization_control.h"
#include "app/core/content/sound_control.h"
#include "app/core/manager.h"
#include "app/core/popup_control.h"
#include "app/services/haptic_control.h"
#include "app/services/notification_control.h"
#include "platform/device/device.h"
#include "play/ui/popups/link_popups.h"

namespace PZ {
namespace {

void PlayToggleSound() { PZManager::sound().PlayEffect(EPZEffectSound::OptionToggle); }

const Deployment::Links& Links() { return Device::Get().deployment().links; }

}  // namespace

void PZUIOptionPopup::OnToggleMusic(bool on) {
  PZManager::sound().SetBgm(on, /*shouldSave=*/true);
  PlayToggleSound();
}

void PZUIOptionPopup::OnToggleSound(bool on) {
  // The effect setting changes before the toggle sound is requested, so the request already meets
  // the new state, whether that is on or off.
  PZManager::sound().SetEffect(on, /*shouldSave=*/true);
  PlayToggleSound();
}

void PZUIOptionPopup::OnToggleVibration(bool on) {
  PZManager::Haptic().SetUseHaptic(on);
  PlayToggleSound();
}

void PZUIOptionPopup::OnToggleNotification(bool on) {
  PZManager::Notification().SetUseNotification(on);
  PlayToggleSound();
}

void PZUIOptionPopup::OnClickCsButton() { OpenLink(Links().supportMail); }

void PZUIOptionPopup::OnClickDiscordButton() { OpenLink(Links().chatGroup); }

void PZUIOptionPopup::OnClickCreditButton() {
  // The track is captured here, before the credits start theirs. Read inside the close action
  // instead, it could be the credits' own track, and the earlier music would not come back.
  const auto resumeMusic = [music = PZManager::sound().lastPlayedBgmType](PZUIPopup&) {
    PZManager::sound().PlayBgm(music);
  };
  // The music changes only if the popup has opened, because its close action is what brings the
  // old track back.
  if (PZManager::popup().Open(EPZPopupType::Credit, {.closeAction = resumeMusic})) {
    PZManager::sound().PlayBgm(EPZBGMSound::Credit);
  }
}

void PZUIOptionPopup::OnClickTermsButton() { OpenLink(Links().terms); }

void PZUIOptionPopup::OnClickDeleteAccountButton() {
  PZManager::popup().Open(EPZPopupType::AccountDelete);
}

void PZUIOptionPopup::OnActivate() {
  PZUIPopup::OnActivate();
  SetText(versionText,
          PZManager::l10n().Localize("OptionVersionText", {Device::ApplicationVersion()}));

  Attach(bgmToggle, PZSoundControl::isBgmOn(), &PZUIOptionPopup::OnToggleMusic);
  Attach(soundToggle, PZSoundControl::isEffectOn(), &PZUIOptionPopup::OnToggleSound);
  Attach(hapticToggle, PZManager::Haptic().useHaptic(), &PZUIOptionPopup::OnToggleVibration);
  Attach(noticeToggle, PZNotificationControl::useNotification(),
         &PZUIOptionPopup::OnToggleNotification);

  AddClickWhileActive(csButton, this, &PZUIOptionPopup::OnClickCsButton);
  AddClickWhileActive(discordButton, this, &PZUIOptionPopup::OnClickDiscordButton);
  AddClickWhileActive(creditButton, this, &PZUIOptionPopup::OnClickCreditButton);
  AddClickWhileActive(termsButton, this, &PZUIOptionPopup::OnClickTermsButton);
  AddClickWhileActive(deleteAccountButton, this, &PZUIOptionPopup::OnClickDeleteAccountButton);
}

// The switch is set first, so that showing a setting neither stores it nor sounds.
void PZUIOptionPopup::Attach(ToggleController* toggle, bool on,
                             void (PZUIOptionPopup::*handler)(bool)) {
  // A switch that is not set is skipped, and the others still work.
  if (!toggle) return;
  toggle->Toggle(on, 0);
  SubscribeWhileActive(toggle->OnToggle, handler);
}

}  // namespace PZ
