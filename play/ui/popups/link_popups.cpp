#include "play/ui/popups/link_popups.h"

#include "platform/device/device.h"

namespace PZ {

void PZUIBlockedUserPopup::OnClickContactButton() {
  Device::OpenUrl(Device::Get().deployment().links.supportMail);
  Close();
}

void PZUIBlockedUserPopup::OnActivate() {
  PZUIPopup::OnActivate();
  AddClick(contactButton, this, &PZUIBlockedUserPopup::OnClickContactButton);
}

void PZUIBlockedUserPopup::OnDeactivate() {
  PZUIPopup::OnDeactivate();
  ClearClicks(contactButton);
}

void PZUIVersionUpdatePopup::OnClickExternalLinkButton() {
  const Deployment::Links& links = Device::Get().deployment().links;
  switch (Device::Get().platform()) {
    case Platform::IPhone:
      return Device::OpenUrl(links.iphoneStore);
    case Platform::Android:
      return Device::OpenUrl(links.androidStore);
    case Platform::Desktop:
      return Device::OpenUrl(links.chatGroup);
  }
}

void PZUIVersionUpdatePopup::OnCreate() {
  PZUIPopup::OnCreate();
  closable = false;
}

void PZUIVersionUpdatePopup::OnActivate() {
  PZUIPopup::OnActivate();
  AddClick(externalLinkButton, this, &PZUIVersionUpdatePopup::OnClickExternalLinkButton);
}

void PZUIVersionUpdatePopup::OnDeactivate() {
  PZUIPopup::OnDeactivate();
  ClearClicks(externalLinkButton);
}

}  // namespace PZ
