#include "play/ui/popups/link_popups.h"

#include <set>
#include <string>

#include "app/core/content/localization_control.h"
#include "app/core/manager.h"
#include "app/core/popup_control.h"
#include "platform/device/device.h"
#include "platform/engine/window/input.h"

namespace PZ {
namespace {

// The links whose program has not answered yet.
std::set<std::string>& Waiting() {
  static std::set<std::string> waiting;
  return waiting;
}

// The link that the last run of taps asked for.
struct LastAsked {
  QPointer<Input> input;
  int run = -1;
  std::string url;
};
LastAsked& Last() {
  static LastAsked last;
  return last;
}

}  // namespace

void OpenLink(std::string_view url, std::function<void()> onOpened) {
  // Each tap of a burst would open the page again, or say again that nothing can, however soon
  // the first was answered; and a tap while the program still looks for a way is the same ask.
  LastAsked& last = Last();
  Input& input = Input::Get();
  if (last.input == &input && last.run == input.runNumber() && last.url == url) return;
  last = {.input = &input, .run = input.runNumber(), .url = std::string(url)};
  if (!Waiting().emplace(url).second) return;

  Device::OpenUrl(url, [url = std::string(url), onOpened = std::move(onOpened)](bool opened) {
    Waiting().erase(url);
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
