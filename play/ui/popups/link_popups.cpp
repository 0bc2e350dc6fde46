#include "play/ui/popups/link_popups.h"

#include "app/core/content/localization_control.h"
#include "app/core/manager.h"
#include "app/core/popup_control.h"
#include "platform/device/device.h"

namespace PZ {

bool OpenLink(std::string_view url) {
  if (Device::OpenUrl(url)) return true;
  PZManager::popup().OpenSimple(PZManager::l10n().Localize("LinkCannotOpen", {std::string(url)}),
                                nullptr);
  return false;
}

void PZUIBlockedUserPopup::OnClickContactButton() {
  // The address stays readable above this popup, which would only open itself again.
  if (OpenLink(Device::Get().deployment().links.supportMail)) Close();
}

void PZUIBlockedUserPopup::OnActivate() {
  PZUIPopup::OnActivate();
  AddClickWhileActive(contactButton, this, &PZUIBlockedUserPopup::OnClickContactButton);
}

void PZUIVersionUpdatePopup::OnClickExternalLinkButton() {
  const Deployment::Links& links = Device::Get().deployment().links;
  switch (Device::Get().platform()) {
    case Platform::IPhone:
      OpenLink(links.iphoneStore);
      return;
    case Platform::Android:
      OpenLink(links.androidStore);
      return;
    case Platform::Desktop:
      OpenLink(links.chatGroup);
      return;
  }
}

void PZUIVersionUpdatePopup::OnCreate() {
  PZUIPopup::OnCreate();
  closable = false;
}

void PZUIVersionUpdatePopup::OnActivate() {
  PZUIPopup::OnActivate();
  AddClickWhileActive(externalLinkButton, this, &PZUIVersionUpdatePopup::OnClickExternalLinkButton);
}

}  // namespace PZ
