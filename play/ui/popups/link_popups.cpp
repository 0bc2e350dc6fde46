#include "play/ui/popups/link_popups.h"

#include "platform/device/device.h"

namespace PZ {

void PZUIBlockedUserPopup::OnClickContactButton() {
  Device::OpenUrl(Device::Get().deployment().links.supportMail);
  Close();
}

void PZUIBlockedUserPopup::OnActivate() {
  PZUIPopup::OnActivate();
  AddClickWhileActive(contactButton, this, &PZUIBlockedUserPopup::OnClickContactButton);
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
  AddClickWhileActive(externalLinkButton, this, &PZUIVersionUpdatePopup::OnClickExternalLinkButton);
}

}  // namespace PZ
