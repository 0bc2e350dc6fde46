#include "play/ui/popups/link_popups.h"

#include "app/core/content/localization_control.h"
#include "app/core/manager.h"
#include "app/core/popup_control.h"
#include "platform/device/device.h"

namespace PZ {

void OpenLink(std::string_view url, std::function<void()> onOpened) {
  Device::OpenUrl(url, [url = std::string(url), onOpened = std::move(onOpened)](bool opened) {
    if (opened) {
      if (onOpened) onOpened();
      return;
    }
    if (!PZManager::hasInitialized()) return;  // The game has ended since.
    PZManager::popup().OpenSimple(PZManager::l10n().Localize("LinkCannotOpen", {url}), nullptr);
  });
}

void PZUIBlockedUserPopup::OnClickContactButton() {
  // The address stays readable above this popup, which would only open itself again.
  OpenLink(Device::Get().deployment().links.supportMail, WhileAlive(this, [this] { Close(); }));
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
